// The page's side of the game's view: each call sets what one control of the game area shows.
// The game decides what and when; nothing here knows a rule.

// The controls that take a caption or a text colour, by the number the core gives them.
const CONTROLS = ['Label1', 'Label2', 'Label3', 'nokori', 'agari'];
const NUMERALS = '一二三四五六七八九';
const SUITS = '萬筒索';
// Pictures in tiles.png: the three suits' faces 1..9 in turn, then the back.
const TILE_WIDTH = 30;
const BACK = 27;

// A colour word 0x00BBGGRR as CSS.
export function cssColour(word) {
    const r = word & 0xff;
    const g = (word >> 8) & 0xff;
    const b = (word >> 16) & 0xff;
    return `rgb(${r}, ${g}, ${b})`;
}

export class PageView {
    // `tick()` delivers the ticks that are due by the core's clock and gives the milliseconds
    // until the next one (-1 once the timer is off): the page only wakes the core up.
    constructor(doc, tick) {
        this.doc = doc;
        this.tickHandler = tick;
        this.tiles = [];
        for (let slot = 0; slot < 14; ++slot) this.tiles.push(doc.getElementById(`Te${slot}`));
        this.controls = CONTROLS.map((id) => doc.getElementById(id));
        this.mnuRet = doc.getElementById('mnuRet');
        this.agari = doc.getElementById('agari');
        this.timerId = 0;
        this.audio = null;
        this.beeps = 0;
    }

    showFace(slot, value, tileSet) {
        this.picture(slot, tileSet * 9 + value - 1, NUMERALS[value - 1] + SUITS[tileSet]);
    }

    showBack(slot) {
        this.picture(slot, BACK, '裏');
    }

    picture(slot, index, name) {
        const tile = this.tiles[slot];
        tile.style.backgroundPosition = `${-index * TILE_WIDTH}px 0`;
        tile.setAttribute('aria-label', name);
    }

    setTileEnabled(slot, on) {
        this.keepFocus(this.tiles[slot], on);
        this.tiles[slot].disabled = !on;
    }

    setTileVisible(slot, on) {
        this.keepFocus(this.tiles[slot], on);
        this.tiles[slot].classList.toggle('hidden', !on);
    }

    // A tile that stops taking input gives the focus back to agari, as the window does.
    keepFocus(tile, on) {
        if (!on && this.doc.activeElement === tile) this.agari.focus({ preventScroll: true });
    }

    setCaption(control, text) {
        this.controls[control].textContent = text.replace(/\r\n/g, '\n');
    }

    setTextColour(control, word) {
        this.controls[control].style.color = cssColour(word);
    }

    // A hidden nokori leaves the dark green of the area in its place.
    setNokoriVisible(on) {
        this.controls[3].style.visibility = on ? '' : 'hidden';
    }

    // The button's name says what a press does (スタート or 上がり, as the game names it); its
    // caption may be the count of won hands.
    setAgariAction(name) {
        this.agari.setAttribute('aria-label', name);
    }

    setTimer(on) {
        // Switching the timer on starts a fresh second: the first tick comes a second later.
        clearTimeout(this.timerId);
        this.timerId = on ? setTimeout(() => this.wake(), 1000) : 0;
    }

    // A browser holds timers back in the background and never runs those it missed while the
    // page was frozen or cached: each wake-up, and every return of the page, asks the core for
    // what the time passed has made due.
    wake() {
        if (this.timerId === 0) return;
        clearTimeout(this.timerId);
        this.timerId = 0;
        const next = this.tickHandler();
        if (next >= 0 && this.timerId === 0) this.timerId = setTimeout(() => this.wake(), next);
    }

    setRestartEnabled(on) {
        this.mnuRet.disabled = !on;
    }

    // The ending's sound: a short tone. The context is made on the player's press that ended
    // the game, so the browser lets it play.
    beep() {
        ++this.beeps;
        this.doc.getElementById('area').dataset.beeps = String(this.beeps);
        try {
            const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
            if (!Context) return;
            this.audio = this.audio || new Context();
            const ctx = this.audio;
            const now = ctx.currentTime;
            const tone = ctx.createOscillator();
            const gain = ctx.createGain();
            tone.type = 'sine';
            tone.frequency.value = 880;
            gain.gain.setValueAtTime(0.0001, now);
            gain.gain.exponentialRampToValueAtTime(0.2, now + 0.01);
            gain.gain.exponentialRampToValueAtTime(0.0001, now + 0.18);
            tone.connect(gain).connect(ctx.destination);
            tone.start(now);
            tone.stop(now + 0.2);
        } catch (e) {
            // No sound to be had: the dialog still says what happened.
        }
    }
}
