// Touch on the game area. A tap is a press, as every mouse press is on the desktop; the second
// of two quick taps on the same tile is also the double click, which the desktop delivers
// for the second press of a quick pair: the tile lying in that slot after the first discard
// goes too. A third quick tap is a press again, a fourth a double click, and so on.

// The desktop's double-click time and the distance a finger may wander between the two taps.
const DOUBLE_TAP_MS = 500;
const DOUBLE_TAP_SLOP_PX = 24;

export class Taps {
    constructor() {
        this.last = null; // { target, time, x, y, count }
    }

    // The tap's count in its run of quick taps on `target`: 1 for a press, 2 for a double click.
    count(target, event) {
        const last = this.last;
        const quick = last !== null && last.target === target && last.count === 1 &&
            event.timeStamp - last.time <= DOUBLE_TAP_MS &&
            Math.abs(event.clientX - last.x) <= DOUBLE_TAP_SLOP_PX &&
            Math.abs(event.clientY - last.y) <= DOUBLE_TAP_SLOP_PX;
        const count = quick ? 2 : 1;
        this.last = { target, time: event.timeStamp, x: event.clientX, y: event.clientY, count };
        return count;
    }
}

// How far the area may be enlarged: on a touch screen up to the screen's width (a phone held
// either way); with a mouse never beyond its design size.
export function largestScale() {
    return globalThis.matchMedia?.('(pointer: coarse)').matches ? 4 : 1;
}
