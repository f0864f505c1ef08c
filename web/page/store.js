// The record in the browser's storage: the same twelve lines as the desktop's record file,
// under one key. Storage may be refused (private browsing, storage switched off, a full
// quota): the game then plays on, and the page says once, quietly, that scores are not kept.

export const RECORD_KEY = 'rok.ema';

export class RecordStore {
    // `storage()` gives the Storage object, or throws where the browser refuses it; `refused()`
    // is told the first time that happens.
    constructor(storage, refused) {
        this.storage = storage;
        this.refused = refused;
        this.told = false;
    }

    // The stored text; null when there is none or it cannot be read.
    read() {
        try {
            return this.storage().getItem(RECORD_KEY);
        } catch (e) {
            this.fail();
            return null;
        }
    }

    write(text) {
        try {
            this.storage().setItem(RECORD_KEY, text);
            return true;
        } catch (e) {
            this.fail();
            return false;
        }
    }

    fail() {
        if (this.told) return;
        this.told = true;
        this.refused();
    }
}
