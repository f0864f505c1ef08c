// The four dialogs, modal over the game area: placed against the area as the desktop places
// them against its window, and closed as there. Each showing ends with `done`, which hands the
// flow back to the game.

// From the area's top-left corner to the game-over and clear dialogs', in pixels
// (2360 and 1750 twips of the design).
const OFFSET_LEFT = Math.round(2360 / 15);
const OFFSET_TOP = Math.round(1750 / 15);

export class PageDialogs {
    // `layout()` gives the area's place on the page and its scale.
    constructor(doc, layout) {
        this.doc = doc;
        this.layout = layout;
        this.open = null; // { dialog, place, done, back }
        for (const id of ['GameOver', 'cle', 'score', 'rokver']) this.wire(doc.getElementById(id));
    }

    wire(dialog) {
        // Esc closes none of them: none has a cancel button. Taking the key down stops the
        // browser's own close request as well.
        dialog.addEventListener('keydown', (e) => {
            if (e.key === 'Escape') e.preventDefault();
        });
        dialog.addEventListener('cancel', (e) => e.preventDefault());
        dialog.querySelector('.closebox').addEventListener('click', () => this.close(dialog));
        const ok = dialog.querySelector('.ok');
        if (ok) ok.addEventListener('click', () => this.close(dialog));
        // Should the browser close one all the same, the game goes on as after its close box.
        dialog.addEventListener('close', () => this.close(dialog));
    }

    isOpen() {
        return this.open !== null;
    }

    showGameOver(message, done) {
        this.doc.getElementById('GameOverLabel1').textContent = lines(message);
        this.show('GameOver', 'offset', done);
    }

    showClear(caption, message, done) {
        this.doc.getElementById('cleCaption').textContent = caption;
        this.doc.getElementById('cleLabel1').textContent = lines(message);
        this.show('cle', 'offset', done);
    }

    showScores(rowLabels, values, done) {
        this.doc.getElementById('scoreLabel1').textContent = lines(rowLabels);
        this.doc.getElementById('scoreLabel2').textContent = lines(values);
        this.show('score', 'centre', done);
    }

    showVersion(done) {
        this.show('rokver', 'centre', done);
    }

    show(id, place, done) {
        const dialog = this.doc.getElementById(id);
        // Where the focus goes back to once it closes: taken before the area turns inert and
        // loses it.
        this.open = { dialog, place, done, back: this.doc.activeElement };
        this.doc.getElementById('area').inert = true;
        dialog.showModal();
        this.place();
        // OK has the focus where there is one; otherwise the dialog itself, so that Enter and
        // Space do nothing, as on the desktop.
        const ok = dialog.querySelector('.ok');
        if (ok) {
            ok.focus();
        } else {
            dialog.tabIndex = -1;
            dialog.focus();
        }
    }

    // Places the open dialog again, as the area moves or scales with the window.
    place() {
        if (!this.open) return;
        const { dialog, place } = this.open;
        const { left, top, width, height, scale } = this.layout();
        dialog.style.transform = scale === 1 ? '' : `scale(${scale})`;
        let x;
        let y;
        if (place === 'offset') {
            x = left + OFFSET_LEFT * scale;
            y = top + OFFSET_TOP * scale;
        } else {
            x = left + (width - dialog.offsetWidth * scale) / 2;
            y = top + (height - dialog.offsetHeight * scale) / 2;
        }
        dialog.style.left = `${Math.round(x)}px`;
        dialog.style.top = `${Math.round(y)}px`;
    }

    close(dialog) {
        if (!this.open || this.open.dialog !== dialog) return;
        const { done, back } = this.open;
        this.open = null;
        if (dialog.open) dialog.close();
        this.doc.getElementById('area').inert = false;
        done();
        // The flow has gone on (an ending's idle board turns the tiles face down) unless it
        // opened the next dialog: the focus is back where it was, or on agari where that
        // control takes no input any more, as a screen reader expects.
        if (this.open) return;
        const area = this.doc.getElementById('area');
        const takes = back instanceof HTMLElement && back.isConnected && area.contains(back) &&
            !back.disabled && !back.classList.contains('hidden');
        (takes ? back : this.doc.getElementById('agari')).focus({ preventScroll: true });
    }
}

// A message's CR LF breaks as the page shows them.
function lines(text) {
    return text.replace(/\r\n/g, '\n');
}
