#!/usr/bin/env python3
"""The browser edition at home on phones and across tabs, in headless Chromium: installable and
offline through its service worker, a new release taking over whole, taps as presses, one
game per record across tabs, and the record carried to the desktop game and back.

pwa_test.py SITE DESKTOP_GAME [unittest arguments]
"""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import webpage
from webpage import Server

ROOT = Path(__file__).resolve().parent.parent.parent
MAKE_SW = ROOT / "web" / "tools" / "make_sw.py"
SW_TEMPLATE = ROOT / "web" / "page" / "sw.js"
SITE = None
DESKTOP = None
NUMERALS = "一二三四五六七八九"


def record_text(values):
    """Twelve lines as the game writes them; None is an empty line."""
    return "".join(("" if v is None else str(v)) + "\r\n" for v in values)


class Browser(webpage.Browser):
    """The page's browser, with downloads going to `downloads`."""

    def __init__(self, size=(800, 700), flags=()):
        super().__init__(size=size, downloads=True, flags=flags)

    def wait_worker(self):
        """Until the site's service worker is installed and active."""
        self.wait(lambda: self.js("return navigator.serviceWorker.getRegistration()"
                                  ".then((r) => r?.active?.state === 'activated')"),
                  "the service worker")

    def choose_file(self, path):
        root = self.cdp("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.cdp("DOM.querySelector", nodeId=root, selector="#recordFile")["nodeId"]
        self.cdp("DOM.setFileInputFiles", nodeId=node, files=[str(path)])

    def start_game(self):
        self.press("agari")
        self.wait(lambda: self.board()["agari"] == "上がり", "a game in play")

    def phone(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=2, mobile=True)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def thirteen(board):
    """The values of the thirteen sorted tiles (slots 1..13) and the drawn one."""
    values = [NUMERALS.index(name[0]) + 1 for name in board["tiles"]]
    return values[1:], values[0]


def after_discard(hand, drawn, slot):
    """The thirteen a discard from `slot` leaves: the drawn tile takes the slot's place."""
    if slot == 0:
        return sorted(hand)
    return sorted(hand[:slot - 1] + [drawn] + hand[slot:])


def contains(bigger, smaller):
    rest = list(bigger)
    for v in smaller:
        if v not in rest:
            return False
        rest.remove(v)
    return True


def png_size(path):
    data = Path(path).read_bytes()
    return struct.unpack(">II", data[16:24])


class SiteCase(unittest.TestCase):
    """A copy of the site of its own, served, and one browser (started with `flags`)."""

    flags = ()

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="quorvane-site-"))
        self.site = self.scratch / "site"
        shutil.copytree(SITE, self.site)
        self.server = Server(self.site, log=False)
        self.browser = Browser(flags=self.flags)
        self.url = self.server.url + "?seed=7"

    def tearDown(self):
        self.browser.quit()
        self.server.stop()
        shutil.rmtree(self.scratch, ignore_errors=True)


class Installable(SiteCase):
    def test_manifest_and_icons_pass_the_installability_check(self):
        b = self.browser
        b.open(self.url)
        b.wait_worker()
        self.assertEqual(b.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = b.cdp("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        data = b.js("return fetch('manifest.webmanifest').then((r) => r.json())")
        self.assertEqual(data["display"], "standalone")
        self.assertEqual(data["theme_color"], "#008000")
        self.assertEqual(data["short_name"], "Quorvane")
        for icon in data["icons"]:
            width, height = png_size(self.site / icon["src"])
            self.assertEqual(f"{width}x{height}", icon["sizes"])
        self.assertEqual(sorted(i["sizes"] for i in data["icons"]), ["192x192", "512x512"])
        # The icons are the art generator's, as committed.
        for size in (192, 512):
            self.assertEqual((self.site / f"quorvane-{size}.png").read_bytes(),
                             (ROOT / "assets" / f"quorvane-{size}.png").read_bytes())


class Offline(SiteCase):
    def test_the_game_starts_and_plays_with_the_network_cut(self):
        b = self.browser
        b.open(self.url)
        b.wait_worker()
        # No server, no network: the reload comes from the worker's cache alone.
        self.server.stop()
        b.cdp("Network.enable")
        b.cdp("Network.emulateNetworkConditions", offline=True, latency=0,
              downloadThroughput=-1, uploadThroughput=-1)
        b.driver.refresh()
        b.wait(b.ready, "the idle board offline")
        self.assertEqual(b.board()["agari"], "スタート")
        self.assertTrue(b.js("return navigator.serviceWorker.controller !== null"))
        # Pictures and all: the tiles of a started game show their faces.
        loaded = b.js("return performance.getEntriesByType('resource').length")
        b.start_game()
        self.assertTrue(all(name and name != "裏" for name in b.board()["tiles"]))
        self.assertTrue(b.js("return [...document.images].every((i) => i.complete)"))
        b.press("Te4")
        b.wait(lambda: b.board()["nokori"] == "2", "the discard")
        # The page asks for nothing once it has loaded.
        time.sleep(1.2)
        self.assertEqual(b.js("return performance.getEntriesByType('resource').length"), loaded)

    def test_a_new_release_takes_over_whole_and_an_open_page_keeps_its_own(self):
        b = self.browser
        b.open(self.url)
        b.wait_worker()
        first = b.js("return caches.keys()")
        self.assertEqual(len(first), 1)
        b.driver.refresh()
        b.wait(b.ready, "the idle board under the worker")
        self.assertTrue(b.js("return navigator.serviceWorker.controller !== null"))

        # The second release changes the page and a module.
        index = (self.site / "index.html").read_text(encoding="utf-8")
        (self.site / "index.html").write_text(
            index.replace("<title>", '<meta name="release" content="2">\n<title>'),
            encoding="utf-8")
        with open(self.site / "keys.js", "a", encoding="utf-8") as f:
            f.write("\n// release 2\n")
        subprocess.run([sys.executable, str(MAKE_SW), str(SW_TEMPLATE), str(self.site)],
                       check=True)

        # A page opened while the first release is in use gets it whole, and keeps it while
        # the second is fetched and waits.
        b.driver.get("about:blank")
        time.sleep(0.5)
        b.open(self.url)
        b.wait(lambda: b.js("return navigator.serviceWorker.getRegistration()"
                            ".then((r) => r?.waiting !== null)"), "the second release waiting")
        self.assertIsNone(b.js("return document.querySelector('meta[name=release]')"))
        self.assertNotIn("release 2", b.js("return fetch('keys.js').then((r) => r.text())"))
        b.start_game()

        # Every page of the first release gone: the second is all there is.
        def second_release():
            b.driver.get("about:blank")
            time.sleep(0.3)
            b.open(self.url)
            return b.js("return document.querySelector('meta[name=release]') !== null")
        b.wait(second_release, "the second release", timeout=60)
        self.server.stop()
        self.assertIn("release 2", b.js("return fetch('keys.js').then((r) => r.text())"))
        self.assertEqual(len(b.js("return caches.keys()")), 1)
        self.assertNotEqual(b.js("return caches.keys()"), first)


class Touch(SiteCase):
    def test_taps_are_presses_and_a_quick_second_tap_is_the_double_click(self):
        b = self.browser
        b.phone(360, 740)
        b.open(self.url)
        b.tap("agari")
        b.wait(lambda: b.board()["agari"] == "上がり", "a game in play")
        hand, drawn = thirteen(b.board())

        b.tap("Te5")
        b.wait(lambda: b.board()["nokori"] == "2", "one discard")
        time.sleep(0.6)  # past the double-click time: one tap, one discard
        self.assertEqual(b.board()["nokori"], "2")
        once, next_drawn = thirteen(b.board())
        self.assertEqual(once, after_discard(hand, drawn, 5))
        drawn = next_drawn

        # Two quick taps on slot 3: the first discards its tile, the second the tile that then
        # lies in slot 3.
        b.tap("Te3")
        b.tap("Te3")
        b.wait(lambda: b.board()["nokori"] == "4", "two discards")
        time.sleep(0.6)
        self.assertEqual(b.board()["nokori"], "4")
        first = after_discard(once, drawn, 3)
        twice, _ = thirteen(b.board())
        self.assertTrue(contains(twice, first[:2] + first[3:]),
                        f"{once} + {drawn} -> {first} -> {twice}")
        # No zoom from the double tap.
        self.assertEqual(b.js("return visualViewport.scale"), 1)

    def test_long_presses_select_nothing_and_the_area_fills_the_width(self):
        b = self.browser
        for width, height in ((360, 740), (740, 360)):
            b.phone(width, height)
            b.open(self.url)
            # Neither text selection nor the browser's menu on a long press or a drag.
            styles = b.js("""return ['Te3', 'agari'].map((id) => {
                const el = document.getElementById(id);
                const s = getComputedStyle(el);
                const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
                el.dispatchEvent(menu);
                return [s.userSelect || s.webkitUserSelect, s.touchAction,
                        menu.defaultPrevented]; });""")
            for style in styles:
                self.assertEqual(style, ["none", "manipulation", True])
            area = b.js("const r = document.getElementById('area').getBoundingClientRect();"
                        "return [r.width, r.height];")
            carry = b.js("return document.getElementById('carry').getBoundingClientRect().top")
            # As wide as the screen allows, above the record bar.
            self.assertTrue(area[0] >= width - 16 or carry - area[1] <= 16 or
                            area[1] >= carry - 16, f"{width}x{height}: {area}, bar at {carry}")
            self.assertLessEqual(area[0], width)
            b.js("document.getSelection().selectAllChildren(document.getElementById('row'))")
            self.assertEqual(b.js("return document.getSelection().toString()"), "")


class TwoTabs(SiteCase):
    def test_a_second_window_hands_over_and_the_first_game_is_recorded(self):
        b = self.browser
        b.open(self.url)
        first = b.driver.current_window_handle
        b.start_game()
        self.assertIsNone(b.stored_record())

        b.driver.switch_to.new_window("window")
        b.driver.get(self.url)
        b.wait(lambda: b.js("return document.getElementById('takeOver') !== null"),
               "the notice")
        self.assertFalse(b.ready())
        self.assertIn("別のタブ", b.js("return document.getElementById('elsewhere').textContent"))
        # It shows no board of its own while it waits.
        self.assertEqual(b.js("return getComputedStyle(document.getElementById('area'))"
                              ".visibility"), "hidden")
        self.assertIsNone(b.stored_record())  # the first window played on, unsaved

        b.press("takeOver")
        b.wait(b.ready, "the second window's game")
        # The first window's game was recorded as a close records it: as 0, the ring moved on,
        # tile set 1 of its first deal.
        self.assertEqual(b.stored_record(), record_text([2] + [0] * 10 + [1]))
        self.assertEqual(b.board()["agari"], "スタート")

        b.driver.switch_to.window(first)
        self.assertTrue(b.js("return document.getElementById('area').classList.contains('ended')"))
        self.assertIsNotNone(b.js("return document.getElementById('again')"))

    def test_taking_over_under_an_ending_records_that_game_once(self):
        b = self.browser
        b.open(self.url)
        first = b.driver.current_window_handle
        b.start_game()
        b.press("agari")  # a wrong declaration: the game is over and recorded as 0
        b.wait(lambda: b.board()["dialog"] == "GameOver", "the game over")
        once = record_text([2] + [0] * 10 + [1])
        self.assertEqual(b.stored_record(), once)

        b.driver.switch_to.new_window("window")
        b.driver.get(self.url)
        b.wait(lambda: b.js("return document.getElementById('takeOver') !== null"),
               "the notice")
        b.press("takeOver")
        b.wait(b.ready, "the second window's game")
        self.assertEqual(b.stored_record(), once)
        b.driver.switch_to.window(first)
        self.assertIsNone(b.board()["dialog"])
        self.assertTrue(b.js("return document.getElementById('area').classList.contains('ended')"))
        time.sleep(0.3)
        self.assertEqual(b.stored_record(), once)

    def test_a_killed_tab_lets_go_by_itself(self):
        b = self.browser
        b.open(self.url)
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("window")
        second = b.driver.current_window_handle
        b.driver.get(self.url)
        b.wait(lambda: b.js("return document.getElementById('takeOver') !== null"),
               "the notice")
        b.driver.switch_to.window(first)
        try:
            b.cdp("Page.crash")
        except Exception:
            pass  # the crashed page does not answer
        b.driver.switch_to.window(second)
        b.wait(b.ready, "the second window's game after the first crashed")
        self.assertIsNone(b.js("return document.getElementById('elsewhere')"))


PLAIN_HOST = "quorvane.test"


class TwoTabsOverPlainHttp(SiteCase):
    """The site on a home server: plain HTTP under a name of its own is no secure context, so
    the browser gives it no Web Locks. One game per record holds there all the same."""

    flags = (f"--host-resolver-rules=MAP {PLAIN_HOST} 127.0.0.1",)

    def setUp(self):
        super().setUp()
        self.url = self.url.replace("127.0.0.1", PLAIN_HOST)

    def open_first(self):
        b = self.browser
        b.open(self.url)
        self.assertEqual(b.js("return [isSecureContext, 'locks' in navigator]"), [False, False])
        return b.driver.current_window_handle

    def open_second(self):
        b = self.browser
        b.driver.switch_to.new_window("window")
        b.driver.get(self.url)
        b.wait(lambda: b.js("return document.getElementById('takeOver') !== null"),
               "the notice")
        self.assertFalse(b.ready())
        self.assertIn("別のタブ", b.js("return document.getElementById('elsewhere').textContent"))
        return b.driver.current_window_handle

    def ended(self):
        return self.browser.js("return document.getElementById('area').classList"
                               ".contains('ended') && document.getElementById('again')"
                               "?.textContent === 'このタブで遊ぶ'")

    def test_a_second_window_waits_and_hands_over(self):
        b = self.browser
        first = self.open_first()
        b.start_game()
        self.open_second()
        time.sleep(1.5)  # past a heartbeat or two: the second still waits
        self.assertFalse(b.ready())
        self.assertIsNone(b.stored_record())

        b.press("takeOver")
        b.wait(b.ready, "the second window's game")
        self.assertEqual(b.stored_record(), record_text([2] + [0] * 10 + [1]))
        self.assertEqual(b.board()["agari"], "スタート")
        b.driver.switch_to.window(first)
        self.assertTrue(self.ended())

    def test_a_crashed_tab_lets_go_within_seconds(self):
        b = self.browser
        first = self.open_first()
        second = self.open_second()
        b.driver.switch_to.window(first)
        try:
            b.cdp("Page.crash")
        except Exception:
            pass  # the crashed page does not answer
        crashed = time.monotonic()
        b.driver.switch_to.window(second)
        b.wait(b.ready, "the second window's game after the first crashed", timeout=20)
        freed = time.monotonic() - crashed
        print(f"\n  the crashed tab's claim freed in {freed:.1f} s", file=sys.stderr)
        self.assertLess(freed, 8)
        self.assertIsNone(b.js("return document.getElementById('elsewhere')"))

    def test_a_closed_tab_lets_go_at_once(self):
        b = self.browser
        first = self.open_first()
        second = self.open_second()
        b.driver.switch_to.window(first)
        b.driver.close()
        closed = time.monotonic()
        b.driver.switch_to.window(second)
        # Sooner than a note left behind grows stale (three seconds, then a question).
        b.wait(lambda: b.js("return document.getElementById('elsewhere') === null"),
               "the notice gone after the first window closed", timeout=20)
        self.assertLess(time.monotonic() - closed, 2)
        b.wait(b.ready, "the second window's game")

    def test_a_playing_tab_whose_timers_are_held_keeps_the_game(self):
        b = self.browser
        first = self.open_first()
        b.start_game()
        second = self.open_second()
        # Its timers held, as a browser slows a tab long in the background to one wake-up a
        # minute: its note grows stale, but it answers the waiting window's question.
        b.driver.switch_to.window(first)
        b.cdp("Page.setWebLifecycleState", state="frozen")
        b.driver.switch_to.window(second)
        time.sleep(6)
        self.assertFalse(b.ready())
        self.assertIsNotNone(b.js("return document.getElementById('takeOver')"))
        b.driver.switch_to.window(first)
        b.cdp("Page.setWebLifecycleState", state="active")
        time.sleep(1.5)
        self.assertFalse(self.ended())
        self.assertEqual(b.board()["agari"], "上がり")

    def test_a_tab_that_stood_still_comes_back_to_a_taken_claim_and_hands_over(self):
        b = self.browser
        first = self.open_first()
        b.start_game()
        second = self.open_second()
        # The first page stands still for a while, neither its timers nor its messages run, as
        # in a tab the browser froze in the background. The waiting window hears no answer,
        # and takes the claim.
        b.driver.switch_to.window(first)
        b.js("setTimeout(() => { const end = Date.now() + 9000; while (Date.now() < end); })")
        b.driver.switch_to.window(second)
        b.wait(b.ready, "the second window's game while the first stands still", timeout=8)
        b.start_game()

        b.driver.switch_to.window(first)
        b.wait(self.ended, "the first window's run ended")
        self.assertEqual(b.board()["agari"], "上がり")  # left as it was, greyed out
        self.assertTrue(b.js("return document.getElementById('area').inert"))
        # Its game in play recorded as 0.
        self.assertEqual(b.stored_record(), record_text([2] + [0] * 10 + [1]))
        b.driver.switch_to.window(second)
        self.assertEqual(b.board()["agari"], "上がり")  # the second plays on

class RecordFile(SiteCase):
    def test_round_trip_through_the_desktop_game(self):
        b = self.browser
        b.open(self.url)
        loaded = record_text([4, 120, 45, 300, 0, 77, 0, 0, 10, 0, 5, 2])
        path = self.scratch / "in" / "rok.ema"
        path.parent.mkdir()
        path.write_bytes(loaded.encode())
        before = b.board()["label3"]
        b.choose_file(path)
        b.wait(lambda: b.stored_record() == loaded, "the loaded record")
        self.assertNotEqual(b.board()["label3"], before)
        rank = b.board()["label3"]

        b.press("saveRecord")
        saved = b.downloads / "rok.ema"
        b.wait(saved.exists, "the saved file")
        self.assertEqual(saved.read_bytes(), loaded.encode())

        # The desktop game reads it at startup and writes it back when it closes.
        desk = self.scratch / "desk"
        desk.mkdir()
        shutil.copy(saved, desk / "rok.ema")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(desk))
        os.chmod(desk, 0o700)
        game = subprocess.Popen([DESKTOP], cwd=desk, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(3)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=20), 0)
        back = (desk / "rok.ema").read_bytes()
        self.assertEqual(back, loaded.encode())

        # And back into a fresh browser: the same record, the same rank.
        b.quit()
        self.browser = b = Browser()
        b.open(self.url)
        b.choose_file(desk / "rok.ema")
        b.wait(lambda: b.stored_record() == back.decode(), "the desktop's record")
        self.assertEqual(b.board()["label3"], rank)

    def test_a_record_loaded_in_play_waits_for_the_idle_board(self):
        b = self.browser
        b.open(self.url)
        b.start_game()
        loaded = record_text([3, 200, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0])
        path = self.scratch / "rok.ema"
        path.write_bytes(loaded.encode())
        rank = b.board()["label3"]
        b.choose_file(path)
        b.wait(lambda: "終わると" in b.board()["status"], "the word that it waits")
        time.sleep(0.5)
        self.assertEqual(b.board()["agari"], "上がり")
        self.assertEqual(b.board()["label3"], rank)
        self.assertNotEqual(b.stored_record(), loaded)
        # A wrong declaration ends the game; its dialog closed, the idle board takes the record.
        b.press("agari")
        b.wait(lambda: b.board()["dialog"] == "GameOver", "the game over")
        self.assertNotEqual(b.stored_record(), loaded)
        b.js("document.querySelector('#GameOver .ok').click()")
        b.wait(lambda: b.stored_record() == loaded, "the loaded record at the idle board")
        self.assertNotEqual(b.board()["label3"], rank)

    def test_a_file_is_read_as_the_game_reads_its_record(self):
        b = self.browser
        b.open(self.url)
        empty = [None] * 12
        cases = {
            "commas split items": ("3,120,45\r\n7\r\n", [3, 120, 45, 7] + empty[4:]),
            "text reads as empty": ("5\r\nabc\r\n7\r\n", [5, None, 7] + empty[3:]),
            "LF line ends": ("2\n10\n20\n", [2, 10, 20] + empty[3:]),
            "a long tail after the twelfth": (
                record_text(list(range(1, 12)) + [1]) + "9\r\n" * 20000,
                list(range(1, 12)) + [1]),
        }
        for name, (content, values) in cases.items():
            with self.subTest(name):
                path = self.scratch / f"{name.replace(' ', '_')}.ema"
                path.write_bytes(content.encode())
                b.choose_file(path)
                b.wait(lambda: b.stored_record() == record_text(values), f"the record of {name}")
                self.assertFalse(b.board()["refused"])

    def test_a_file_that_is_no_record_is_refused_and_the_record_kept(self):
        b = self.browser
        b.open(self.url)
        kept = record_text([2, 150] + [0] * 9 + [0])
        path = self.scratch / "good.ema"
        path.write_bytes(kept.encode())
        b.choose_file(path)
        b.wait(lambda: b.stored_record() == kept, "the first record")
        rank = b.board()["label3"]
        max_bytes = 64 * 1024
        cases = {
            "too long": ("1\r\n" * (max_bytes // 3 + 1)).encode(),
            "not text": bytes([0, 1, 2, 3, 0xFF, 0xFE, 13, 10] * 8),
            "not utf-8": b"\x83\x5e\x83\x43\x83\x8b\r\n",
            "no numbers": "名人\r\nabc\r\n\r\n-\r\n".encode(),
            "empty": b"",
        }
        for name, content in cases.items():
            with self.subTest(name):
                bad = self.scratch / f"{name.replace(' ', '_')}.ema"
                bad.write_bytes(content)
                b.js("document.getElementById('carryStatus').textContent = ''")
                b.choose_file(bad)
                b.wait(lambda: b.board()["status"], "the answer")
                self.assertTrue(b.board()["refused"], b.board()["status"])
                self.assertIn("記録はそのまま", b.board()["status"])
                time.sleep(0.3)
                self.assertEqual(b.stored_record(), kept)
                self.assertEqual(b.board()["label3"], rank)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: pwa_test.py SITE DESKTOP_GAME [unittest arguments]")
    SITE, DESKTOP = Path(sys.argv[1]), sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
