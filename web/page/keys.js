// Playing from the keyboard, as on the desktop: the board's keys are the game's own table
// (A to M and N for the tiles, Space and Enter, Tab, the arrows, Home and End): the page hands
// the core the browser's key as it is, and the core presses or moves the focus. F5, F6 and
// Ctrl+X are the menu's shortcuts, Alt+G and Alt+A its access keys. The focus ring shows only
// once a key has moved the focus, until the next mouse press. Alt+R takes the focus to the
// record's bar under the area, where the browser's Tab goes on. The browser keeps every other key.
// A key acts once however long it is held, in the dialogs too, as on the desktop.

export class Keys {
    // `game` takes the menu's commands: ret(), sco(), ver(), end(). `dialogOpen()` says when
    // a modal dialog has the input; `menu` is the menu bar; `boardKey(key, code, shift,
    // otherMods, repeat, focusSlot, lastSlot, slotsTakingInput)` hands a key to the game, which
    // acts on it and says whether it was the board's.
    constructor(doc, game, dialogOpen, menu, boardKey) {
        this.boardKey = boardKey;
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
        const mods = (e.ctrlKey ? 'C' : '') + (e.altKey ? 'A' : '') + (e.metaKey ? 'M' : '') +
            (e.shiftKey ? 'S' : '');
        // The shortcuts belong to the game in every state: F5 never reloads the page, even where
        // the game does nothing with it (on the idle board or under a dialog).
        if (mods === '' && (e.key === 'F5' || e.key === 'F6')) {
            e.preventDefault();
            if (this.busy()) return;
            if (e.key === 'F5') {
                if (!this.doc.getElementById('mnuRet').disabled) this.game.ret();
            } else {
                this.game.sco();
            }
            return;
        }
        if (mods === 'C' && (e.key === 'x' || e.key === 'X')) {
            e.preventDefault();
            if (!this.busy()) this.game.end();
            return;
        }
        if (mods === 'A' && e.code === 'KeyR') {
            const bar = this.doc.getElementById('saveRecord');
            if (bar === null || this.busy()) return;
            e.preventDefault();
            this.menu.close();
            bar.focus();
            return;
        }
        if (mods === 'A' && (e.code === 'KeyG' || e.code === 'KeyA')) {
            e.preventDefault();
            if (this.busy()) return;
            if (e.code === 'KeyG') this.menu.openGame(true);
            else this.game.ver();
            return;
        }
        if (this.dialogOpen()) {
            if (e.key === 'Tab' || e.key === 'Enter' || e.key === ' ') this.showRing(true);
            return;
        }
        if (this.menu.isOpen() || this.busy()) return; // the menu takes its own keys
        const target = this.focusTarget();
        if (target === null) return;
        const slotOf = (tile) => (tile === null || tile === this.agari ? -1 : Number(tile.dataset.slot));
        const taking = this.tiles.reduce((bits, tile, slot) =>
            (this.takesInput(tile) ? bits | (1 << slot) : bits), 0);
        if (this.boardKey(e.key, e.code, e.shiftKey ? 1 : 0, e.ctrlKey || e.altKey || e.metaKey ? 1 : 0,
            e.repeat ? 1 : 0, slotOf(target), slotOf(this.lastInRow), taking)) {
            e.preventDefault();
        }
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
