"""The browser edition as players on phones and ordinary browsers meet it, in headless Chromium
through real input: taps on controls that take none, a page frozen in the background, stored
values of any size and content, held keys, the focus around the dialogs, and the phone's
screen. QUORVANE_SITE names the site folder."""
import json
import time
import unittest

import webpage
from page_test import SEED, Player
from webpage import Browser, Server, complete

PHONE = dict(width=390, height=844, deviceScaleFactor=3, mobile=True)
PHONE_TURNED = dict(width=844, height=390, deviceScaleFactor=3, mobile=True)


def setUpModule():
    global SERVER
    SERVER = Server(webpage.site_dir(), log=False)


def tearDownModule():
    SERVER.stop()


class DevicesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.b = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()

    def setUp(self):
        self.p = Player(self.b)
        self.phone(False)

    def tearDown(self):
        self.phone(False)

    def phone(self, on, metrics=PHONE):
        if on:
            self.b.cdp("Emulation.setDeviceMetricsOverride", **metrics)
        else:
            self.b.cdp("Emulation.clearDeviceMetricsOverride")
        self.b.cdp("Emulation.setTouchEmulationEnabled", enabled=on, maxTouchPoints=5)

    def first_run(self, kept=None):
        self.b.driver.get(SERVER.url + "404")
        self.b.js("localStorage.clear()")
        if kept is not None:
            self.b.js("localStorage.setItem('rok.ema', arguments[0])", kept)
        self.b.open(f"{SERVER.url}?seed={SEED}")

    def score_values(self):
        self.b.key("F6")
        self.b.wait_dialog("score")
        values = self.b.js("return document.getElementById('scoreLabel2').textContent")
        self.b.press_in_dialog("score", ".closebox")
        self.b.wait(lambda: self.b.board()["dialog"] is None, "the table closed")
        return values.split("\n")

    def lose(self):
        """Ends the game in play with a game over and leaves its dialog open."""
        held, drawn = self.p.hand()
        if complete(held + [drawn]):
            self.b.press("Te0")
        else:
            self.b.press("agari")
        self.b.wait_dialog("GameOver")

    def active(self):
        return self.b.js("return document.activeElement.id")


class FaceDownTapsTest(DevicesTest):
    def tap_every_tile(self, rounds):
        for _ in range(rounds):
            for slot in range(14):
                self.b.tap(f"Te{slot}")

    def test_taps_on_face_down_tiles_and_under_a_dialog_change_nothing(self):
        self.phone(True)
        for state in ("fresh board", "under the game over", "after the game over"):
            with self.subTest(state):
                self.first_run()
                if state != "fresh board":
                    self.b.tap("agari")
                    self.b.wait(lambda: self.b.board()["agari"] == "上がり", "a game")
                    self.lose()
                    if state == "after the game over":
                        self.b.close_dialog_ok()
                        self.b.wait_idle()
                before = self.b.board()
                record = self.b.stored_record()
                self.tap_every_tile(3)
                time.sleep(0.3)
                after = self.b.board()
                self.assertEqual(after["tiles"], before["tiles"], "the backs stay backs")
                self.assertEqual(after["dialog"], before["dialog"])
                self.assertEqual(after["nokori"], before["nokori"])
                self.assertEqual(after["beeps"], before["beeps"], "no second ending")
                self.assertEqual(self.b.stored_record(), record, "nothing recorded")


class FrozenPageTest(DevicesTest):
    def test_the_clock_counts_the_seconds_a_frozen_page_missed(self):
        self.first_run()
        # Taken before the press: the game's clock starts no earlier than this.
        started = time.monotonic()
        self.p.start()
        self.b.cdp("Page.setWebLifecycleState", state="frozen")
        time.sleep(6)
        self.b.cdp("Page.setWebLifecycleState", state="active")
        left = int(self.b.wait(lambda: (lambda v: v if int(v) <= 294 else None)(
            self.b.board()["label1"]), "the ticks caught up", timeout=3))
        passed = time.monotonic() - started
        # Never ahead of the time that passed, and never more than a tick behind it.
        self.assertGreaterEqual(left, 300 - int(passed))
        self.assertLessEqual(left, 300 - int(passed) + 1)


class StoredValueTest(DevicesTest):
    def test_a_stored_value_of_any_size_or_content_is_read_as_a_record_file(self):
        cases = [
            # A NUL is one more byte that is no number: the values after it are read and kept.
            ("a NUL", "3\r\n100\r\n\0\r\n0\r\n200\r\n" + "0\r\n" * 6 + "1\r\n",
             ["0", "100"] + ["0"] * 6 + ["200", "0", "300"],
             "4\r\n100\r\n0\r\n0\r\n200\r\n" + "0\r\n" * 6 + "2\r\n"),
            # Megabytes: read as far as the reader reads, the value cut there dropped.
            ("3 MB", "2\r\n120\r\n" + "9" * (3 << 20),
             ["120"] + ["0"] * 9 + ["120"],
             "3\r\n120\r\n" + "0\r\n" * 9 + "1\r\n"),
        ]
        for name, kept, values, after_a_game in cases:
            with self.subTest(name):
                self.first_run(kept)
                self.assertIsNotNone(self.b.js("return document.getElementById('saveRecord')"),
                                     "the record bar is there to mend it")
                self.assertEqual(self.score_values(), values)
                self.p.start()
                self.lose()
                self.assertEqual(self.b.stored_record(), after_a_game)
                self.assertEqual([e for e in self.b.console_errors() if "404" not in e["message"]], [])


class HeldKeysTest(DevicesTest):
    def test_a_held_key_acts_once(self):
        self.first_run()
        self.p.start()
        # Held Enter on 上がり with a hand that is not complete: the game over, and it stays.
        held, drawn = self.p.hand()
        if complete(held + [drawn]):
            self.p.discard(1)
        self.b.js("document.getElementById('agari').focus()")
        self.b.key("Enter")
        for _ in range(4):
            self.b.key("Enter", repeat=True)
        self.b.wait_dialog("GameOver")
        time.sleep(0.2)
        self.assertEqual(self.b.board()["dialog"], "GameOver", "the message stays open")
        self.b.close_dialog_ok()
        self.b.wait_idle()
        # Held F5: one deal again, however long it is held.
        self.p.start()
        self.p.discard(0)
        self.b.js("window.deals = 0; new MutationObserver(() => ++window.deals)"
                  ".observe(document.getElementById('nokori'), {childList: true, characterData: true,"
                  " subtree: true});")
        self.b.js("window.stillHere = true")
        self.b.key("F5")
        for _ in range(4):
            self.b.key("F5", repeat=True)
        self.b.wait(lambda: self.b.board()["nokori"] == "1", "the deal dealt again")
        time.sleep(0.2)
        self.assertEqual(self.b.js("return window.deals"), 1)
        self.assertTrue(self.b.js("return window.stillHere === true"), "never reloaded")

    def test_f5_and_f6_under_each_dialog_do_nothing_and_never_reload(self):
        self.first_run()
        self.b.js("window.stillHere = true")
        opens = {
            "score": lambda: self.b.key("F6"),
            "rokver": lambda: self.b.key("a", code="KeyA", modifiers=1),
            "GameOver": self.lose,
        }
        self.p.start()
        for dialog, open_it in opens.items():
            with self.subTest(dialog):
                open_it()
                self.b.wait_dialog(dialog)
                before = self.b.board()
                self.b.js("window.kept = []; window.onkeydown = (e) => kept.push(e.defaultPrevented);")
                self.b.key("F5")
                self.b.key("F6")
                time.sleep(0.2)
                after = self.b.board()
                self.assertEqual(self.b.js("return window.kept"), [True, True])
                self.assertTrue(self.b.js("return window.stillHere === true"), "not reloaded")
                self.assertEqual(after["dialog"], dialog)
                self.assertEqual(after["nokori"], before["nokori"])
                self.assertEqual(after["tiles"], before["tiles"])
                if dialog == "GameOver":
                    self.b.close_dialog_ok()
                else:
                    self.b.press_in_dialog(dialog, ".closebox")
                self.b.wait(lambda: self.b.board()["dialog"] is None, "closed")


class DialogFocusTest(DevicesTest):
    def test_the_focus_returns_where_it_was_and_messages_are_described(self):
        self.first_run()
        self.p.start()
        self.b.key("Tab")
        self.b.key("ArrowRight")
        self.assertEqual(self.active(), "Te2")
        self.b.key("F6")
        self.b.wait_dialog("score")
        self.b.press_in_dialog("score", ".closebox")
        self.b.wait(lambda: self.b.board()["dialog"] is None, "the table closed")
        self.assertEqual(self.active(), "Te2", "back on the tile")
        self.b.key("Tab")
        self.assertEqual(self.active(), "agari")
        self.lose()
        described = [n for n in self.b.cdp("Accessibility.getFullAXTree")["nodes"]
                     if n.get("role", {}).get("value") == "dialog" and not n.get("ignored")]
        self.assertEqual([n.get("description", {}).get("value") for n in described],
                         [" ".join(self.b.board()["message"].split())])
        self.b.key("Enter")
        self.b.wait_idle()
        self.assertEqual(self.active(), "agari", "back on the button")

    def test_alt_r_reaches_the_record_bar_and_shift_tab_comes_back(self):
        self.first_run()
        self.b.key("r", code="KeyR", modifiers=1)
        self.assertEqual(self.active(), "saveRecord")
        self.b.key("Tab")
        self.assertEqual(self.active(), "loadRecord")
        self.b.key("Tab", modifiers=8)
        self.b.key("Tab", modifiers=8)
        self.assertEqual(self.active(), "agari")
        self.b.key(" ")
        self.b.wait(lambda: self.b.board()["agari"] == "上がり", "the game's keys as they were")


class PhoneScreenTest(DevicesTest):
    def test_no_context_menu_and_a_line_to_turn_an_upright_phone(self):
        self.phone(True)
        self.first_run()
        shown = lambda: self.b.js(
            "const t = document.getElementById('turn'); const r = t.getBoundingClientRect();"
            "const a = document.getElementById('area').getBoundingClientRect();"
            "return getComputedStyle(t).display !== 'none' && r.top >= a.bottom &&"
            " r.bottom <= innerHeight ? t.textContent : null")
        self.assertIn("横向き", shown() or "")
        self.phone(True, PHONE_TURNED)
        self.b.wait(lambda: shown() is None, "the line gone once the phone is turned")
        # A right click or a long press over the board and over a dialog opens no menu.
        self.p.start()
        self.lose()
        self.b.js("window.menus = []; addEventListener('contextmenu', (e) => menus.push(e.defaultPrevented));")
        for target in ("Te3", "GameOverLabel1"):
            x, y = self.b.centre(target)
            for kind in ("mousePressed", "mouseReleased"):
                self.b.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="right",
                           clickCount=1)
        self.assertEqual(self.b.js("return window.menus"), [True, True])
        manifest = json.loads(self.b.js(
            "return await (await fetch('manifest.webmanifest')).text()"))
        self.assertEqual(manifest["orientation"], "landscape")


if __name__ == "__main__":
    unittest.main()
