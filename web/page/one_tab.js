// One game per record. The record lives once per browser profile, so only one tab plays at a
// time: it holds a Web Lock for as long as it plays. The browser lets the lock go by itself
// when that tab closes, crashes or is killed. A tab that finds the lock taken waits for it
// behind a short notice; its button asks the playing tab, over a BroadcastChannel, to hand
// over. That tab ends its run as a closed window's ends (the record written, a game in play
// recorded as 0), lets go, and this one starts on the record it left.
//
// Web Locks exist only in a secure context (HTTPS, or localhost): a page served over plain
// HTTP from a home server or a LAN address has none. There the claim is a note in the site's
// storage beside the record, naming the playing tab and renewed by it every second (see
// StoredClaim below); the notice, the button and the hand-over are the same.

// The name of the claim (a Web Lock, or the note in storage) and of the tabs' channel.
const NAME = 'quorvane-one-game';
const BEAT = 1000; // how often the playing tab renews its note, in milliseconds
const STALE = 3000; // a note not renewed for this long may be left by a tab that is gone
const ASK = 400; // how long a stale note's tab has to show it is still there
const SETTLE = 200; // between writing a note and reading it back: another tab's write shows

export class OneGame {
    // `handOver()` ends this tab's run when another tab takes over.
    constructor(doc, handOver) {
        this.doc = doc;
        this.handOver = handOver;
        this.letGo = null; // set while this tab holds the claim
        this.title = doc.title;
    }

    // Resolves once this tab may play. Without Web Locks the claim is kept in the site's
    // storage; where that is refused too there is no record to share, and it plays at once.
    claim() {
        if (!globalThis.BroadcastChannel) return Promise.resolve();
        if (!globalThis.navigator?.locks) return this.claimStored();
        this.channel = new BroadcastChannel(NAME);
        this.channel.onmessage = (e) => this.heard(e.data);
        return new Promise((play) => {
            const alone = () => {
                this.hideNotice();
                play();
            };
            let taken = false;
            navigator.locks.request(NAME, { ifAvailable: true }, (lock) => {
                if (lock === null) {
                    taken = true;
                    return null;
                }
                return this.hold(play);
            }).then(() => {
                if (!taken) return;
                this.showNotice();
                this.channel.postMessage('here');
                navigator.locks.request(NAME, () => this.hold(play)).catch(alone);
            }, alone);
        });
    }

    // The claim without Web Locks (served over plain HTTP): the same notice and hand-over.
    claimStored() {
        const storage = StoredClaim.storage();
        if (storage === null) return Promise.resolve();
        this.channel = new BroadcastChannel(NAME);
        this.channel.onmessage = (e) => this.heard(e.data);
        this.stored = new StoredClaim(storage);
        return this.stored.claim({
            wait: () => {
                this.showNotice();
                this.channel.postMessage('here');
            },
            ask: () => this.channel.postMessage({ who: Date.now() }),
            play: (letGo) => {
                this.hideNotice();
                this.letGo = letGo;
            },
            lost: () => this.heard('take'),
        });
    }

    // Lets another tab play: this tab's run has ended.
    release() {
        if (this.letGo) this.letGo();
        this.letGo = null;
    }

    hold(play) {
        this.hideNotice();
        play();
        return new Promise((letGo) => { this.letGo = letGo; });
    }

    heard(message) {
        if (this.letGo === null) return;
        // A waiting tab asks whether this one is still there. A question that waited in this
        // tab's queue (it stood still) longer than the asker waits is past: the asker may have
        // taken the game, and the news of it may still wait behind the question.
        if (Date.now() - message?.who < ASK) this.stored?.renew();
        if (message === 'here') this.callAttention();
        if (message === 'take') {
            this.handOver();
            this.release();
        }
    }

    // Another tab was opened: this one asks for the player's eye where the browser lets it, in
    // its tab's title until it is looked at.
    callAttention() {
        globalThis.focus?.();
        if (this.doc.visibilityState === 'visible') return;
        this.doc.title = `▶ ${this.title}`;
        const back = () => {
            if (this.doc.visibilityState !== 'visible') return;
            this.doc.title = this.title;
            this.doc.removeEventListener('visibilitychange', back);
        };
        this.doc.addEventListener('visibilitychange', back);
    }

    showNotice() {
        const doc = this.doc;
        const box = doc.createElement('div');
        box.id = 'elsewhere';
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-labelledby', 'elsewhereText');
        const text = doc.createElement('p');
        text.id = 'elsewhereText';
        text.textContent = 'Quorvaneは別のタブで遊んでいます。';
        const take = doc.createElement('button');
        take.type = 'button';
        take.id = 'takeOver';
        take.textContent = 'このタブで遊ぶ';
        take.addEventListener('click', () => {
            take.disabled = true;
            text.textContent = 'あちらのゲームを記録して、こちらに移ります…';
            this.channel.postMessage('take');
        });
        box.append(text, take);
        doc.body.append(box);
        doc.body.classList.add('elsewhere');
        take.focus();
    }

    hideNotice() {
        this.doc.getElementById('elsewhere')?.remove();
        this.doc.body.classList.remove('elsewhere');
    }
}

// The claim where there are no Web Locks: a note under its own key in localStorage, {id, at},
// naming the playing tab and the time it last renewed it. The playing tab renews it every
// second and takes it away when it lets go or its page goes (closed, reloaded, left). A tab
// that crashed, was killed or frozen renews it no more: once it is a few seconds old, a
// waiting tab asks over the channel whether its tab is still there (a tab in the background,
// its timers slowed to a minute, still answers by renewing it), and takes it when nobody does.
// Two tabs may take it at the same moment: each writes its own id, waits a little, and plays
// only if its id is still the one stored. A playing tab that finds another id there (it was
// frozen, or kept in the back-forward cache, and came back) has been taken over: its run ends
// as with the button.
export class StoredClaim {
    // localStorage, or null where the browser refuses the site its storage.
    static storage() {
        try {
            const storage = globalThis.localStorage;
            storage.getItem(NAME);
            return storage;
        } catch (e) {
            return null;
        }
    }

    constructor(storage) {
        this.storage = storage;
        const bytes = new Uint32Array(2);
        globalThis.crypto.getRandomValues(bytes);
        this.id = `${Date.now().toString(36)}-${bytes[0].toString(36)}${bytes[1].toString(36)}`;
        this.playing = false;
        this.away = false; // the page has gone, or is in the back-forward cache
        this.changed = null; // wakes a waiting claim when the note changes
    }

    // `tab.wait()` once, when another tab plays; `tab.ask()` when its note is stale;
    // `tab.play(letGo)` when this tab may play; `tab.lost()` when another tab took over.
    claim(tab) {
        this.tab = tab;
        addEventListener('storage', (e) => this.stored(e));
        return new Promise((play) => this.tryTake(play)).then(() => {
            this.playing = true;
            this.beat = setInterval(() => this.renew(), BEAT);
            const back = () => this.renew();
            // The page goes (closed, reloaded, left, or into the back-forward cache): the note
            // is taken away at once, and not renewed by what still runs before it is gone (the
            // browser tells it it is hidden only after that). Shown again, it renews it.
            const leaving = () => {
                this.away = true;
                this.drop();
            };
            const shown = () => {
                this.away = false;
                this.renew();
            };
            // The page comes back from being frozen, from the background, or from the cache.
            this.listening = [[document, 'resume', back], [document, 'visibilitychange', back],
                [globalThis, 'pageshow', shown], [globalThis, 'pagehide', leaving]];
            for (const [target, type, listener] of this.listening) {
                target.addEventListener(type, listener);
            }
            tab.play(() => this.letGo());
        });
    }

    async tryTake(play) {
        let told = false;
        for (;;) {
            let note = this.read();
            if (note !== null && note.id !== this.id && Date.now() - note.at > STALE) {
                this.tab.ask();
                await this.pause(ASK, false);
                const now = this.read();
                note = now !== null && now.id === note.id && now.at === note.at ? null : now;
            }
            if (note === null || note.id === this.id) {
                this.write();
                await this.pause(SETTLE, false);
                if (this.read()?.id === this.id) {
                    play();
                    return;
                }
            }
            if (!told) {
                told = true;
                this.tab.wait();
            }
            await this.pause(BEAT, true);
        }
    }

    // Waits `ms`, or less when `early` and the note changes in another tab.
    pause(ms, early) {
        return new Promise((done) => {
            const timer = setTimeout(() => {
                this.changed = null;
                done();
            }, ms);
            this.changed = early ? () => {
                clearTimeout(timer);
                this.changed = null;
                done();
            } : null;
        });
    }

    stored(e) {
        if (e.key !== NAME && e.key !== null) return;
        if (this.playing) this.renew();
        else this.changed?.();
    }

    // The playing tab's beat: its note renewed, or its run ended when another tab holds it.
    renew() {
        if (!this.playing || this.away) return;
        const note = this.read();
        if (note !== null && note.id !== this.id) {
            this.tab.lost();
            return;
        }
        this.write();
    }

    // This tab lets go: its run has ended.
    letGo() {
        this.playing = false;
        clearInterval(this.beat);
        for (const [target, type, listener] of this.listening) {
            target.removeEventListener(type, listener);
        }
        this.drop();
    }

    // The note taken away if it is this tab's.
    drop() {
        try {
            if (this.read()?.id === this.id) this.storage.removeItem(NAME);
        } catch (e) {
            // nothing kept, nothing to take away
        }
    }

    read() {
        try {
            const note = JSON.parse(this.storage.getItem(NAME));
            return typeof note?.id === 'string' && typeof note.at === 'number' ? note : null;
        } catch (e) {
            return null;
        }
    }

    write() {
        try {
            this.storage.setItem(NAME, JSON.stringify({ id: this.id, at: Date.now() }));
        } catch (e) {
            // a full quota: the note stays as it was
        }
    }
}
