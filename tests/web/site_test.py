"""The site folder as a static host gets it: small, self-contained, and free of code built
from text at run time. usage: site_test.py SITE"""
import gzip
import re
import sys
import unittest
from pathlib import Path

SITE = None
# Goal for the whole site, each file compressed as a host sends it (gzip -9): the players on
# phones download it on every first visit, the service worker fetching all of it at once. The
# page takes about 84 KiB of it; the bulb for the home screen at 192 and 512 pixels (about
# 15 KiB, antialiased and so hardly compressible), the manifest and the worker the rest.
GOAL_BYTES = 112 * 1024


def compressed_size(site):
    return sum(len(gzip.compress(f.read_bytes(), 9)) for f in site.iterdir() if f.is_file())


class SiteTest(unittest.TestCase):
    def test_the_compressed_site_is_within_its_goal(self):
        size = compressed_size(SITE)
        print(f"site: {size} bytes compressed (goal {GOAL_BYTES})")
        self.assertLessEqual(size, GOAL_BYTES)

    def test_no_script_builds_code_from_text(self):
        for f in SITE.glob("*.js"):
            text = f.read_text()
            self.assertIsNone(re.search(r"\beval\s*\(|new\s+Function\s*\(", text), f.name)

    def test_nothing_is_fetched_from_another_origin(self):
        for f in [*SITE.glob("*.js"), *SITE.glob("*.html"), *SITE.glob("*.css")]:
            self.assertIsNone(re.search(r"(src|href|url)\s*[=(]\s*[\"']?(https?:)?//", f.read_text()),
                              f.name)

    def test_the_page_allows_only_its_own_origin(self):
        html = (SITE / "index.html").read_text()
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', html).group(1)
        directives = dict(d.strip().split(" ", 1) for d in policy.split(";"))
        self.assertEqual(directives["default-src"], "'none'")
        # WebAssembly is compiled under 'wasm-unsafe-eval', which allows no JavaScript eval.
        self.assertEqual(directives["script-src"], "'self' 'wasm-unsafe-eval'")
        for name, value in directives.items():
            for source in value.split():
                self.assertIn(source, ("'self'", "'none'", "'wasm-unsafe-eval'"), name)
        self.assertNotIn("<script>", html, "no inline script")
        self.assertNotIn(" style=", html, "no inline style")

    def test_every_file_the_page_names_is_there(self):
        html = (SITE / "index.html").read_text()
        named = set(re.findall(r'(?:src|href)="([^"]+)"', html))
        named |= {n for s in re.findall(r'srcset="([^"]+)"', html) for n in re.findall(r"(\S+) \dx", s)}
        for name in sorted(named):
            self.assertTrue((SITE / name).is_file(), name)

    def test_the_page_preloads_what_it_loads_before_the_board(self):
        # main.js and the modules it imports, and then the core's WebAssembly, are fetched one
        # after the other unless the page names them at once.
        html = (SITE / "index.html").read_text()
        preloaded = set(re.findall(r'<link rel="modulepreload" href="([^"]+)">', html))
        imported, todo = set(), ["main.js"]
        while todo:
            text = (SITE / todo.pop()).read_text()
            for name in re.findall(r"^import\b[^;]*?\bfrom\s*'\./([^']+)'", text, re.M):
                if name not in imported:
                    imported.add(name)
                    todo.append(name)
        self.assertEqual(preloaded, imported)
        # The loader fetches the core in CORS mode: a preload without crossorigin would not
        # match, and the core would be downloaded twice.
        self.assertIn('<link rel="preload" href="quorvane.wasm" as="fetch" crossorigin>', html)


if __name__ == "__main__":
    SITE = Path(sys.argv.pop(1))
    unittest.main()
