#!/usr/bin/env python3
"""Runs one end-to-end case of the game: starts the program headless on a fresh data folder with the
case's script and a fixed seed, then checks the case's expectations.

A case is NAME.script (the script the program plays) beside NAME.expect, whose lines are:
  given PATH LINE          before the run, LINE is appended to the data folder's file PATH
  daily ticket due         the run starts without a save that had today's free daily ticket
  via --data-dir           the data folder is given with --data-dir instead of ENGINE_WRITABLE_PATH
  print NAME VALUE...      standard output has the line "NAME VALUE..." (in the order given)
  file PATH contains TEXT  the data folder's file PATH contains TEXT
  shot NAME                the script wrote NAME.png
  exit CODE                the program's exit status (default 0)
Blank lines and lines starting with # are skipped.

Unless a case says "daily ticket due", its save has had today's free daily ticket, so the daily box
does not cover the screen the case is about; it keeps what a new player's save would hold otherwise.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

TIMEOUT_SECONDS = 180


def read_expectations(path):
    with open(path, encoding="utf-8") as lines:
        return [line.rstrip("\n") for line in lines if line.strip() and not line.lstrip().startswith("#")]


def check(expectations, output_lines, data_dir, shots_dir, status):
    problems = []
    wanted_status = 0
    position = 0
    for expectation in expectations:
        kind, _, rest = expectation.partition(" ")
        if kind == "print":
            while position < len(output_lines) and output_lines[position] != rest:
                position += 1
            if position == len(output_lines):
                problems.append(f"no line '{rest}' (in order) on standard output")
            else:
                position += 1
        elif kind == "file":
            name, _, text = rest.partition(" contains ")
            try:
                with open(os.path.join(data_dir, name), encoding="utf-8", errors="replace") as file:
                    if text not in file.read():
                        problems.append(f"{name} does not contain '{text}'")
            except OSError as error:
                problems.append(f"{name}: {error.strerror}")
        elif kind == "shot":
            if not os.path.isfile(os.path.join(shots_dir, rest + ".png")):
                problems.append(f"no picture {rest}.png")
        elif kind == "exit":
            wanted_status = int(rest)
        elif kind not in ("given", "via", "daily"):
            problems.append(f"unknown expectation '{expectation}'")
    if status != wanted_status:
        problems.insert(0, f"exit status {status}, expected {wanted_status}")
    return problems


def write_ticket_given_today(data_dir, expectations):
    """Starts the save with today's date as the last free ticket's day."""
    given_save = [rest for kind, _, rest in (e.partition(" ") for e in expectations)
                  if kind == "given" and rest.startswith("savedata.dat ")]
    lines = ["lastPlayed=" + time.strftime("%Y/%m/%d")]
    # A save without chips or table winnings reads its table winnings from the chips; a new player has none.
    if not any(line.split(" ", 1)[1].startswith(("chips=", "tableChips=")) for line in given_save):
        lines.append("tableChips=0")
    with open(os.path.join(data_dir, "savedata.dat"), "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", required=True, help="path of the case without its extension")
    parser.add_argument("--seed", default="1")
    arguments = parser.parse_args()

    expectations = read_expectations(arguments.case + ".expect")
    with tempfile.TemporaryDirectory(prefix="e2e-") as work:
        data_dir = os.path.join(work, "data")
        shots_dir = os.path.join(work, "shots")
        os.makedirs(data_dir)
        if "daily ticket due" not in expectations:
            write_ticket_given_today(data_dir, expectations)
        for expectation in expectations:
            kind, _, rest = expectation.partition(" ")
            if kind == "given":
                name, _, line = rest.partition(" ")
                with open(os.path.join(data_dir, name), "a", encoding="utf-8") as file:
                    file.write(line + "\n")
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        environment.pop("ENGINE_WRITABLE_PATH", None)
        command = [arguments.program, "--headless", "--seed", arguments.seed, "--script",
                   arguments.case + ".script", "--screenshot", shots_dir]
        if "via --data-dir" in expectations:
            command += ["--data-dir", data_dir]
        else:
            environment["ENGINE_WRITABLE_PATH"] = data_dir
        try:
            run = subprocess.run(command, env=environment, capture_output=True, text=True,
                                 timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"e2e: {os.path.basename(arguments.case)} did not finish in {TIMEOUT_SECONDS} s")
            return 1
        output_lines = run.stdout.splitlines()
        problems = check(expectations, output_lines, data_dir, shots_dir, run.returncode)
    if problems:
        print(f"e2e: {os.path.basename(arguments.case)} failed:")
        for problem in problems:
            print("  " + problem)
        print("--- standard output ---\n" + run.stdout + "--- standard error ---\n" + run.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
