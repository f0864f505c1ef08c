// The menu bar: ゲーム with its drop-down, and バージョン情報 as a command on the bar itself.
// The mouse chooses on a click, as on the desktop; in an open menu the arrows move, Enter
// chooses, Esc closes and the underlined letters choose their item.

export class MenuBar {
    // `game` takes the commands: ret(), sco(), end(), ver().
    constructor(doc, game) {
        this.doc = doc;
        this.button = doc.getElementById('mnuGame');
        this.list = doc.getElementById('gameMenu');
        this.items = {
            r: doc.getElementById('mnuRet'),
            s: doc.getElementById('mnuSco'),
            x: doc.getElementById('mnuEnd'),
        };
        const actions = new Map([
            [this.items.r, () => game.ret()],
            [this.items.s, () => game.sco()],
            [this.items.x, () => game.end()],
        ]);
        this.button.addEventListener('click', () => {
            if (this.isOpen()) this.close();
            else this.openGame(false);
        });
        for (const [item, act] of actions) {
            item.addEventListener('click', () => {
                if (item.disabled) return;
                this.close();
                act();
            });
        }
        doc.getElementById('mnuVer').addEventListener('click', () => {
            this.close();
            game.ver();
        });
        this.list.addEventListener('keydown', (e) => this.keydown(e));
        // A press anywhere else closes the menu, as a click outside a desktop menu does.
        doc.addEventListener('pointerdown', (e) => {
            if (this.isOpen() && !this.button.parentElement.contains(e.target)) this.close();
        }, true);
    }

    isOpen() {
        return !this.list.hidden;
    }

    openGame(byKey) {
        this.returnFocus = this.doc.activeElement;
        this.list.hidden = false;
        this.button.setAttribute('aria-expanded', 'true');
        if (byKey) this.enabledItems()[0]?.focus();
    }

    close() {
        if (!this.isOpen()) return;
        this.list.hidden = true;
        this.button.setAttribute('aria-expanded', 'false');
        if (this.list.contains(this.doc.activeElement) || this.doc.activeElement === this.button) {
            const back = this.returnFocus;
            if (back && back !== this.doc.body && !back.disabled) back.focus();
            else this.doc.getElementById('agari').focus();
        }
    }

    enabledItems() {
        return [...this.list.querySelectorAll('[role="menuitem"]')].filter((i) => !i.disabled);
    }

    keydown(e) {
        const items = this.enabledItems();
        const at = items.indexOf(this.doc.activeElement);
        if (e.key === 'Escape') {
            e.preventDefault();
            this.close();
        } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
            e.preventDefault();
            const step = e.key === 'ArrowDown' ? 1 : -1;
            items[(at + step + items.length) % items.length]?.focus();
        } else if (e.key === 'Enter' || e.key === ' ') {
            e.preventDefault();
            if (at >= 0) items[at].click();
        } else if (!e.ctrlKey && !e.altKey && !e.metaKey && e.key.length === 1) {
            const item = this.items[e.key.toLowerCase()];
            if (item) {
                e.preventDefault();
                item.click();
            }
        }
    }
}
