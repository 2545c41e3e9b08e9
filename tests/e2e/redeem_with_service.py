#!/usr/bin/env python3
"""End to end: `baccarat --redeem CODE` against tools/deals-service on loopback.

A new player's first run queues the code, waits through the splash and the redeem and is granted the
chips; the used-codes file then holds the code. A second run on the same data folder with the same code
grants nothing and says the code was already used.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

TIMEOUT_SECONDS = 180
CODE = "WELCOME2500"
SCRIPT = """wait 11
print redeem
print queue
print chips
shot redeemed
"""


def start_service(service, folder):
    catalogue = os.path.join(folder, "catalogue.json")
    with open(catalogue, "w", encoding="utf-8") as file:
        json.dump({"deals": [], "codes": [{"code": CODE, "value": 2500, "currency": 1, "uses": 1}]}, file)
    process = subprocess.Popen([sys.executable, service, catalogue, "--quiet"], stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline().strip()
    if " on " not in line:
        process.kill()
        raise RuntimeError(f"deals-service did not start: '{line}'")
    return process, line.rsplit(" on ", 1)[1]


def run_game(program, folder, data_dir, base_url):
    script = os.path.join(folder, "redeem.script")
    with open(script, "w", encoding="utf-8") as file:
        file.write(SCRIPT)
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", DEALS_BASE_URL=base_url)
    environment.pop("ENGINE_WRITABLE_PATH", None)
    # On the real clock: the service answers in wall time, and frames at rest take next to none.
    command = [program, "--headless", "--real-time", "--seed", "1", "--script", script, "--screenshot",
               os.path.join(folder, "shots"), "--data-dir", data_dir, "--redeem", CODE]
    run = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    return run


def expect(run, lines, problems, label):
    output = run.stdout.splitlines()
    if run.returncode != 0:
        problems.append(f"{label}: exit status {run.returncode}")
    for line in lines:
        if line not in output:
            problems.append(f"{label}: no line '{line}'")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--service", required=True)
    arguments = parser.parse_args()

    problems = []
    runs = []
    with tempfile.TemporaryDirectory(prefix="e2e-redeem-") as folder:
        data_dir = os.path.join(folder, "data")
        os.makedirs(data_dir)
        service, base_url = start_service(arguments.service, folder)
        try:
            first = run_game(arguments.program, folder, data_dir, base_url)
            runs.append(first)
            expect(first, [f"redeem granted {CODE} 2500 chips", "queue empty", "chips 3000"], problems, "first run")
            with open(os.path.join(data_dir, "redeemcodes.dat"), encoding="utf-8") as used:
                if used.read() != CODE + "\n":
                    problems.append("first run: redeemcodes.dat does not hold the code alone")
            second = run_game(arguments.program, folder, data_dir, base_url)
            runs.append(second)
            expect(second, [f"redeem used {CODE}", "queue empty", "chips 3000"], problems, "second run")
        except (OSError, subprocess.TimeoutExpired) as error:
            problems.append(str(error))
        finally:
            service.terminate()
            service.wait()
    if problems:
        print("e2e redeem failed:\n  " + "\n  ".join(problems))
        for run in runs:
            print("--- standard output ---\n" + run.stdout + "--- standard error ---\n" + run.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
