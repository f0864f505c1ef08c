// Bytes handed to the core go through its heap with their length, never as a string on its
// small stack: a chosen file may hold any byte, NUL included.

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
