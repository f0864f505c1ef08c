#!/usr/bin/env python3
"""Serves the browser edition's folder on this machine only: serve.py SITE [PORT] [--open].

Binds 127.0.0.1 (PORT 0 or none: any free port) and prints the address on its first line;
--open then opens it in the default browser, where there is one.
Every answer carries the same Content-Security-Policy as the page's own meta element, so the
page runs here as on a host that sends the header.
"""
import functools
import http.server
import sys
import webbrowser

CSP = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
       "img-src 'self'; connect-src 'self'; manifest-src 'self'; base-uri 'none'; "
       "form-action 'none'; frame-ancestors 'none'")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".png": "image/png",
        ".ico": "image/vnd.microsoft.icon",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Content-Security-Policy", CSP)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):  # quiet: the tests read stdout
        pass


def main(argv):
    args = [a for a in argv[1:] if a != "--open"]
    if len(args) not in (1, 2):
        sys.stderr.write("usage: serve.py SITE [PORT] [--open]\n")
        return 2
    handler = functools.partial(Handler, directory=args[0])
    port = int(args[1]) if len(args) == 2 else 0
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        url = f"http://127.0.0.1:{server.server_address[1]}/"
        print(url, flush=True)
        if "--open" in argv[1:] and not webbrowser.open(url):
            print("No browser to open here: open the address above in one.", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
