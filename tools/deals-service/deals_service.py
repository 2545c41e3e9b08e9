#!/usr/bin/env python3
"""A small deals and redeem-code service for development and tests.

It answers the game's two requests on 127.0.0.1, from a JSON file of deals and codes:

  GET <prefix>/1/deals?p=PLATFORM&b=BUNDLE          -> the "deals" array of the file
  GET <prefix>/1/redeem?p=PLATFORM&b=BUNDLE&c=CODE  -> [] (refused) or [{"value": V, "currency": C}]

The file:

  {"deals": [{"startDate": "2026-12-01 00:00:00", "endDate": "2027-01-01 00:00:00",
              "dealTargetCurrency": 1, "dealType": 0, "dealValue": 2.0}],
   "codes": [{"code": "WELCOME", "value": 2500, "currency": 1, "uses": 1},
             {"code": "TICKETS", "value": 5, "currency": 2}]}

A code matches ignoring letter case. "uses" is how many grants the code has in all (one-use codes
have 1); without it a code grants every time. Uses are counted while the service runs, and also kept
in --state FILE when given, so a restart remembers them. The listening address goes to standard
output as "deals-service: listening on URL" once the service answers; give --cert and --key for HTTPS.
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import tempfile
import threading
import urllib.parse

PLATFORMS = ("ios", "android")


class Catalogue:
    """The deals and codes of the file, with the grants counted so far."""

    def __init__(self, path, state_path=None):
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
        self.deals = data.get("deals", [])
        if not isinstance(self.deals, list):
            raise ValueError("'deals' must be an array")
        self.codes = {}
        for entry in data.get("codes", []):
            code = entry.get("code")
            if not isinstance(code, str) or not code or entry.get("currency") not in (1, 2) \
                    or not isinstance(entry.get("value"), (int, float)):
                raise ValueError(f"code entry needs a code, a value and currency 1 or 2: {entry}")
            self.codes[code.lower()] = entry
        self.state_path = state_path
        self.used = {}
        if state_path and os.path.exists(state_path):
            with open(state_path, encoding="utf-8") as file:
                self.used = json.load(file)
        self.lock = threading.Lock()

    def redeem(self, code):
        """The grant for the code, counted as a use, or None when it is unknown or used up."""
        key = code.lower()
        with self.lock:
            entry = self.codes.get(key)
            if entry is None:
                return None
            uses = entry.get("uses")
            if uses is not None and self.used.get(key, 0) >= uses:
                return None
            self.used[key] = self.used.get(key, 0) + 1
            self._save()
        return {"value": entry["value"], "currency": entry["currency"]}

    def _save(self):
        if not self.state_path:
            return
        folder = os.path.dirname(os.path.abspath(self.state_path))
        with tempfile.NamedTemporaryFile("w", dir=folder, delete=False, encoding="utf-8") as file:
            json.dump(self.used, file)
            file.flush()
            os.fsync(file.fileno())
        os.replace(file.name, self.state_path)


def make_handler(catalogue, prefix, quiet):
    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "deals-service/1"

        def do_GET(self):
            address = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(address.query, keep_blank_values=True)

            def one(key):
                values = query.get(key, [])
                return values[0] if len(values) == 1 else None

            platform, bundle = one("p"), one("b")
            if platform not in PLATFORMS or not bundle:
                return self.reply(400, {"error": "p must be ios or android and b a bundle id"})
            if address.path == prefix + "/1/deals":
                return self.reply(200, catalogue.deals)
            if address.path == prefix + "/1/redeem":
                code = one("c")
                if not code:
                    return self.reply(400, {"error": "c must name one code"})
                grant = catalogue.redeem(code)
                return self.reply(200, [grant] if grant else [])
            return self.reply(404, {"error": "no such endpoint"})

        def reply(self, status, body):
            data = json.dumps(body).encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, format, *args):
            if not quiet:
                sys.stderr.write("deals-service: " + format % args + "\n")

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("catalogue", help="JSON file of deals and codes")
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (default: a free one)")
    parser.add_argument("--prefix", default="", help="path before /1/ (the game's base address ends there)")
    parser.add_argument("--state", help="file that keeps the grants counted across restarts")
    parser.add_argument("--cert", help="certificate (PEM) for HTTPS")
    parser.add_argument("--key", help="private key (PEM) of the certificate")
    parser.add_argument("--quiet", action="store_true", help="no request log on standard error")
    arguments = parser.parse_args()
    if bool(arguments.cert) != bool(arguments.key):
        parser.error("--cert and --key go together")
    prefix = arguments.prefix.rstrip("/")
    if prefix and not prefix.startswith("/"):
        prefix = "/" + prefix
    try:
        catalogue = Catalogue(arguments.catalogue, arguments.state)
    except (OSError, ValueError) as error:
        print(f"deals-service: {arguments.catalogue}: {error}", file=sys.stderr)
        return 1

    server = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port),
                                             make_handler(catalogue, prefix, arguments.quiet))
    scheme = "http"
    if arguments.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(arguments.cert, arguments.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    print(f"deals-service: listening on {scheme}://127.0.0.1:{server.server_address[1]}{prefix}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
