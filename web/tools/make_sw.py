#!/usr/bin/env python3
"""Writes the site's service worker: make_sw.py TEMPLATE SITE.

Fills in TEMPLATE (page/sw.js) the list of every file in SITE (but sw.js itself) and the
release's name, the first 16 hex digits of a SHA-256 over those files' names and bytes, and
writes SITE/sw.js. The same files give the same worker byte for byte; any change gives a new
one, which browsers then install as a new release.
"""
import hashlib
import json
import sys
from pathlib import Path

WORKER = "sw.js"


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_sw.py TEMPLATE SITE\n")
        return 2
    template, site = Path(argv[1]), Path(argv[2])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != WORKER)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        digest.update((site / name).read_bytes())
    listed = ", ".join(json.dumps(n) for n in ["./"] + files)
    text = template.read_text(encoding="utf-8")
    if "@RELEASE@" not in text or "/* @FILES@ */" not in text:
        sys.stderr.write(f"{template}: no place for the release or the files\n")
        return 1
    text = text.replace("@RELEASE@", digest.hexdigest()[:16]).replace("/* @FILES@ */", listed)
    (site / WORKER).write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
