// Starts the browser edition: loads the game's core (WebAssembly), which lays out the idle
// board and shows everything itself (page_library.js), and turns the player's presses and keys
// into the core's events, one call each. The flow, the rules and the record are the core's.
import createQuorvane from './quorvane.js';
import { Keys } from './keys.js';
import { MenuBar } from './menu.js';
import { withBytes } from './heap.js';
// At home on phones and across tabs: offline play, touch, one game per record, the record file.
import { keepSiteOffline } from './offline.js';
import { OneGame } from './one_tab.js';
import { RecordCarry } from './record_carry.js';
import { Taps, largestScale } from './touch.js';

const MARGIN = 4;

const doc = document;
const area = doc.getElementById('area');
const notice = doc.getElementById('notice');

// The area at its design size (the core's, once it has laid out the board), scaled down evenly
// where the screen is smaller, centred; the lines under it follow it.
function fit() {
    const w = doc.documentElement.clientWidth;
    // The record file's bar keeps the bottom of the screen.
    const h = doc.documentElement.clientHeight - (doc.getElementById('carry')?.offsetHeight ?? 0);
    const width = area.offsetWidth || 1;
    const height = area.offsetHeight || 1;
    const scale = Math.min(largestScale(), (w - 2 * MARGIN) / width, (h - 2 * MARGIN) / height);
    const left = Math.max(0, Math.round((w - width * scale) / 2));
    const top = Math.max(0, Math.round((h - height * scale) / 2));
    area.style.left = `${left}px`;
    area.style.top = `${top}px`;
    area.style.transform = scale === 1 ? '' : `scale(${scale})`;
    doc.getElementById('under').style.top = `${Math.round(top + height * scale + 6)}px`;
}

let core = null;
let ended = false;
const dialogOpen = () => doc.querySelector('dialog[open]') !== null;
const oneGame = new OneGame(doc, () => {
    endRun({ text: 'このタブのゲームを記録して、別のタブに移りました。', again: 'このタブで遊ぶ',
        close: false });
    // An ending's dialog goes with the run: its game is recorded already.
    for (const open of doc.querySelectorAll('dialog[open]')) open.close();
});
const game = {
    agari: () => !ended && core._qv_agari(),
    te: (slot) => !ended && core._qv_te_mousedown(slot),
    teDouble: (slot) => !ended && core._qv_te_dblclick(slot),
    ret: () => !ended && core._qv_ret(),
    sco: () => !ended && core._qv_sco(),
    ver: () => !ended && core._qv_ver(),
    end: () => endRun(),
};

// Quorvaneの終了 and Ctrl+X: a tab cannot close itself, so the run ends as a closed window's
// does (the game in play recorded as 0, the record saved) and the area stops taking input.
// Playing again starts a new run, as starting the program again would.
function endRun({ text = 'Quorvaneを終了しました。このタブは閉じてかまいません。',
    again: againText = 'もう一度遊ぶ', close = true } = {}) {
    if (ended) return;
    ended = true;
    core?._qv_unload();
    oneGame.release();
    area.classList.add('ended');
    area.inert = true;
    const again = doc.createElement('button');
    again.type = 'button';
    again.id = 'again';
    again.textContent = againText;
    again.addEventListener('click', () => location.reload());
    const line = doc.createElement('p');
    line.id = 'ended';
    line.setAttribute('role', 'status');
    line.textContent = text;
    line.append(' ', again);
    doc.getElementById('stage').append(line);
    again.focus();
    if (close) globalThis.close();
}

// Presses, as the desktop takes them: any button, acting as it goes down. A mouse press that
// is the second of a double click is one, as on the desktop; a touch or a pen is a press.
function wirePresses() {
    const agari = doc.getElementById('agari');
    const taps = new Taps();
    // Only a control that takes input gets the press: a browser hands a finger's or a pen's
    // press to a disabled button, and may to one under a dialog.
    const takesPress = (el) => !ended && !dialogOpen() && !el.disabled &&
        !el.classList.contains('hidden') && el.closest('[inert]') === null;
    const onPress = (el, act) => {
        el.addEventListener('mousedown', (e) => {
            // The focus is placed here, before the press acts: a dialog that the press opens
            // then keeps it. A tile never takes it from the mouse, as on the desktop.
            e.preventDefault();
            if (!takesPress(el)) return;
            if (el === agari) agari.focus({ preventScroll: true });
            act(e.detail);
        });
        el.addEventListener('pointerdown', (e) => {
            if (e.pointerType === 'mouse') return;
            e.preventDefault();
            if (takesPress(el)) act(taps.count(el, e));
        });
    };
    onPress(agari, () => game.agari());
    for (let slot = 0; slot < 14; ++slot) {
        const tile = doc.getElementById(`Te${slot}`);
        onPress(tile, (clicks) => {
            if (clicks >= 2 && clicks % 2 === 0) game.teDouble(slot);
            else game.te(slot);
        });
    }
    // No browser menu over the game or its dialogs, from a right click or a long press.
    doc.addEventListener('contextmenu', (e) => {
        if (e.target instanceof Element && e.target.closest('#area, dialog')) e.preventDefault();
    });
}

// Leaving the page (closing the tab, reloading, going elsewhere, hiding it on a phone) may be
// the end of the run: the record is written as a close writes it, with a game in play as 0.
// The game itself goes on unchanged should the player come back.
function saveOnLeave() {
    if (core && !ended) core._qv_save_record();
}

async function start() {
    const params = new URLSearchParams(location.search);
    // Tests pin the deals with ?seed=N; a player's run is seeded once from the clock.
    const seedNow = () => (params.has('seed') ? BigInt(params.get('seed'))
        : BigInt(Date.now()) * 1000n + BigInt(Math.floor((performance.now() % 1) * 1000)));
    const seed = seedNow();
    keepSiteOffline();
    await oneGame.claim();
    core = await createQuorvane();
    core.recordIfClosed = core.cwrap('qv_record_if_closed', 'string', []);
    // A run on the record the browser keeps (length -1), or on `length` bytes at `at`.
    const mask = 0xffffffffn;
    const load = (runSeed, at = 0, length = -1) => core._qv_form_load(
        Number((runSeed >> 32n) & mask), Number(runSeed & mask), at, length);
    // A record file loaded by the player: the run starts again on it, as from the idle board,
    // and it is the browser's record from then on. The bar is there before the kept record is
    // read, to mend whatever that holds.
    new RecordCarry(doc, { core,
        restart: (text) => withBytes(core, new TextEncoder().encode(text),
            (at, length) => load(seedNow(), at, length)),
        idle: () => !ended && core._qv_idle_board() === 1 });
    load(seed);
    fit();

    const menu = new MenuBar(doc, game);
    new Keys(doc, game, dialogOpen, menu, core.cwrap('qv_key', 'string', ['string', 'string',
        'boolean', 'boolean', 'boolean', 'boolean', 'boolean', 'boolean', 'number', 'number',
        'number']));
    wirePresses();
    addEventListener('pagehide', saveOnLeave);
    doc.addEventListener('visibilitychange', () => {
        if (doc.visibilityState === 'hidden') saveOnLeave();
    });
    addEventListener('resize', fit);
    // Back from the background, frozen or cached: the countdown catches up with the time at
    // once (the core gives nothing while its timer is off).
    for (const [target, type] of [[doc, 'resume'], [globalThis, 'pageshow'], [doc, 'visibilitychange']]) {
        target.addEventListener(type, () => core._qv_tick());
    }
    area.classList.remove('loading');
    doc.getElementById('agari').focus({ preventScroll: true });
    area.dataset.ready = '1';
    performance.mark('quorvane-idle-board');
}

fit();
start().catch((e) => {
    // A browser without WebAssembly, or one that refuses it: nothing to play, and it is said.
    area.classList.remove('loading');
    area.inert = true;
    notice.textContent = 'このブラウザーではゲームを動かせません。';
    throw e;
});
