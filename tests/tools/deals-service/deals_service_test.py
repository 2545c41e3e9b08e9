#!/usr/bin/env python3
"""The reference deals service on loopback: its answers in the game's wire format, one-use and
many-use codes, the state file across restarts, refused requests, and HTTPS with a certificate."""
import json
import os
import ssl
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVICE = os.environ["DEALS_SERVICE"]  # the script under test, given by the build

DEALS = [{"startDate": "2026-12-01 00:00:00", "endDate": "2027-01-01 00:00:00",
          "dealTargetCurrency": 1, "dealType": 0, "dealValue": 2.0}]
CODES = [{"code": "Welcome", "value": 2500, "currency": 1, "uses": 1},
         {"code": "LUCKY7", "value": 7, "currency": 2}]
QUERY = "p=android&b=com.dunmoor.baccarat"


class Service:
    def __init__(self, folder, *arguments):
        self.catalogue = os.path.join(folder, "catalogue.json")
        with open(self.catalogue, "w", encoding="utf-8") as file:
            json.dump({"deals": DEALS, "codes": CODES}, file)
        self.process = subprocess.Popen([sys.executable, SERVICE, self.catalogue, "--quiet", *arguments],
                                        stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().strip()
        if " on " not in line:
            self.stop()
            raise RuntimeError(f"no address from the service: '{line}'")
        self.base = line.rsplit(" on ", 1)[1]

    def get(self, path, context=None):
        """(status, parsed body)"""
        try:
            with urllib.request.urlopen(self.base + path, timeout=10, context=context) as answer:
                return answer.status, json.load(answer)
        except urllib.error.HTTPError as error:
            return error.code, json.load(error)

    def stop(self):
        self.process.terminate()
        self.process.wait()


class DealsServiceTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="deals-service-")
        self.addCleanup(self.folder.cleanup)

    def start(self, *arguments):
        service = Service(self.folder.name, *arguments)
        self.addCleanup(service.stop)
        return service

    def test_answers_in_the_games_wire_format(self):
        service = self.start("--prefix", "api")
        self.assertTrue(service.base.startswith("http://127.0.0.1:") and service.base.endswith("/api"))
        self.assertEqual(service.get("/1/deals?" + QUERY), (200, DEALS))
        cases = [
            ("WELCOME", [{"value": 2500, "currency": 1}]),  # letter case does not matter
            ("welcome", []),                                # a one-use code is used up
            ("lucky7", [{"value": 7, "currency": 2}]),
            ("Lucky7", [{"value": 7, "currency": 2}]),      # a many-use code grants again
            ("NOSUCH", []),
        ]
        for code, answer in cases:
            with self.subTest(code=code):
                self.assertEqual(service.get(f"/1/redeem?{QUERY}&c={code}"), (200, answer))

    def test_refuses_malformed_requests(self):
        service = self.start()
        for path in ["/1/deals", "/1/deals?p=windows&b=x", "/1/deals?p=ios", "/1/redeem?" + QUERY,
                     f"/1/redeem?{QUERY}&c=A&c=B"]:
            with self.subTest(path=path):
                self.assertEqual(service.get(path)[0], 400)
        self.assertEqual(service.get("/2/deals?" + QUERY)[0], 404)

    def test_state_file_remembers_used_codes_across_restarts(self):
        state = os.path.join(self.folder.name, "state.json")
        first = self.start("--state", state)
        self.assertEqual(first.get(f"/1/redeem?{QUERY}&c=WELCOME")[1], [{"value": 2500, "currency": 1}])
        first.stop()
        second = self.start("--state", state)
        self.assertEqual(second.get(f"/1/redeem?{QUERY}&c=WELCOME")[1], [])

    def test_https_with_a_certificate(self):
        cert = os.path.join(self.folder.name, "cert.pem")
        key = os.path.join(self.folder.name, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", key, "-out", cert], check=True, capture_output=True)
        service = self.start("--cert", cert, "--key", key)
        self.assertTrue(service.base.startswith("https://"))
        context = ssl.create_default_context(cafile=cert)
        self.assertEqual(service.get("/1/deals?" + QUERY, context), (200, DEALS))
        with self.assertRaises(urllib.error.URLError):
            service.get("/1/deals?" + QUERY, ssl.create_default_context())  # not trusted without the CA


if __name__ == "__main__":
    unittest.main()
