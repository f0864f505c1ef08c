"""The browser edition's benchmark: the site's compressed size against its goal, and the time
from navigation to the idle board in headless Chromium (each load in a fresh profile, the site
served on 127.0.0.1). usage: web_bench.py SITE [RUNS]"""
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
import site_test  # noqa: E402
from webpage import Browser, Server  # noqa: E402


def main(argv):
    site = Path(argv[1])
    runs = int(argv[2]) if len(argv) > 2 else 7
    size = site_test.compressed_size(site)
    raw = sum(f.stat().st_size for f in site.iterdir() if f.is_file())
    print(f"site: {raw} bytes, {size} bytes compressed (gzip -9 per file); "
          f"goal {site_test.GOAL_BYTES}: {'met' if size <= site_test.GOAL_BYTES else 'MISSED'}")
    server = Server(site)
    idle, loaded = [], []
    try:
        for _ in range(runs):
            browser = Browser()
            try:
                browser.open(server.url)
                t = browser.js("const m = performance.getEntriesByName('quorvane-idle-board')[0];"
                               "const n = performance.getEntriesByType('navigation')[0];"
                               "return [m.startTime, n.loadEventEnd];")
                idle.append(t[0])
                loaded.append(t[1])
            finally:
                browser.quit()
    finally:
        server.stop()
    print(f"navigation to idle board: median {statistics.median(idle):.0f} ms, "
          f"min {min(idle):.0f}, max {max(idle):.0f} ({runs} loads, fresh profile each)")
    print(f"navigation to the load event: median {statistics.median(loaded):.0f} ms")
    return 0 if size <= site_test.GOAL_BYTES else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
