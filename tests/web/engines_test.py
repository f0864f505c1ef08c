"""The page played in the engines of the browsers players hold besides Chromium: Gecko (Firefox
ESR, headless, over its own Marionette port) and WebKit (WebKitGTK's MiniBrowser under Xvfb,
over WebKitWebDriver). In each, one whole game from a fresh profile, played through real
pointer and key input (WebDriver actions): ten deals won to the cleared dialog, with F5 dealing
each deal again once its tiles are known. Then the record the page keeps in the browser's
storage is checked line by line, the page reloaded, and the record read back by the page (the
score table F6 opens shows it).

    engines_test.py FirefoxTest | WebKitTest   (QUORVANE_SITE names the built site folder)
"""
import glob
import inspect
import os
import shutil
import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

import webpage
from marionette import Firefox
from pageplay import Player
from webpage import Server

# The deal pinned through the page's seed, as in Chromium's tests: every deal of it can be won.
SEED = 7
# The W3C codes of the keys the game is played with.
KEYS = {"F5": "\ue035", "F6": "\ue036", "Enter": "\ue007", "Escape": "\ue00c", "Tab": "\ue004"}
# Where libwebkit2gtk-4.1-0 puts its MiniBrowser, under the architecture's library folder.
MINIBROWSER = (glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")
               or ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"])[0]


class W3CPage:
    """The player's hands over any driver that takes W3C actions: a mouse press and release at
    the centre of an element, a key going down and up."""

    def __init__(self, browser):
        self.browser = browser

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def press(self, element_id):
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
        self.browser.actions([{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [
                {"type": "pointerMove", "duration": 0, "origin": "viewport",
                 "x": int(x), "y": int(y)},
                {"type": "pointerDown", "button": 0},
                {"type": "pointerUp", "button": 0},
            ]}])

    def key(self, name):
        value = KEYS.get(name, name)
        self.browser.actions([{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}])


def command_of(pid):
    try:
        return Path(f"/proc/{pid}/comm").read_text().strip()
    except OSError:
        return None


def descendants(pid):
    """The processes under `pid` with their command names, read from /proc."""
    parents = {}
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                stat = (entry / "stat").read_text()
            except OSError:
                continue
            # The fields after the command's closing parenthesis: state, then the parent.
            parents.setdefault(int(stat.rsplit(")", 1)[1].split()[1]), []).append(int(entry.name))
    out, queue = [], [pid]
    while queue:
        children = parents.get(queue.pop(0), [])
        out += [(child, command_of(child)) for child in children]
        queue += children
    return out


class WebKit:
    """WebKitGTK's MiniBrowser on an Xvfb display of its own, driven by WebKitWebDriver through
    Selenium (the executable_path constructor of Debian 12's 4.8, the Service one of Debian
    13's 4.24)."""

    def __init__(self, size=(800, 700)):
        from selenium import webdriver
        self.xvfb = None
        self.driver = None
        self.service_pid = None
        self.orphans = []
        try:
            read, write = os.pipe()
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
            os.close(write)
            with os.fdopen(read) as f:
                display = f.readline().strip()
            if not display.isdigit():
                raise RuntimeError("Xvfb gave no display")
            # The driver and the browser it starts take the display from the environment.
            os.environ.update(DISPLAY=f":{display}", GDK_BACKEND="x11", NO_AT_BRIDGE="1")
            os.environ.pop("WAYLAND_DISPLAY", None)
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            options.add_argument(f"--geometry={size[0]}x{size[1]}")
            executable = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
            if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
                from selenium.webdriver.webkitgtk.service import Service
                self.driver = webdriver.WebKitGTK(options=options,
                                                  service=Service(executable_path=executable))
            else:
                self.driver = webdriver.WebKitGTK(executable_path=executable, options=options)
            self.service_pid = self.driver.service.process.pid
            self.driver.set_script_timeout(30)
        except BaseException:
            # A driver started with no session made is this process's child all the same.
            self.orphans = [(pid, command) for pid, command in descendants(os.getpid())
                            if command and command.startswith(("WebKit", "MiniBrowser"))]
            self.quit()
            raise

    def navigate(self, url):
        self.driver.get(url)

    def refresh(self):
        self.driver.refresh()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def actions(self, actions):
        from selenium.webdriver.remote.command import Command
        self.driver.execute(Command.W3C_ACTIONS, {"actions": actions})
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def quit(self):
        # The browser and its web and network processes are the driver's descendants: whatever
        # the driver leaves running when it stops is ended here (each checked by its name, so
        # that a number used again since is left alone).
        left = (descendants(self.service_pid) if self.service_pid else []) + self.orphans
        try:
            if self.driver is not None:
                self.driver.quit()
        except Exception:
            pass
        finally:
            if self.driver is not None and self.driver.service.process.poll() is None:
                self.driver.service.process.kill()
                self.driver.service.process.wait()
            for pid, command in left:
                if command is not None and command_of(pid) == command:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except (ProcessLookupError, PermissionError):
                        pass
            if self.xvfb is not None:
                try:
                    os.killpg(self.xvfb.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.xvfb.wait()


def setUpModule():
    global SERVER
    SERVER = Server(webpage.site_dir(), log=False)


def tearDownModule():
    SERVER.stop()


class EngineGame:
    """A whole game in one engine; the engine is the subclass's `start_browser`."""

    def setUp(self):
        self.browser = self.start_browser()
        self.addCleanup(self.browser.quit)
        self.page = W3CPage(self.browser)
        self.p = Player(self.page)

    def stored(self):
        return self.page.js("return localStorage.getItem('rok.ema')")

    def wait_ready(self):
        self.p.wait(lambda: self.page.js(
            "return document.getElementById('area')?.dataset.ready === '1'"), "the idle board")

    def test_a_whole_game_is_cleared_and_its_record_kept_across_a_reload(self):
        began = time.monotonic()
        self.browser.navigate(f"{SERVER.url}?seed={SEED}")
        self.wait_ready()
        self.assertIsNone(self.stored(), "a fresh profile keeps nothing for the site")
        board = self.p.board()
        self.assertEqual(board["tiles"], ["裏"] * 14)
        self.assertEqual(board["agari"], "スタート")

        self.assertEqual(self.p.clear(), 10)
        board = self.p.wait_dialog("cle")
        self.assertEqual(board["agari"], "１０")
        score = int(board["label1"])
        self.assertIn(score, range(1, 301))
        self.assertEqual(board["caption"], f"クリアー({score}点)")
        # Twelve lines, each ended by CR LF: the next slot, the ten scores from slot 1, the
        # tile set the next game deals.
        record = "2\r\n" + f"{score}\r\n" + "0\r\n" * 9 + "1\r\n"
        self.assertEqual(self.stored(), record)
        self.page.key("Enter")  # OK has the focus
        self.p.wait(lambda: (lambda b: b["dialog"] is None and b["agari"] == "スタート")(
            self.p.board()), "the idle board after the clear")
        played = time.monotonic() - began

        # The page reads the record back when it opens again: the score table, newest first
        # and the total last.
        self.browser.refresh()
        self.wait_ready()
        self.assertEqual(self.stored(), record)
        self.page.key("F6")
        self.p.wait_dialog("score")
        values = self.page.js("return document.getElementById('scoreLabel2').textContent")
        self.assertEqual(values.split("\n"), [str(score)] + ["0"] * 9 + [str(score)])
        print(f"\n{type(self).__name__}: cleared with {score} points, the game played in "
              f"{played:.1f} s, {time.monotonic() - began:.1f} s in all", file=sys.stderr)


class FirefoxTest(EngineGame, unittest.TestCase):
    def start_browser(self):
        return Firefox()


class WebKitTest(EngineGame, unittest.TestCase):
    def start_browser(self):
        return WebKit()


if __name__ == "__main__":
    unittest.main()
