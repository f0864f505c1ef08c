// The page's side of each call the game's core makes (web/page_calls.h), linked into the module
// with --js-library: each function changes the page itself. Texts come as UTF-8 in the
// module's memory; no eval, no dynamic code. What the game shows and when is the core's; the
// page's script (main.js and its modules) only turns the player's input into the core's events.

mergeInto(LibraryManager.library, {
    $qvText: function (ptr) {
        var end = ptr;
        while (HEAPU8[end] !== 0) ++end;
        return new TextDecoder('utf-8').decode(HEAPU8.subarray(ptr, end));
    },

    $qvTile: function (slot) {
        return document.getElementById('Te' + slot);
    },

    // A tile that stops taking input gives the focus back to agari, as the window does.
    $qvKeepFocus__deps: ['$qvTile'],
    $qvKeepFocus: function (slot, on) {
        if (!on && document.activeElement === qvTile(slot)) {
            document.getElementById('agari').focus({ preventScroll: true });
        }
    },

    // --- the view ---------------------------------------------------------------------------

    // `picture`: the tile's place in tiles.png (the three suits' faces 1..9 in turn, then the
    // back), 30 pixels each; `name`: what a screen reader calls it.
    qv_page_show_picture__deps: ['$qvText', '$qvTile'],
    qv_page_show_picture: function (slot, picture, name) {
        var tile = qvTile(slot);
        tile.style.backgroundPosition = -picture * 30 + 'px 0';
        tile.setAttribute('aria-label', qvText(name));
    },
    qv_page_set_tile_enabled__deps: ['$qvTile', '$qvKeepFocus'],
    qv_page_set_tile_enabled: function (slot, on) {
        qvKeepFocus(slot, on);
        qvTile(slot).disabled = !on;
    },
    qv_page_set_tile_visible__deps: ['$qvTile', '$qvKeepFocus'],
    qv_page_set_tile_visible: function (slot, on) {
        qvKeepFocus(slot, on);
        qvTile(slot).classList.toggle('hidden', !on);
    },
    qv_page_set_caption__deps: ['$qvText'],
    qv_page_set_caption: function (id, text) {
        document.getElementById(qvText(id)).textContent = qvText(text).replace(/\r\n/g, '\n');
    },
    qv_page_set_attribute__deps: ['$qvText'],
    qv_page_set_attribute: function (id, name, value) {
        document.getElementById(qvText(id)).setAttribute(qvText(name), qvText(value));
    },
    // "&" marks the access key, shown underlined; a shortcut shows at the item's right. An item
    // on the bar is chosen with Alt and its access key.
    qv_page_set_menu_item__deps: ['$qvText'],
    qv_page_set_menu_item: function (id, text, shortcut) {
        var item = document.getElementById(qvText(id));
        var parts = qvText(text).split('&');
        var label = item.querySelector('.text') || item;
        label.textContent = parts[0];
        var key = document.createElement('u');
        key.textContent = parts[1].charAt(0);
        label.append(key, parts[1].slice(1));
        var keys = qvText(shortcut);
        if (keys === '') {
            item.setAttribute('aria-keyshortcuts', 'Alt+' + key.textContent);
        } else {
            item.setAttribute('aria-keyshortcuts', keys.replace('Ctrl+', 'Control+'));
            item.querySelector('.key').textContent = keys;
        }
        // A drop-down menu is named by its item on the bar, without the access key.
        var menu = document.getElementById(item.getAttribute('aria-controls'));
        if (menu) menu.setAttribute('aria-label', parts[0].replace(/\($/, ''));
    },
    qv_page_place__deps: ['$qvText'],
    qv_page_place: function (id, left, top, width, height) {
        var style = document.getElementById(qvText(id)).style;
        style.left = left + 'px';
        style.top = top + 'px';
        style.width = width + 'px';
        style.height = height + 'px';
    },
    qv_page_set_client_size: function (width, height) {
        var area = document.getElementById('area');
        area.style.setProperty('--client-width', width + 'px');
        area.style.setProperty('--client-height', height + 'px');
    },
    // A colour word 0x00BBGGRR as CSS.
    $qvColour: function (word) {
        return 'rgb(' + (word & 0xff) + ', ' + ((word >> 8) & 0xff) + ', ' + ((word >> 16) & 0xff) + ')';
    },
    qv_page_set_text_colour__deps: ['$qvText', '$qvColour'],
    qv_page_set_text_colour: function (id, word) {
        document.getElementById(qvText(id)).style.color = qvColour(word);
    },
    qv_page_set_colour__deps: ['$qvText', '$qvColour'],
    qv_page_set_colour: function (name, word) {
        document.documentElement.style.setProperty(qvText(name), qvColour(word));
    },
    // A point is 4/3 of a CSS pixel; the families are the style sheet's, with their stand-ins.
    qv_page_set_font__deps: ['$qvText'],
    qv_page_set_font: function (id, proportional, points, bold) {
        document.getElementById(qvText(id)).style.font = (bold ? 'bold ' : '') +
            (points * 4 / 3) + 'px var(' + (proportional ? '--pgothic' : '--gothic') + ')';
    },
    // A hidden nokori leaves the dark green of the area in its place.
    qv_page_set_nokori_visible: function (on) {
        document.getElementById('nokori').style.visibility = on ? '' : 'hidden';
    },
    qv_page_set_restart_enabled: function (on) {
        document.getElementById('mnuRet').disabled = !on;
    },
    // The button's name says what a press does, whatever count its caption shows.
    qv_page_set_agari_action__deps: ['$qvText'],
    qv_page_set_agari_action: function (name) {
        document.getElementById('agari').setAttribute('aria-label', qvText(name));
    },
    // The keyboard moved the focus, which shows with its ring until the next mouse press.
    qv_page_focus__deps: ['$qvTile'],
    qv_page_focus: function (slot) {
        document.getElementById('area').classList.add('keyfocus');
        document.querySelectorAll('dialog').forEach(function (d) { d.classList.add('keyfocus'); });
        (slot < 0 ? document.getElementById('agari') : qvTile(slot)).focus();
    },

    // The countdown's timer wakes the core when its next tick is due, -1 for never: a browser
    // holds timers back in the background and drops those a frozen or cached page missed, so
    // the core counts the time that passed, not the wake-ups.
    $qvTimer: { id: 0 },
    qv_page_now_ms: function () {
        return performance.now();
    },
    qv_page_set_timer__deps: ['$qvTimer'],
    qv_page_set_timer: function (wakeInMs) {
        clearTimeout(qvTimer.id);
        qvTimer.id = 0;
        if (wakeInMs < 0) return;
        var wake = function () {
            qvTimer.id = 0;
            var next = _qv_tick();
            if (next >= 0 && qvTimer.id === 0) qvTimer.id = setTimeout(wake, next);
        };
        qvTimer.id = setTimeout(wake, wakeInMs);
    },

    // The ending's sound: a short tone, made on the player's press that ended the game, so the
    // browser lets it play.
    $qvAudio: { context: null, beeps: 0 },
    qv_page_beep__deps: ['$qvAudio'],
    qv_page_beep: function () {
        qvAudio.beeps += 1;
        document.getElementById('area').dataset.beeps = String(qvAudio.beeps);
        try {
            var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
            if (!Context) return;
            qvAudio.context = qvAudio.context || new Context();
            var ctx = qvAudio.context;
            var now = ctx.currentTime;
            var tone = ctx.createOscillator();
            var gain = ctx.createGain();
            tone.type = 'sine';
            tone.frequency.value = 880;
            gain.gain.setValueAtTime(0.0001, now);
            gain.gain.exponentialRampToValueAtTime(0.2, now + 0.01);
            gain.gain.exponentialRampToValueAtTime(0.0001, now + 0.18);
            tone.connect(gain).connect(ctx.destination);
            tone.start(now);
            tone.stop(now + 0.2);
        } catch (e) {
            // No sound to be had: the dialog still says what happened.
        }
    },

    // --- the dialogs ------------------------------------------------------------------------

    // Modal over the game area, placed against it as the desktop places them against its
    // window; each closing hands the flow back to the core.
    $qvDialogs: {
        open: null, // { dialog, left, top, back }: left and top in pixels, or null for centred
        wired: false,

        show: function (id, left, top) {
            if (!qvDialogs.wired) qvDialogs.wire();
            var dialog = document.getElementById(id);
            var area = document.getElementById('area');
            // Where the focus goes back once it closes: taken before the area turns inert.
            qvDialogs.open = { dialog: dialog, left: left, top: top, back: document.activeElement };
            area.inert = true;
            dialog.showModal();
            qvDialogs.place();
            // OK has the focus where there is one; otherwise the dialog itself, so that Enter
            // and Space do nothing, as on the desktop.
            var ok = dialog.querySelector('.ok');
            if (ok) {
                ok.focus();
            } else {
                dialog.tabIndex = -1;
                dialog.focus();
            }
        },

        // The area's place and scale as the page has laid it out.
        place: function () {
            var open = qvDialogs.open;
            if (!open) return;
            var area = document.getElementById('area').getBoundingClientRect();
            var scale = area.width / document.getElementById('area').offsetWidth;
            var dialog = open.dialog;
            dialog.style.transform = scale === 1 ? '' : 'scale(' + scale + ')';
            var x = open.left === null ? area.left + (area.width - dialog.offsetWidth * scale) / 2
                : area.left + open.left * scale;
            var y = open.top === null ? area.top + (area.height - dialog.offsetHeight * scale) / 2
                : area.top + open.top * scale;
            dialog.style.left = Math.round(x) + 'px';
            dialog.style.top = Math.round(y) + 'px';
        },

        close: function (dialog) {
            var open = qvDialogs.open;
            if (!open || open.dialog !== dialog) return;
            qvDialogs.open = null;
            if (dialog.open) dialog.close();
            var area = document.getElementById('area');
            area.inert = false;
            _qv_dialog_closed();
            // The flow has gone on (an ending's idle board turns the tiles face down) unless
            // it opened the next dialog: the focus is back where it was, or on agari where
            // that control takes no input any more, as a screen reader expects.
            if (qvDialogs.open) return;
            var back = open.back;
            var takes = back instanceof HTMLElement && back.isConnected && area.contains(back) &&
                !back.disabled && !back.classList.contains('hidden');
            (takes ? back : document.getElementById('agari')).focus({ preventScroll: true });
        },

        wire: function () {
            qvDialogs.wired = true;
            document.querySelectorAll('dialog.dlg').forEach(function (dialog) {
                // Esc closes none of them: none has a cancel button. Taking the key down stops
                // the browser's own close request as well.
                dialog.addEventListener('keydown', function (e) {
                    if (e.key === 'Escape') e.preventDefault();
                });
                dialog.addEventListener('cancel', function (e) { e.preventDefault(); });
                var close = function () { qvDialogs.close(dialog); };
                dialog.querySelector('.closebox').addEventListener('click', close);
                var ok = dialog.querySelector('.ok');
                if (ok) ok.addEventListener('click', close);
                // Should the browser close one all the same (or the run end under it), the
                // game goes on as after its close box.
                dialog.addEventListener('close', close);
            });
            // The area moves and scales with the window: the open dialog with it.
            addEventListener('resize', function () { qvDialogs.place(); });
        },
    },

    qv_page_show_game_over__deps: ['$qvText', '$qvDialogs'],
    qv_page_show_game_over: function (message, left, top) {
        document.getElementById('GameOverLabel1').textContent = qvText(message).replace(/\r\n/g, '\n');
        qvDialogs.show('GameOver', left, top);
    },
    qv_page_show_clear__deps: ['$qvText', '$qvDialogs'],
    qv_page_show_clear: function (caption, message, left, top) {
        document.getElementById('cleCaption').textContent = qvText(caption);
        document.getElementById('cleLabel1').textContent = qvText(message).replace(/\r\n/g, '\n');
        qvDialogs.show('cle', left, top);
    },
    qv_page_show_scores__deps: ['$qvText', '$qvDialogs'],
    qv_page_show_scores: function (rowLabels, values) {
        document.getElementById('scoreLabel1').textContent = qvText(rowLabels).replace(/\r\n/g, '\n');
        document.getElementById('scoreLabel2').textContent = qvText(values).replace(/\r\n/g, '\n');
        qvDialogs.show('score', null, null);
    },
    qv_page_show_version__deps: ['$qvDialogs'],
    qv_page_show_version: function () {
        qvDialogs.show('rokver', null, null);
    },

    // --- the record in the browser's storage ------------------------------------------------

    // Storage may be refused (private browsing, storage switched off, a full quota): the game
    // plays on, and the page says once, quietly, that scores are not kept.
    $qvStore: {
        told: false,
        refused: function () {
            if (qvStore.told) return;
            qvStore.told = true;
            document.getElementById('notice').textContent =
                'このブラウザーでは成績を保存できません。ゲームはそのまま遊べます。';
        },
    },
    // The head of the stored record, as many bytes as `capacity`, into `buffer`: its length,
    // or -1 where there is none. Only the head is encoded, whatever the stored value's size.
    qv_page_read_record__deps: ['$qvText', '$qvStore'],
    qv_page_read_record: function (key, buffer, capacity) {
        var text;
        try {
            text = localStorage.getItem(qvText(key));
        } catch (e) {
            qvStore.refused();
            return -1;
        }
        if (text === null) return -1;
        var bytes = new TextEncoder().encode(text.slice(0, capacity)).subarray(0, capacity);
        HEAPU8.set(bytes, buffer);
        return bytes.length;
    },
    qv_page_save_record__deps: ['$qvText', '$qvStore'],
    qv_page_save_record: function (key, text) {
        try {
            localStorage.setItem(qvText(key), qvText(text));
            return 1;
        } catch (e) {
            qvStore.refused();
            return 0;
        }
    },
});
