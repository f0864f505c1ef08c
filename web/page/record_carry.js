// The record carried in and out as a file, below the game area so that the area stays as the
// desktop draws it: "記録を保存" writes the twelve lines a close would write now, under the name
// of the desktop's record file; "記録を読み込む" takes such a file. The core reads it as it reads
// its record file at startup. A file that is no record at all (longer than the reader looks
// at, not text, or without a single number) is refused and the record kept. A game in play
// is never touched: the loaded record waits for the idle board, where the run starts again
// on it, as the desktop starts on the file it finds.

import { withBytes } from './heap.js';

export class RecordCarry {
    // core: the module (recordIfClosed, cwrap); restart(text): starts the run again on `text`,
    // the browser's record from then on; idle(): whether the idle board shows with no dialog.
    constructor(doc, { core, restart, idle }) {
        this.doc = doc;
        this.core = core;
        this.restart = restart;
        this.idle = idle;
        this.readRecord = core.cwrap('qv_record_read', 'string', ['number', 'number']);
        // The desktop's record file, by the name the game gives it.
        this.fileName = core.cwrap('qv_record_name', 'string', [])();
        this.maxBytes = core._qv_record_max_bytes();
        this.pending = null;
        this.build();
    }

    build() {
        const doc = this.doc;
        const bar = doc.createElement('div');
        bar.id = 'carry';
        const save = doc.createElement('button');
        save.type = 'button';
        save.id = 'saveRecord';
        save.textContent = '記録を保存';
        // Alt+R brings the focus here from the game, whose keys keep Tab to themselves.
        save.setAttribute('aria-keyshortcuts', 'Alt+R');
        save.addEventListener('click', () => this.save());
        const pick = doc.createElement('input');
        pick.type = 'file';
        pick.id = 'recordFile';
        pick.hidden = true;
        pick.addEventListener('change', () => {
            const file = pick.files?.[0];
            pick.value = '';
            if (file) this.load(file);
        });
        const load = doc.createElement('button');
        load.type = 'button';
        load.id = 'loadRecord';
        load.textContent = '記録を読み込む';
        load.addEventListener('click', () => pick.click());
        this.status = doc.createElement('span');
        this.status.id = 'carryStatus';
        this.status.setAttribute('role', 'status');
        bar.append(save, load, pick, this.status);
        doc.getElementById('stage').append(bar);
    }

    say(text, refused = false) {
        this.status.textContent = text;
        this.status.classList.toggle('refused', refused);
    }

    save() {
        const text = this.core.recordIfClosed();
        const link = this.doc.createElement('a');
        link.href = URL.createObjectURL(new Blob([text], { type: 'application/octet-stream' }));
        link.download = this.fileName;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
        this.say(`${this.fileName} に保存しました。`);
    }

    async load(file) {
        const text = await this.read(file);
        if (text === null) return;
        this.pending = text;
        this.applyWhenIdle();
    }

    // The record the core reads in the file, as twelve lines; null when the file is refused
    // (and the player told why).
    async read(file) {
        const keep = '記録はそのままです。';
        if (file.size > this.maxBytes) {
            this.say(`${file.name} は成績の記録ではありません（大きすぎます）。${keep}`, true);
            return null;
        }
        const bytes = new Uint8Array(await file.arrayBuffer());
        let text;
        try {
            text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
        } catch (e) {
            text = null;
        }
        // Text: what an editor writes, so no control characters but tab and line ends.
        if (text === null || /[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f]/.test(text)) {
            this.say(`${file.name} は成績の記録ではありません（テキストではありません）。${keep}`,
                true);
            return null;
        }
        const record = withBytes(this.core, bytes, (at, n) => this.readRecord(at, n));
        if (record.split('\r\n').every((value) => value === '')) {
            this.say(`${file.name} は成績の記録ではありません（数値がありません）。${keep}`, true);
            return null;
        }
        return record;
    }

    applyWhenIdle() {
        if (!this.idle()) {
            this.say('記録を読み込みました。いまのゲームが終わると使われます。');
            clearInterval(this.waiting);
            this.waiting = setInterval(() => this.applyWhenIdle(), 250);
            return;
        }
        clearInterval(this.waiting);
        const text = this.pending;
        this.pending = null;
        this.restart(text);
        this.say('読み込んだ記録で遊んでいます。');
    }
}
