// Starts the browser edition: loads the game's core (WebAssembly), lets it lay out the idle
// board through the page's view, and turns the player's presses and keys into the core's
// events. The flow, the rules and the record's text are the core's; the page only shows.
import createQuorvane from './quorvane.js';
import { PageDialogs } from './dialogs.js';
import { Keys } from './keys.js';
import { MenuBar } from './menu.js';
import { RecordStore } from './store.js';
import { PageView } from './view.js';
import { utf8Head, withBytes } from './heap.js';
// At home on phones and across tabs: offline play, touch, one game per record, the record file.
import { keepSiteOffline } from './offline.js';
import { OneGame } from './one_tab.js';
import { RecordCarry } from './record_carry.js';
import { Taps, largestScale } from './touch.js';

const AREA_WIDTH = 491;
const AREA_HEIGHT = 20 + 165; // menu bar and client area
const MARGIN = 4;

const doc = document;
const area = doc.getElementById('area');
const notice = doc.getElementById('notice');

// The area at its design size, scaled down evenly where the screen is smaller, centred.
let scale = 1;
let origin = { left: 0, top: 0 };
function fit() {
    const w = doc.documentElement.clientWidth;
    // The record file's bar keeps the bottom of the screen.
    const h = doc.documentElement.clientHeight - (doc.getElementById('carry')?.offsetHeight ?? 0);
    scale = Math.min(largestScale(), (w - 2 * MARGIN) / AREA_WIDTH, (h - 2 * MARGIN) / AREA_HEIGHT);
    origin = {
        left: Math.max(0, Math.round((w - AREA_WIDTH * scale) / 2)),
        top: Math.max(0, Math.round((h - AREA_HEIGHT * scale) / 2)),
    };
    area.style.left = `${origin.left}px`;
    area.style.top = `${origin.top}px`;
    area.style.transform = scale === 1 ? '' : `scale(${scale})`;
    // The line that suggests turning an upright phone goes under the area and its notice.
    const under = notice.textContent ? notice.getBoundingClientRect().bottom
        : area.getBoundingClientRect().bottom;
    doc.getElementById('turn').style.top = `${Math.round(under + 8)}px`;
    dialogs.place();
}
function layout() {
    return { left: origin.left, top: origin.top, width: AREA_WIDTH * scale,
        height: AREA_HEIGHT * scale, scale };
}

// Said once, quietly, under the area.
let said = false;
function sayOnce(text) {
    if (said) return;
    said = true;
    notice.textContent = text;
    fit();
}

let core = null;
const dialogs = new PageDialogs(doc, layout);
const view = new PageView(doc, () => core._qv_tick());
const store = new RecordStore(() => globalThis.localStorage,
    () => sayOnce('このブラウザーでは成績を保存できません。ゲームはそのまま遊べます。'));

// What the core calls: the view, the presenter and the store.
const page = {
    showFace: (slot, value, tileSet) => view.showFace(slot, value, tileSet),
    showBack: (slot) => view.showBack(slot),
    setTileEnabled: (slot, on) => view.setTileEnabled(slot, on),
    setTileVisible: (slot, on) => view.setTileVisible(slot, on),
    setCaption: (control, text) => view.setCaption(control, text),
    setTextColour: (control, word) => view.setTextColour(control, word),
    setNokoriVisible: (on) => view.setNokoriVisible(on),
    setAgariAction: (name) => view.setAgariAction(name),
    setTimer: (on) => view.setTimer(on),
    setRestartEnabled: (on) => view.setRestartEnabled(on),
    focus: (slot) => keys.focus(slot),
    beep: () => view.beep(),
    showGameOver: (message) => dialogs.showGameOver(message, closed),
    showClear: (caption, message) => dialogs.showClear(caption, message, closed),
    showScores: (rowLabels, values) => dialogs.showScores(rowLabels, values, closed),
    showVersion: () => dialogs.showVersion(closed),
    saveRecord: (text) => store.write(text),
};
// The dialog is closed: the flow goes on where it showed it, before the next input arrives.
function closed() {
    core._qv_dialog_closed();
}

let ended = false;
let keys = null;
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
    core._qv_unload();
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
    const takesPress = (el) => !ended && !dialogs.isOpen() && !el.disabled &&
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
    if (core && !ended) store.write(core.recordIfClosed());
}

async function start() {
    const params = new URLSearchParams(location.search);
    // Tests pin the deals with ?seed=N; a player's run is seeded once from the clock.
    const seedNow = () => (params.has('seed') ? BigInt(params.get('seed'))
        : BigInt(Date.now()) * 1000n + BigInt(Math.floor((performance.now() % 1) * 1000)));
    const seed = seedNow();
    keepSiteOffline();
    await oneGame.claim();
    core = await createQuorvane({ page });
    core.recordIfClosed = core.cwrap('qv_record_if_closed', 'string', []);
    // The record's reader takes one byte past the most it reads, to tell a record that goes on.
    const readerBytes = core._qv_record_max_bytes() + 1;
    const mask = 0xffffffffn;
    const load = (runSeed, text) => {
        const high = Number((runSeed >> 32n) & mask);
        const low = Number(runSeed & mask);
        if (text === null) core._qv_form_load(high, low, 0, -1);
        else withBytes(core, utf8Head(text, readerBytes), (at, n) => core._qv_form_load(high, low, at, n));
    };
    // A record file loaded by the player: the run starts again on it, as from the idle board.
    // The bar is there before the kept record is read, to mend whatever that holds.
    new RecordCarry(doc, { core, store,
        restart: (text) => load(seedNow(), text),
        idle: () => !ended && core._qv_idle_board() === 1 });
    load(seed, store.read());
    fit();

    const menu = new MenuBar(doc, game);
    keys = new Keys(doc, game, dialogs, menu, core.cwrap('qv_key', 'number',
        ['string', 'string', 'number', 'number', 'number', 'number', 'number', 'number']));
    wirePresses();
    addEventListener('pagehide', saveOnLeave);
    doc.addEventListener('visibilitychange', () => {
        if (doc.visibilityState === 'hidden') saveOnLeave();
    });
    addEventListener('resize', fit);
    // Back from the background, frozen or cached: the countdown catches up with the time.
    doc.addEventListener('resume', () => view.wake());
    addEventListener('pageshow', () => view.wake());
    doc.addEventListener('visibilitychange', () => view.wake());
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
