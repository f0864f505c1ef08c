"""Drives the browser edition in headless Chromium as a player does: the site served on
127.0.0.1, real mouse and key events through the DevTools protocol, the board read back from
the page (the tiles by their names, the labels by their texts)."""
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# The board as the page shows it and the hands: shared with the tests in other engines, and
# used from here by the tests that import them from this module.
from pageplay import (BOARD_SCRIPT, NUMERALS, SUITS, complete, complete_hands,  # noqa: F401
                      melds, plan, suit_of, value_of, wait_for, waits)

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SERVE = ROOT / "web" / "serve.py"
SUIT_FILES = ("mai", "pai", "sai")


def site_dir():
    site = os.environ.get("QUORVANE_SITE")
    if not site:
        sys.exit("QUORVANE_SITE names the built site folder")
    return Path(site)


class Server:
    """serve.py on a free port of 127.0.0.1; `log` False keeps its request log out of the
    test's output."""

    def __init__(self, site, log=True):
        self.proc = subprocess.Popen([sys.executable, str(SERVE), str(site), "0"],
                                     stdout=subprocess.PIPE,
                                     stderr=None if log else subprocess.DEVNULL, text=True)
        self.url = self.proc.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            self.stop()
            raise RuntimeError("the server did not start")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=10)
        self.proc.stdout.close()


class Browser:
    """One headless Chromium with a fresh profile. `block_storage` refuses the site its
    storage, as a browser does with cookies and site data switched off; with `downloads`,
    files the page saves go to the folder `self.downloads`; `flags` are Chromium's own, added
    to the usual ones (e.g. a host name mapped to this machine)."""

    def __init__(self, block_storage=False, size=(800, 700), downloads=False, flags=()):
        self.profile = tempfile.mkdtemp(prefix="quorvane-chromium-")
        self.downloads = Path(self.profile) / "downloads"
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--hide-scrollbars", "--mute-audio",
                     "--force-color-profile=srgb", f"--window-size={size[0]},{size[1]}",
                     f"--user-data-dir={self.profile}", *flags):
            options.add_argument(flag)
        prefs = {}
        if block_storage:
            prefs["profile.default_content_setting_values.cookies"] = 2
        if downloads:
            self.downloads.mkdir()
            prefs.update({"download.default_directory": str(self.downloads),
                          "download.prompt_for_download": False})
        if prefs:
            options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.driver.set_script_timeout(30)
        if downloads:
            try:  # the preference is enough on some releases, the protocol needed on others
                self.cdp("Browser.setDownloadBehavior", behavior="allow",
                         downloadPath=str(self.downloads))
            except Exception:
                pass

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- the page ----------------------------------------------------------------------
    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def ready(self):
        return self.js("return document.getElementById('area')?.dataset.ready") == "1"

    def open(self, url):
        self.driver.get(url)
        self.wait(self.ready, "the idle board")

    def wait(self, condition, what, timeout=30.0):
        return wait_for(condition, what, timeout)

    def console_errors(self):
        return [e for e in self.driver.get_log("browser") if e.get("level") == "SEVERE"]

    # --- input ---------------------------------------------------------------------------
    def centre(self, element_id):
        r = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
        return r[0], r[1]

    def press(self, element_id, button="left", clicks=1):
        """A press and release of a mouse button over the element."""
        x, y = self.centre(element_id)
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                     clickCount=clicks)

    def tap(self, element_id):
        """A finger's touch and lift on the element."""
        x, y = self.centre(element_id)
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code=None, vk=None, modifiers=0, repeat=False):
        """A key going down and up. `modifiers`: 1 Alt, 2 Ctrl, 4 Meta, 8 Shift."""
        if vk is None:
            vk = {"Enter": 13, " ": 32, "Tab": 9, "Escape": 27, "ArrowLeft": 37,
                  "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40, "Home": 36, "End": 35,
                  "F5": 116, "F6": 117}.get(key, ord(key.upper()) if len(key) == 1 else 0)
        if code is None:
            code = {" ": "Space"}.get(key, f"Key{key.upper()}" if len(key) == 1 else key)
        text = key if len(key) == 1 and not modifiers & 7 else ""
        text = "\r" if key == "Enter" else text
        self.cdp("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key,
                 code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk,
                 modifiers=modifiers, text=text, unmodifiedText=text, autoRepeat=repeat)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                 windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, modifiers=modifiers)

    # --- reading the board ---------------------------------------------------------------
    def board(self):
        return self.js(BOARD_SCRIPT)

    def stored_record(self):
        return self.js("try { return localStorage.getItem('rok.ema'); } catch (e) { return 'refused'; }")

    def wait_idle(self):
        self.wait(lambda: self.board()["agari"] == "スタート" and self.board()["dialog"] is None,
                  "the idle board")

    def wait_dialog(self, dialog_id):
        return self.wait(lambda: (lambda b: b if b["dialog"] == dialog_id else None)(self.board()),
                         f"the dialog {dialog_id}")

    def close_dialog_ok(self):
        dialog = self.board()["dialog"]
        self.press_in_dialog(dialog, ".ok")

    def press_in_dialog(self, dialog_id, selector):
        x, y = self.js("const r = document.querySelector(`#${arguments[0]} ${arguments[1]}`)"
                       ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
                       dialog_id, selector)
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def screenshot(self):
        data = self.cdp("Page.captureScreenshot", format="png")["data"]
        return base64.b64decode(data)


# --- pictures ------------------------------------------------------------------------------
def read_bmp(path):
    data = Path(path).read_bytes()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        line = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append([tuple(line[3 * x:3 * x + 3][::-1]) for x in range(width)])
    rows.reverse()
    return width, height, rows


def read_png(data):
    """Width, height and rows of RGB tuples of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack_from(">IIBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert depth == 8 and colour in (2, 6), (depth, colour)
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[bpp * x:bpp * x + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def tile_file(name, ratio):
    base = "paiura" if name == "裏" else f"{SUIT_FILES[suit_of(name)]}{value_of(name)}"
    return ROOT / "assets" / f"{base}{'@2x' if ratio == 2 else ''}.bmp"
