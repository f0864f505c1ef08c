// Playing from the keyboard, as on the desktop: the page hands the core each key as the
// browser names it, and the core decides: the board's keys (the tiles' letters, Space and
// Enter, Tab, the arrows, Home and End) and the menu's shortcuts and access keys are the
// game's own tables. The page then does what only it can: open the menu, end the run. The
// focus ring shows only once a key has moved the focus, until the next mouse press. Alt+R takes
// the focus to the record's bar under the area, where the browser's Tab goes on. The browser
// keeps every other key. A key acts once however long it is held, in the dialogs too.

export class Keys {
    // `game.end()` ends the run. `dialogOpen()` says when a modal dialog has the input; `menu`
    // is the menu bar; `gameKey(key, code, ctrl, alt, shift, meta, repeat, onBoard, focusSlot,
    // lastSlot, slotsTakingInput)` hands a key to the game, which acts on it and says what is
    // left for the page to do: '' (the browser's key), 'taken', 'menu' or 'end'.
    constructor(doc, game, dialogOpen, menu, gameKey) {
        this.gameKey = gameKey;
        this.doc = doc;
        this.game = game;
        this.dialogOpen = dialogOpen;
        this.menu = menu;
        this.area = doc.getElementById('area');
        this.agari = doc.getElementById('agari');
        this.tiles = [];
        for (let slot = 0; slot < 14; ++slot) this.tiles.push(doc.getElementById(`Te${slot}`));
        this.lastInRow = null;
        this.tiles.forEach((tile) => {
            tile.tabIndex = -1;
            tile.addEventListener('focus', () => { this.lastInRow = tile; });
        });
        // Before any control or dialog sees it: a held key's repeats do nothing, and are kept
        // from the browser as the first press was (a held F5 never reloads, a held Enter on
        // 上がり never goes on to press the OK of the message it opened).
        globalThis.addEventListener('keydown', (e) => {
            if (!e.repeat) return;
            e.preventDefault();
            e.stopImmediatePropagation();
        }, true);
        doc.addEventListener('keydown', (e) => this.keydown(e));
        // Any mouse press takes the ring away.
        doc.addEventListener('pointerdown', () => this.showRing(false), true);
    }

    showRing(on) {
        this.area.classList.toggle('keyfocus', on);
        for (const d of this.doc.querySelectorAll('dialog')) d.classList.toggle('keyfocus', on);
    }

    keydown(e) {
        // The record's bar is the page's own: Alt+R takes the focus there.
        if (e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey && e.code === 'KeyR') {
            const bar = this.doc.getElementById('saveRecord');
            if (bar === null || this.busy()) return;
            e.preventDefault();
            this.menu.close();
            bar.focus();
            return;
        }
        const dialog = this.dialogOpen();
        if (dialog && (e.key === 'Tab' || e.key === 'Enter' || e.key === ' ')) this.showRing(true);
        // The board has the keyboard unless a dialog or the menu takes its own keys.
        const target = dialog || this.menu.isOpen() ? null : this.focusTarget();
        const slotOf = (tile) => (tile === null || tile === this.agari ? -1 : Number(tile.dataset.slot));
        const taking = this.tiles.reduce((bits, tile, slot) =>
            (this.takesInput(tile) ? bits | (1 << slot) : bits), 0);
        const answer = this.gameKey(e.key, e.code, e.ctrlKey, e.altKey, e.shiftKey, e.metaKey,
            e.repeat, target !== null, slotOf(target), slotOf(this.lastInRow), taking);
        if (answer === '') return;
        e.preventDefault();
        if (answer === 'menu') this.menu.openGame(true);
        else if (answer === 'end') this.game.end();
    }

    // No game key while a dialog is open or the run has ended.
    busy() {
        return this.dialogOpen() || this.area.classList.contains('ended');
    }

    // agari or a tile; the page itself counts as agari, which holds the focus on the desktop.
    focusTarget() {
        const active = this.doc.activeElement;
        if (active === this.agari || this.tiles.includes(active)) return active;
        if (!active || active === this.doc.body || active === this.doc.documentElement) {
            return this.agari;
        }
        return null;
    }

    takesInput(tile) {
        return tile !== null && !tile.disabled && !tile.classList.contains('hidden');
    }
}
