// Every hand of fourteen and of thirteen tiles through the WebAssembly core under Node.js,
// against the native build's table: the same judgement, waits and texts, line for line.
// usage: node logic_compare.js MODULE.js TABLE
'use strict';
const fs = require('fs');
const path = require('path');

const [modulePath, tablePath] = process.argv.slice(2);
if (!modulePath || !tablePath) {
    console.error('usage: node logic_compare.js MODULE.js TABLE');
    process.exit(2);
}

// Every hand of `total` tiles with at most four of each value, as ascending digits, in the
// order the native table is written: counts of 1, then 2, ... tried from four down to none.
function everyHand(total) {
    const out = [];
    const count = new Array(10).fill(0);
    (function fill(v, left) {
        if (v === 10) {
            if (left === 0) {
                let digits = '';
                for (let d = 1; d <= 9; ++d) digits += String(d).repeat(count[d]);
                out.push(digits);
            }
            return;
        }
        for (let n = Math.min(4, left); n >= 0; --n) {
            count[v] = n;
            fill(v + 1, left - n);
        }
        count[v] = 0;
    })(1, total);
    return out;
}

const createLogic = require(path.resolve(modulePath));
// The module's bytes are handed over: an older glue would try fetch() on a file path under a
// Node.js that has fetch.
const wasmBinary = fs.readFileSync(path.resolve(modulePath).replace(/\.js$/, '.wasm'));
createLogic({ wasmBinary }).then((core) => {
    const fourteen = core.cwrap('qv_fourteen_line', 'string', ['string']);
    const thirteen = core.cwrap('qv_thirteen_line', 'string', ['string']);
    const hands14 = everyHand(14);
    const hands13 = everyHand(13);
    const lines = fs.readFileSync(tablePath, 'utf8').split('\n');
    if (lines[lines.length - 1] === '') lines.pop();

    const failures = [];
    const expectCount = (what, n, want) => {
        if (n !== want) failures.push(`${what}: ${n} hands, not ${want}`);
    };
    expectCount('fourteen tiles', hands14.length, 118800);
    expectCount('thirteen tiles', hands13.length, 93600);
    expectCount('native table', lines.length, hands14.length + hands13.length);

    let complete = 0;
    let withWaits = 0;
    const compare = (hands, offset, describe, tally) => {
        hands.forEach((digits, i) => {
            const wasm = describe(digits);
            tally(wasm);
            const native = lines[offset + i];
            const want = `${digits}\t${wasm}`;
            if (native !== want && failures.length < 10) {
                failures.push(`${digits}:\n  native ${native}\n  wasm   ${want}`);
            }
        });
    };
    compare(hands14, 0, fourteen, (line) => { complete += line.startsWith('agari 1 ') ? 1 : 0; });
    compare(hands13, hands14.length, thirteen, (line) => { withWaits += line.startsWith('waits ""') ? 0 : 1; });
    // The counts the exhaustive native tests hold as well: a module that answered the same wrong
    // thing as a broken table would still be caught here.
    expectCount('complete hands', complete, 13277);
    expectCount('thirteen tiles with waits', withWaits, 40196);

    for (const f of failures) console.error(f);
    console.log(`${hands14.length} hands of fourteen and ${hands13.length} of thirteen compared`);
    console.log(`${failures.length === 0 ? 1 : 0} passed, ${failures.length === 0 ? 0 : 1} failed`);
    process.exit(failures.length === 0 ? 0 : 1);
});
