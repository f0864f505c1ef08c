"""The browser edition in headless Chromium, against the site served on 127.0.0.1: played as a
player plays it, through real mouse and key events, reading the board from the page.
QUORVANE_SITE names the site folder; QUORVANE_SHOTS, if set, a folder for the screenshots."""
import os
import re
import time
import unittest
from pathlib import Path

import webpage
from pageplay import Player
from webpage import Browser, Server, complete, waits

# Deals pinned through the page's seed (?seed=N); the production page seeds from the clock.
SEED = 7
EMPTY_RECORD = "1\r\n" + "0\r\n" * 10 + "\r\n"


def setUpModule():
    global SERVER
    SERVER = Server(webpage.site_dir())


def tearDownModule():
    SERVER.stop()


class PageTest(unittest.TestCase):
    seed = SEED

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.b = self.browser
        self.first_run()
        self.p = Player(self.b)

    def first_run(self, kept=None):
        """The page opened with nothing stored for the site, or with `kept` stored. Set away from
        the game's page, which writes its record as it goes."""
        self.b.driver.get(SERVER.url + "404")
        self.b.js("localStorage.clear()")
        if kept is not None:
            self.b.js("localStorage.setItem('rok.ema', arguments[0])", kept)
        self.open()

    def open(self, seed=None):
        self.b.open(f"{SERVER.url}?seed={self.seed if seed is None else seed}")

    def tearDown(self):
        errors = self.b.console_errors()
        self.assertEqual([e for e in errors if "404" not in e["message"]], [])


class IdleBoardTest(PageTest):
    def test_the_idle_board_shows_fourteen_backs_and_takes_no_press(self):
        board = self.b.board()
        self.assertEqual(board["tiles"], ["裏"] * 14)
        self.assertEqual(board["enabled"], [False] * 14)
        self.assertEqual(board["label1"], "300")
        self.assertEqual(board["agari"], "スタート")
        self.assertFalse(board["nokoriShown"])
        self.assertFalse(board["retEnabled"])
        self.assertEqual(self.b.driver.title, "Quorvane")
        # Everything the page loaded came from the site itself.
        loaded = self.b.js("return performance.getEntriesByType('resource').map((e) => e.name)")
        self.assertTrue(any(u.endswith("/quorvane.wasm") for u in loaded), loaded)
        self.assertEqual([u for u in loaded if not u.startswith(SERVER.url)], [])
        self.b.press("Te5")
        self.assertEqual(self.b.board()["tiles"], ["裏"] * 14)

    def test_a_press_with_any_button_starts_a_game(self):
        for button in ("left", "right", "middle"):
            self.first_run()
            self.b.press("agari", button=button)
            board = self.b.wait(lambda: (lambda b: b if b["agari"] == "上がり" else None)(
                self.b.board()), f"a game started with the {button} button")
            self.assertEqual(board["nokori"], "1")
            self.assertTrue(board["retEnabled"])
            # A fresh record: the first deal shows circles, the held tiles sorted.
            self.assertTrue(all(n.endswith("筒") for n in board["tiles"]))
            held, _ = self.p.hand()
            self.assertEqual(held, sorted(held))

    def test_a_tile_press_discards_and_draws(self):
        self.p.start()
        held, drawn = self.p.hand()
        self.p.discard(0)
        held_after, _ = self.p.hand()
        self.assertEqual(held_after, held, "throwing the drawn tile away keeps the thirteen")
        self.assertEqual(self.b.board()["nokori"], "2")
        held, drawn = self.p.hand()
        self.p.discard(5)
        expected = sorted(held[:4] + held[5:] + [drawn])
        self.assertEqual(self.p.hand()[0], expected)
        self.assertEqual(self.b.board()["nokori"], "3")
        # A double click is two presses, two discards.
        self.b.press("Te0", clicks=1)
        self.b.press("Te0", clicks=2)
        self.b.wait(lambda: self.b.board()["nokori"] == "5", "two discards")


class EndingsTest(PageTest):
    def test_a_wrong_declaration_ends_the_game_with_the_waits(self):
        self.p.start()
        held, drawn = self.p.hand()
        while complete(held + [drawn]):
            self.p.discard(0)
            held, drawn = self.p.hand()
        self.p.declare()
        board = self.b.wait_dialog("GameOver")
        w = waits(held)
        self.assertEqual(board["message"],
                         "上がっていません。\n\n" + ("待ち：" + w if w else "ノーテンです。"))
        self.assertEqual(board["caption"], "　ゲームオーバー(0点)")
        self.assertEqual(board["beeps"], 1)
        # Placed at the fixed offset from the area's top-left corner.
        offset = self.b.js("const a = document.getElementById('area').getBoundingClientRect();"
                           "const d = document.getElementById('GameOver').getBoundingClientRect();"
                           "return [d.left - a.left, d.top - a.top];")
        self.assertEqual([round(v) for v in offset], [157, 117])
        # Esc closes nothing; the close box does, as OK would.
        self.b.key("Escape")
        self.b.key("Escape")
        time.sleep(0.1)
        self.assertEqual(self.b.board()["dialog"], "GameOver")
        # The press on agari that opened it left the focus on OK, so Enter and Space close it.
        self.assertEqual(self.b.js("return document.activeElement.className"), "ok")
        self.b.press_in_dialog("GameOver", ".closebox")
        self.b.wait_idle()
        self.assertEqual(self.b.board()["tiles"], ["裏"] * 14)
        self.assertEqual(self.b.stored_record(), "2\r\n" + "0\r\n" * 10 + "1\r\n")

    def test_a_discard_from_a_complete_hand_ends_the_game(self):
        self.p.start()
        while True:
            result = self.p.play_to_complete()
            if result is True:
                break
            self.assertEqual(result, "declared", "the pinned deal can be made complete")
        self.p.discard(0)
        board = self.b.wait_dialog("GameOver")
        self.assertTrue(board["message"].startswith("上がっています。\n\n"), board["message"])
        self.b.key("Enter")  # OK has the focus
        self.b.wait_idle()

    def test_a_discard_with_the_wall_used_up_ends_the_game(self):
        self.p.start()
        # Deals go on until one is never complete on its way through the wall.
        while True:
            held, drawn = self.p.hand()
            for _ in range(22):
                if complete(held + [drawn]):
                    break
                self.p.discard(0)
                held, drawn = self.p.hand()
            else:
                if not complete(held + [drawn]):
                    break
            self.p.declare()
        self.assertEqual(self.b.board()["nokori"], "23")
        self.b.press("Te4")
        board = self.b.wait_dialog("GameOver")
        self.assertEqual(board["message"], "\nツモがありません。")
        self.assertEqual(board["nokori"], "")
        self.assertFalse(board["shown"][4], "the pressed tile vanished")
        self.b.key(" ")
        self.b.wait_idle()
        board = self.b.board()
        self.assertEqual(board["tiles"], ["裏"] * 14)
        self.assertTrue(board["shown"][4])


class ClearTest(PageTest):
    def test_ten_won_hands_clear_the_game_and_the_record_keeps_its_score(self):
        self.p.start()
        wins = 0
        while self.b.board()["dialog"] is None:
            self.p.win_deal()
            wins += 1
            board = self.b.board()
            if board["dialog"] is None:
                self.assertEqual(board["agari"], "１２３４５６７８９"[wins - 1])
                self.assertEqual(board["nokori"], "1")
        board = self.b.wait_dialog("cle")
        self.assertEqual(board["agari"], "１０")
        score = int(board["label1"])
        self.assertEqual(board["caption"], f"クリアー({score}点)")
        self.assertIn(score, range(1, 301))
        self.assertEqual(self.b.stored_record().split("\r\n")[:3], ["2", str(score), "0"])
        # F5 and F6 under the clear's message: kept from the browser, and nothing else.
        self.b.js("window.stillHere = true; window.kept = [];"
                  "window.onkeydown = (e) => kept.push(e.defaultPrevented);")
        self.b.key("F5")
        self.b.key("F6")
        time.sleep(0.2)
        self.assertEqual(self.b.js("return window.kept"), [True, True])
        self.assertTrue(self.b.js("return window.stillHere === true"), "not reloaded")
        self.assertEqual(self.b.board()["dialog"], "cle")
        self.b.close_dialog_ok()
        self.b.wait_idle()
        # Kept across a reload: the score table shows it, newest first.
        self.open()
        self.b.key("F6")
        self.b.wait_dialog("score")
        values = self.b.js("return document.getElementById('scoreLabel2').textContent")
        self.assertEqual(values.split("\n"), [str(score)] + ["0"] * 9 + [str(score)])


class RecordTest(PageTest):
    def test_a_game_in_play_is_recorded_as_0_when_the_page_closes(self):
        self.p.start()
        self.p.discard(0)
        self.b.driver.get("about:blank")  # the page goes away: pagehide
        self.open()
        self.assertEqual(self.b.stored_record(), "2\r\n" + "0\r\n" * 10 + "1\r\n")

    def test_the_record_is_read_with_the_games_rules_for_damaged_values(self):
        # historyPos 0 becomes 1; an empty slot, text and a score above 300 count as 0; the
        # tile set 2 goes on to characters.
        self.first_run("0\r\n250\r\n\r\n300\r\nabc\r\n100\r\n301\r\n0\r\n0\r\n0\r\n0\r\n2\r\n")
        self.b.key("F6")
        self.b.wait_dialog("score")
        values = self.b.js("return document.getElementById('scoreLabel2').textContent")
        # Newest first from the slot before historyPos 1: slot 10, 9, ... 1.
        self.assertEqual(values.split("\n"), ["0"] * 4 + ["0", "100", "0", "300", "0", "250", "650"])
        self.b.press_in_dialog("score", ".closebox")
        self.b.wait(lambda: self.b.board()["dialog"] is None, "the table closed")
        self.p.start()
        self.assertTrue(all(n.endswith("萬") for n in self.b.board()["tiles"]))

    def test_ending_the_run_records_the_game_in_play_as_0_and_stops_the_board(self):
        self.p.start()
        self.b.key("x", code="KeyX", modifiers=2)
        self.b.wait(lambda: self.b.js("return document.getElementById('area').inert"), "the end")
        self.assertEqual(self.b.stored_record(), "2\r\n" + "0\r\n" * 10 + "1\r\n")
        # Leaving the ended page writes nothing more.
        self.b.driver.get("about:blank")
        self.open()
        self.assertEqual(self.b.stored_record(), "2\r\n" + "0\r\n" * 10 + "1\r\n")


class KeysTest(PageTest):
    def test_f5_and_f6_are_kept_from_the_browser(self):
        self.b.js("window.kept = []; addEventListener('keydown', (e) => kept.push(e.defaultPrevented));"
                  "window.stillHere = true;")
        self.b.key("F5")  # idle: the game does nothing, and the page is not reloaded
        self.assertTrue(self.b.js("return window.stillHere === true"))
        self.p.start()
        held = self.p.hand()
        self.p.discard(0)
        self.b.key("F5")
        self.b.wait(lambda: self.b.board()["nokori"] == "1", "the deal dealt again")
        self.assertEqual(self.p.hand(), held)
        self.b.key("F6")
        self.b.wait_dialog("score")
        self.assertEqual(self.b.js("return window.kept"), [True, True, True])
        self.assertTrue(self.b.js("return window.stillHere === true"))

    def test_the_keys_play_as_on_the_desktop(self):
        area_ring = lambda: self.b.js("return document.getElementById('area').classList.contains('keyfocus')")
        active = lambda: self.b.js("return document.activeElement.id")
        self.b.key(" ")  # Space on agari, which holds the focus: a game starts
        self.b.wait(lambda: self.b.board()["agari"] == "上がり", "a game")
        self.assertFalse(area_ring(), "no ring before a key moves the focus")
        held, drawn = self.p.hand()
        self.b.key("n")  # the drawn tile
        self.b.wait(lambda: self.b.board()["nokori"] == "2", "N discards the drawn tile")
        self.assertEqual(self.p.hand()[0], held)
        held, drawn = self.p.hand()
        self.b.key("c")  # the third held tile
        self.b.wait(lambda: self.b.board()["nokori"] == "3", "C discards the third tile")
        self.assertEqual(self.p.hand()[0], sorted(held[:2] + held[3:] + [drawn]))
        self.b.key("Tab")
        self.assertEqual(active(), "Te1")
        self.assertTrue(area_ring())
        self.b.key("ArrowRight")
        self.assertEqual(active(), "Te2")
        self.b.key("End")
        self.assertEqual(active(), "Te0")
        self.b.key("Home")
        self.assertEqual(active(), "Te1")
        self.b.key("ArrowLeft")
        self.assertEqual(active(), "Te1", "at the end of the row the focus stays")
        self.b.key("Tab", modifiers=8)
        self.assertEqual(active(), "agari")
        self.b.key("Tab")
        self.assertEqual(active(), "Te1", "the row takes the focus back where it left it")
        before = self.b.board()["nokori"]
        self.b.key("Enter")
        self.b.wait(lambda: self.b.board()["nokori"] != before, "Enter presses the tile")
        self.b.press("Te0")
        self.assertFalse(area_ring(), "a mouse press takes the ring away")
        # The menu's access keys: Alt+G opens ゲーム, S chooses 成績表.
        self.b.key("g", code="KeyG", modifiers=1)
        self.assertEqual(active(), "mnuRet")
        self.b.key("s")
        self.b.wait_dialog("score")

    def test_the_score_table_and_version_dialog_keep_the_clock_running(self):
        self.p.start()
        self.b.key("F6")
        self.b.wait_dialog("score")
        self.b.key("Enter")  # nothing closes the table but its close box
        self.b.wait(lambda: int(self.b.board()["label1"]) <= 298, "two ticks under the table")
        self.assertEqual(self.b.board()["dialog"], "score")
        self.b.press_in_dialog("score", ".closebox")
        self.b.wait(lambda: self.b.board()["dialog"] is None, "the table closed")
        self.b.key("a", code="KeyA", modifiers=1)  # Alt+A
        board = self.b.wait_dialog("rokver")
        self.assertEqual(board["caption"], "Quorvaneのバージョン情報")
        # The project's version, as the desktop's version dialog shows it.
        project = (webpage.ROOT / "CMakeLists.txt").read_text()
        version = re.search(r"^project\(Quorvane VERSION (\S+)", project, re.M).group(1)
        self.assertEqual(self.b.js("return document.getElementById('rokverLabel1').textContent"),
                         f"Quorvane  Version {version}")
        # Centred over the area.
        centres = self.b.js("const c = (r) => [r.left + r.width / 2, r.top + r.height / 2];"
                            "return [c(document.getElementById('area').getBoundingClientRect()),"
                            "c(document.getElementById('rokver').getBoundingClientRect())];")
        self.assertAlmostEqual(centres[0][0], centres[1][0], delta=1)
        self.assertAlmostEqual(centres[0][1], centres[1][1], delta=1)


class AccessibilityTest(PageTest):
    def names(self, role):
        tree = self.b.cdp("Accessibility.getFullAXTree")["nodes"]
        return [n.get("name", {}).get("value") for n in tree
                if not n.get("ignored") and n.get("role", {}).get("value") == role]

    def test_the_accessibility_tree_names_tiles_button_menu_and_dialogs(self):
        buttons = self.names("button")
        self.assertEqual(buttons.count("裏"), 14)
        self.assertIn("スタート", buttons)
        self.assertIn("得点", self.names("StaticText"))
        self.assertIn("300", self.names("StaticText"))
        self.assertEqual(sorted(self.names("menuitem")), sorted(["ゲーム(G)", "バージョン情報(A)"]))
        self.p.start()
        held, drawn = self.p.hand()
        buttons = self.names("button")
        expected = ["一二三四五六七八九"[v - 1] + "筒" for v in held + [drawn]]
        self.assertEqual([b for b in buttons if b and b.endswith("筒")], expected)
        self.assertIn("上がり", buttons)
        self.b.press("mnuGame")
        items = self.names("menuitem")
        self.assertIn("配牌に戻す(R)", items)
        self.assertIn("Quorvaneの終了(X)", items)
        self.b.press("mnuSco")
        self.b.wait_dialog("score")
        self.assertIn("成績表", self.names("dialog"))
        self.assertNotIn("上がり", self.names("button"), "the board is inert under the dialog")


class PicturesTest(PageTest):
    def check_tiles(self, ratio):
        shot_w, shot_h, pixels = webpage.read_png(self.b.screenshot())
        board = self.b.board()
        for slot, name in enumerate(board["tiles"]):
            left, top = self.b.js("const r = document.getElementById(arguments[0])"
                                  ".getBoundingClientRect(); return [r.left, r.top];", f"Te{slot}")
            w, h, art = webpage.read_bmp(webpage.tile_file(name, ratio))
            x0, y0 = round(left * ratio), round(top * ratio)
            shown = [row[x0:x0 + w] for row in pixels[y0:y0 + h]]
            self.assertEqual(shown, art, f"Te{slot} ({name}) at device scale {ratio}")

    def test_the_tiles_are_the_desktops_art_at_device_scale_1_and_2(self):
        shots = os.environ.get("QUORVANE_SHOTS")
        for ratio in (1, 2):
            self.b.cdp("Emulation.setDeviceMetricsOverride", width=640, height=360,
                       deviceScaleFactor=ratio, mobile=False)
            self.open()
            self.check_tiles(ratio)
            self.p.start()
            self.check_tiles(ratio)
            if shots:
                Path(shots, f"desktop-{ratio}x.png").write_bytes(self.b.screenshot())
        self.b.cdp("Emulation.clearDeviceMetricsOverride")

    def test_a_phone_screen_scales_the_whole_area_evenly(self):
        self.b.cdp("Emulation.setDeviceMetricsOverride", width=390, height=844,
                   deviceScaleFactor=3, mobile=True)
        self.b.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.open()
        # Played with a finger: a tap is a press.
        self.b.tap("agari")
        self.b.wait(lambda: self.b.board()["agari"] == "上がり", "a game started by a tap")
        self.b.tap("Te0")
        self.b.wait(lambda: self.b.board()["nokori"] == "2", "a tile discarded by a tap")
        rect = self.b.js("const r = document.getElementById('area').getBoundingClientRect();"
                         "return [r.left, r.top, r.width, r.height];")
        self.assertLessEqual(rect[0] + rect[2], 390)
        self.assertGreaterEqual(rect[0], 0)
        self.assertAlmostEqual(rect[2] / rect[3], 491 / 185, places=2)
        shots = os.environ.get("QUORVANE_SHOTS")
        if shots:
            Path(shots, "phone.png").write_bytes(self.b.screenshot())
        self.b.cdp("Emulation.setTouchEmulationEnabled", enabled=False)
        self.b.cdp("Emulation.clearDeviceMetricsOverride")


class StorageRefusedTest(unittest.TestCase):
    def test_the_game_plays_and_says_once_that_scores_are_not_kept(self):
        b = Browser(block_storage=True)
        try:
            b.open(f"{SERVER.url}?seed={SEED}")
            self.assertEqual(b.stored_record(), "refused")
            notice = b.board()["notice"]
            self.assertIn("保存できません", notice)
            p = Player(b)
            p.start()
            p.declare() if not complete(sum(p.hand()[:1], []) + [p.hand()[1]]) else p.discard(0)
            b.wait(lambda: b.board()["dialog"] == "GameOver", "the game over")
            b.close_dialog_ok()
            b.wait_idle()
            self.assertEqual(b.board()["notice"], notice, "said once")
            self.assertEqual(b.js("return document.querySelectorAll('#notice').length"), 1)
        finally:
            b.quit()


if __name__ == "__main__":
    unittest.main()
