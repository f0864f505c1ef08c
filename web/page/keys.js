// Playing from the keyboard, as on the desktop: the board's keys are the game's own table
// (A to M and N for the tiles, Space and Enter, Tab, the arrows, Home and End), which the core
// answers; this file only names the browser's keys for it and applies its answer. F5, F6 and
// Ctrl+X are the menu's shortcuts, Alt+G and Alt+A its access keys. The focus ring shows only
// once a key has moved the focus, until the next mouse press. Alt+R takes the focus to the
// record's bar under the area, where the browser's Tab goes on. The browser keeps every other key.
// A key acts once however long it is held, in the dialogs too, as on the desktop.

// The keys as the game's table names them (game::BoardKey), and its answers (KeyCommand::Kind).
const BOARD_KEYS = { ' ': 2, Enter: 3, Select: 5, Tab: 6, ArrowLeft: 8, ArrowRight: 9,
    ArrowUp: 10, ArrowDown: 11, Home: 12, End: 13 };
const LETTER = 1;
const KEYPAD_ENTER = 4;
const PASS_ON = 0;
const PRESS_SLOT = 2;
const PRESS_FOCUSED = 3;
const OTHER_STOP = 4;
const FOCUS_ROW = 5;

export class Keys {
    // `game` takes the presses: agari(), te(slot), ret(), sco(), ver(), end().
    // `dialogs.isOpen()` says when a modal dialog has the input; `menu` is the menu bar;
    // `keyCommand(key, letter, shift, otherMods, autoRepeat, focus)` is the game's key table.
    constructor(doc, game, dialogs, menu, keyCommand) {
        this.keyCommand = keyCommand;
        this.doc = doc;
        this.game = game;
        this.dialogs = dialogs;
        this.menu = menu;
        this.area = doc.getElementById('area');
        this.agari = doc.getElementById('agari');
        this.tiles = [];
        for (let slot = 0; slot < 14; ++slot) this.tiles.push(doc.getElementById(`Te${slot}`));
        // Left to right as they stand: Te(1..13), then Te(0).
        this.row = [...this.tiles.slice(1), this.tiles[0]];
        this.lastInRow = null;
        this.row.forEach((tile) => {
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
        if (this.dialogs.isOpen()) {
            if (e.key === 'Tab' || e.key === 'Enter' || e.key === ' ') this.showRing(true);
            return;
        }
        if (this.menu.isOpen()) return; // the menu takes its own keys
        const target = this.focusTarget();
        if (target === null) return;
        let key = BOARD_KEYS[e.key] ?? 0;
        let letter = 0;
        if (e.key.length === 1 && /^[a-z]$/i.test(e.key)) {
            key = LETTER;
            letter = e.key.toUpperCase().charCodeAt(0);
        } else if (e.key === 'Enter' && e.code === 'NumpadEnter') {
            key = KEYPAD_ENTER;
        }
        const at = target === this.agari ? -1 : this.row.indexOf(target);
        const answer = this.keyCommand(key, letter, e.shiftKey ? 1 : 0,
            e.ctrlKey || e.altKey || e.metaKey ? 1 : 0, e.repeat ? 1 : 0, at);
        const kind = answer >> 8;
        const value = (answer & 0xff) - 1;
        if (kind === PASS_ON) return;
        e.preventDefault();
        if (kind === PRESS_SLOT) this.press(this.tiles[value]);
        else if (kind === PRESS_FOCUSED) this.press(target);
        else if (kind === OTHER_STOP) this.otherStop(target);
        else if (kind === FOCUS_ROW) this.focusInRow(value, at);
        // Drop: the game's key, doing nothing now (a held key's repeats).
    }

    // No game key while a dialog is open or the run has ended.
    busy() {
        return this.dialogs.isOpen() || this.area.classList.contains('ended');
    }

    // agari or a tile; the page itself counts as agari, which holds the focus on the desktop.
    focusTarget() {
        const active = this.doc.activeElement;
        if (active === this.agari || this.row.includes(active)) return active;
        if (!active || active === this.doc.body || active === this.doc.documentElement) {
            return this.agari;
        }
        return null;
    }

    takesInput(tile) {
        return tile !== null && !tile.disabled && !tile.classList.contains('hidden');
    }

    press(target) {
        if (target === this.agari) {
            this.game.agari();
        } else if (this.takesInput(target)) {
            this.game.te(Number(target.dataset.slot));
        }
    }

    // Two stops, agari and the row: Tab and Shift+Tab both go to the other one.
    otherStop(from) {
        this.showRing(true);
        if (from !== this.agari) {
            this.agari.focus();
            return;
        }
        const to = this.takesInput(this.lastInRow) ? this.lastInRow
            : this.row.find((tile) => this.takesInput(tile));
        // On the idle board the row takes no input, and the focus stays on agari.
        (to || this.agari).focus();
    }

    // To the tile at `position`, or the nearest one beyond it that takes input; at the ends the
    // focus stays where it is.
    focusInRow(position, from) {
        this.showRing(true);
        const step = position < from ? -1 : 1;
        for (let i = position; i >= 0 && i < 14; i += step) {
            if (this.takesInput(this.row[i])) {
                this.row[i].focus();
                return;
            }
        }
    }
}
