// Bytes handed to the core go through its heap with their length, never as a string on its
// small stack: a stored value or a chosen file may be of any size and hold any byte, NUL
// included.

// Calls `call(address, length)` with `bytes` copied into the core's heap for the call.
export function withBytes(core, bytes, call) {
    const at = core._malloc(bytes.length + 1);
    try {
        core.HEAPU8.set(bytes, at);
        return call(at, bytes.length);
    } finally {
        core._free(at);
    }
}

// The first `most` bytes of `text` in UTF-8, as a reader that stops there sees them. Only the
// head is encoded: each character is at least one byte.
export function utf8Head(text, most) {
    return new TextEncoder().encode(text.slice(0, most)).subarray(0, most);
}
