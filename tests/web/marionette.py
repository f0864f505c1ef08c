"""Firefox ESR driven through Marionette, the remote protocol built into Firefox (Debian has no
geckodriver): each message is its length in bytes, a colon and a JSON text; a command is
[0, id, name, params] and its answer [1, id, error, result]. Standard library only."""
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
from pathlib import Path

# A quiet profile: no first-run pages, no update or telemetry traffic, no checks of the network
# or of other sites; Marionette on a port of the system's choosing (written to
# MarionetteActivePort in the profile), so that runs side by side never meet.
PREFS = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "about:blank",
    "startup.homepage_welcome_url.additional": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "browser.newtabpage.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.tabs.warnOnClose": False,
    "remote.prefs.recommended": True,
    "services.settings.server": "http://127.0.0.1:9/",
    "dom.disable_beforeunload": True,
}
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


class MarionetteError(RuntimeError):
    pass


class Firefox:
    """One headless Firefox ESR with a fresh profile in a process group of its own, and its
    Marionette session."""

    def __init__(self, size=(800, 700), timeout=60.0):
        self.profile = tempfile.mkdtemp(prefix="quorvane-firefox-")
        self.proc = None
        self.sock = None
        self.next_id = 0
        try:
            lines = [f'user_pref("{k}", {json.dumps(v)});' for k, v in PREFS.items()]
            Path(self.profile, "user.js").write_text("\n".join(lines) + "\n")
            binary = (shutil.which("firefox-esr") or shutil.which("firefox")
                      or "/usr/bin/firefox-esr")
            env = dict(os.environ, MOZ_HEADLESS="1", MOZ_CRASHREPORTER_DISABLE="1",
                       MOZ_HEADLESS_WIDTH=str(size[0]), MOZ_HEADLESS_HEIGHT=str(size[1]))
            self.proc = subprocess.Popen(
                [binary, "--headless", "--marionette", "--no-remote", "--profile", self.profile,
                 "about:blank"],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                env=env, start_new_session=True)
            self.connect(timeout)
            self.command("WebDriver:NewSession",
                         {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": False,
                                                           "pageLoadStrategy": "normal"}}})
            self.command("WebDriver:SetTimeouts", {"script": 30000, "pageLoad": 60000})
        except BaseException:
            self.quit()
            raise

    def connect(self, timeout):
        active = Path(self.profile, "MarionetteActivePort")
        end = time.monotonic() + timeout
        while True:
            if self.proc.poll() is not None:
                raise MarionetteError(f"Firefox ended at start with status {self.proc.returncode}")
            if active.exists():
                text = active.read_text().strip()
                if text.isdigit():
                    try:
                        self.sock = socket.create_connection(("127.0.0.1", int(text)), timeout=5)
                        break
                    except OSError:
                        pass
            if time.monotonic() > end:
                raise MarionetteError("Marionette did not start listening")
            time.sleep(0.1)
        self.sock.settimeout(120)
        self.buffer = b""
        hello = self.receive()
        if hello.get("marionetteProtocol", 0) < 3:
            raise MarionetteError(f"an unknown Marionette: {hello}")

    # --- the wire ------------------------------------------------------------------------
    def receive(self):
        while b":" not in self.buffer:
            self.read_more()
        length, _, rest = self.buffer.partition(b":")
        size = int(length)
        self.buffer = rest
        while len(self.buffer) < size:
            self.read_more()
        body, self.buffer = self.buffer[:size], self.buffer[size:]
        return json.loads(body.decode("utf-8"))

    def read_more(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            raise MarionetteError("Marionette closed the connection")
        self.buffer += chunk

    def command(self, name, params=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, params or {}]).encode("utf-8")
        self.sock.sendall(str(len(body)).encode() + b":" + body)
        while True:
            reply = self.receive()
            if isinstance(reply, list) and len(reply) == 4 and reply[0] == 1 \
                    and reply[1] == self.next_id:
                break
        _, _, error, result = reply
        if error:
            raise MarionetteError(f"{name}: {error.get('error')}: {error.get('message')}")
        return result

    # --- what the tests ask of a browser -------------------------------------------------
    def navigate(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def refresh(self):
        self.command("WebDriver:Refresh")

    def js(self, script, *args):
        result = self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})
        return result.get("value") if isinstance(result, dict) else result

    def actions(self, actions):
        self.command("WebDriver:PerformActions", {"actions": actions})
        self.command("WebDriver:ReleaseActions")

    def quit(self):
        try:
            if self.sock is not None:
                try:
                    self.sock.settimeout(10)
                    self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
                except (OSError, MarionetteError, ValueError):
                    pass
                self.sock.close()
                self.sock = None
            if self.proc is not None:
                try:
                    self.proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
                # Firefox's content processes are in its group; none is left behind.
                try:
                    os.killpg(self.proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.proc.wait()
                self.proc = None
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
