// Starts the browser edition: loads the game's core (WebAssembly), lets it lay out the idle
// board through the page's view, and turns the player's presses and keys into the core's
// events. The flow, the rules and the record's text are the core's; the page only shows.
import createQuorvane from './quorvane.js';
import { PageDialogs } from './dialogs.js';
import { Keys } from './keys.js';
import { MenuBar } from './menu.js';
import { RecordStore } from './store.js';
import { PageView } from './view.js';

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
    const h = doc.documentElement.clientHeight;
    scale = Math.min(1, (w - 2 * MARGIN) / AREA_WIDTH, (h - 2 * MARGIN) / AREA_HEIGHT);
    origin = {
        left: Math.max(0, Math.round((w - AREA_WIDTH * scale) / 2)),
        top: Math.max(0, Math.round((h - AREA_HEIGHT * scale) / 2)),
    };
    area.style.left = `${origin.left}px`;
    area.style.top = `${origin.top}px`;
    area.style.transform = scale === 1 ? '' : `scale(${scale})`;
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
function endRun() {
    if (ended) return;
    ended = true;
    core._qv_unload();
    area.classList.add('ended');
    area.inert = true;
    const again = doc.createElement('button');
    again.type = 'button';
    again.id = 'again';
    again.textContent = 'もう一度遊ぶ';
    again.addEventListener('click', () => location.reload());
    const line = doc.createElement('p');
    line.id = 'ended';
    line.setAttribute('role', 'status');
    line.textContent = 'Quorvaneを終了しました。このタブは閉じてかまいません。';
    line.append(' ', again);
    doc.getElementById('stage').append(line);
    again.focus();
    globalThis.close();
}

// Presses, as the desktop takes them: any button, acting as it goes down. A mouse press that
// is the second of a double click is one, as on the desktop; a touch or a pen is a press.
function wirePresses() {
    const agari = doc.getElementById('agari');
    const onPress = (el, act) => {
        el.addEventListener('mousedown', (e) => {
            // The focus is placed here, before the press acts: a dialog that the press opens
            // then keeps it. A tile never takes it from the mouse, as on the desktop.
            e.preventDefault();
            if (el === agari) agari.focus({ preventScroll: true });
            act(e.detail);
        });
        el.addEventListener('pointerdown', (e) => {
            if (e.pointerType === 'mouse') return;
            e.preventDefault();
            act(1);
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
    area.addEventListener('contextmenu', (e) => e.preventDefault());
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
    const seed = params.has('seed') ? BigInt(params.get('seed'))
        : BigInt(Date.now()) * 1000n + BigInt(Math.floor((performance.now() % 1) * 1000));
    core = await createQuorvane({ page });
    core.recordIfClosed = core.cwrap('qv_record_if_closed', 'string', []);
    const load = core.cwrap('qv_form_load', null, ['number', 'number', 'string', 'number']);
    const record = store.read();
    const mask = 0xffffffffn;
    load(Number((seed >> 32n) & mask), Number(seed & mask), record ?? '', record === null ? 0 : 1);

    const menu = new MenuBar(doc, game);
    new Keys(doc, game, dialogs, menu, (...stroke) => core._qv_key_command(...stroke));
    wirePresses();
    addEventListener('pagehide', saveOnLeave);
    doc.addEventListener('visibilitychange', () => {
        if (doc.visibilityState === 'hidden') saveOnLeave();
    });
    addEventListener('resize', fit);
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
