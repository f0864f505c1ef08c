// One game per record. The record lives once per browser profile, so only one tab plays at a
// time: it holds a Web Lock for as long as it plays. The browser lets the lock go by itself
// when that tab closes, crashes or is killed. A tab that finds the lock taken waits for it
// behind a short notice; its button asks the playing tab, over a BroadcastChannel, to hand
// over. That tab ends its run as a closed window's ends (the record written, a game in play
// recorded as 0), lets go, and this one starts on the record it left.

const LOCK = 'quorvane-rok.ema';
const CHANNEL = 'quorvane-one-game';

export class OneGame {
    // `handOver()` ends this tab's run when another tab takes over.
    constructor(doc, handOver) {
        this.doc = doc;
        this.handOver = handOver;
        this.letGo = null; // set while this tab holds the lock
        this.title = doc.title;
    }

    // Resolves once this tab may play. Without Web Locks (an old browser, or site data refused,
    // where there is no record to share either) it plays at once.
    claim() {
        if (!globalThis.navigator?.locks || !globalThis.BroadcastChannel) return Promise.resolve();
        this.channel = new BroadcastChannel(CHANNEL);
        this.channel.onmessage = (e) => this.heard(e.data);
        return new Promise((play) => {
            const alone = () => {
                this.hideNotice();
                play();
            };
            let taken = false;
            navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
                if (lock === null) {
                    taken = true;
                    return null;
                }
                return this.hold(play);
            }).then(() => {
                if (!taken) return;
                this.showNotice();
                this.channel.postMessage('here');
                navigator.locks.request(LOCK, () => this.hold(play)).catch(alone);
            }, alone);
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
