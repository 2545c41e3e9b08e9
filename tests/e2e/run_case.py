#!/usr/bin/env python3
"""Runs one end-to-end case of the game: starts the program headless on a fresh data folder with the
case's script and a fixed seed, then checks the case's expectations.

A case is NAME.script (the script the program plays) beside NAME.expect; an optional NAME.then is a
second script, played by the program started again on the same data folder once the first has quit
(its output follows the first's). NAME.expect's lines are:
  given PATH LINE          before the run, LINE is appended to the data folder's file PATH
  mode PATH OCTAL          before the run, the data folder's file PATH gets that mode; the program then
                           runs bound by file modes as a player's would (as root, without the
                           capabilities that pass over them)
  kill at print NAME VALUE the first run is killed (SIGKILL) as soon as it prints that line; a line it
                           prints after that means the kill came too late and fails the case
  seed N                   the run's --seed (default 1)
  window WxH               the run's --window (default the program's own)
  daily ticket due         the run starts without a save that had today's free daily ticket
  via --data-dir           the data folder is given with --data-dir instead of ENGINE_WRITABLE_PATH
  language CODE            the run's --language (by default the locale decides, pinned to C here)
  print NAME VALUE...      standard output has the line "NAME VALUE..." (in the order given)
  file PATH contains TEXT  the data folder's file PATH contains TEXT
  shot NAME                the script wrote NAME.png
  opened TEXT              the program asked the browser to open an address containing TEXT
  error TEXT               standard error has a line containing TEXT
  drawn at line N none     while NAME.script's line N ran, no frame was drawn (by the frame log)
  drawn at line N some     while it ran, at least one frame was drawn
  exit CODE                the program's exit status (default 0)
  only prints              standard output holds nothing but the answers of the scripts' print lines
Blank lines and lines starting with # are skipped. The browser is a stand-in xdg-open on PATH that
only notes the address, so no case opens a real one. A print expectation that fails names the script
lines whose print gave another value.

Unless a case says "daily ticket due", its save has had today's free daily ticket, so the daily box
does not cover the screen the case is about; it keeps what a new player's save would hold otherwise.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

TIMEOUT_SECONDS = 180
# A case takes well under this; one that would run across midnight starts on the new day instead.
MIDNIGHT_MARGIN_SECONDS = 90


def read_expectations(path):
    with open(path, encoding="utf-8") as lines:
        return [line.rstrip("\n") for line in lines if line.strip() and not line.lstrip().startswith("#")]


def print_commands(script_paths):
    """(FILE:LINE, NAME) of every print command of the scripts, in the order they run."""
    commands = []
    for path in script_paths:
        with open(path, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                match = re.match(r"\s*print\s+(\S+)\s*$", line)
                if match:
                    commands.append((f"{os.path.basename(path)}:{number}", match.group(1)))
    return commands


def printed_by_line(commands, output_lines):
    """FILE:LINE -> the output line of that print; the n-th output line starting with NAME answers the
    n-th print NAME."""
    answers = {}
    for where, name in commands:
        answers.setdefault(name, []).append(where)
    printed = {}
    for line in output_lines:
        name = line.partition(" ")[0]
        if answers.get(name):
            printed[answers[name].pop(0)] = line
    return printed


def explain_print(rest, commands, printed):
    name = rest.partition(" ")[0]
    seen = [f"{where}: print {name} gave '{printed.get(where, '(nothing)')}'"
            for where, command in commands if command == name]
    return seen or [f"no script line prints {name}"]


def install_fake_browser(work):
    """A folder holding an xdg-open that appends its argument to work/opened.txt."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder)
    path = os.path.join(folder, "xdg-open")
    with open(path, "w", encoding="utf-8") as script:
        script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{os.path.join(work, "opened.txt")}"\n')
    os.chmod(path, 0o755)
    return folder


def opened_addresses(work):
    try:
        with open(os.path.join(work, "opened.txt"), encoding="utf-8") as lines:
            return lines.read()
    except OSError:
        return ""


def drawn_by_line(frame_log):
    """Script line -> frames drawn while it ran, from the program's --frame-log."""
    drawn = {}
    try:
        with open(frame_log, encoding="utf-8") as lines:
            for line in lines:
                # A killed run's last line may be cut short.
                if not line.startswith("#") and line.endswith("\n"):
                    fields = line.split(" ")
                    drawn[int(fields[6])] = drawn.get(int(fields[6]), 0) + int(fields[7])
    except OSError:
        pass
    return drawn


def check(expectations, output_lines, error_lines, data_dir, shots_dir, status, commands, opened, drawn):
    problems = []
    printed = printed_by_line(commands, output_lines)
    wanted_status = 0
    position = 0
    for expectation in expectations:
        kind, _, rest = expectation.partition(" ")
        if kind == "print":
            while position < len(output_lines) and output_lines[position] != rest:
                position += 1
            if position == len(output_lines):
                problems.append(f"no line '{rest}' (in order) on standard output")
                problems += ["  " + line for line in explain_print(rest, commands, printed)]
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
        elif kind == "opened":
            if rest not in opened:
                problems.append(f"no address with '{rest}' was opened")
        elif kind == "error":
            if not any(rest in line for line in error_lines):
                problems.append(f"no line with '{rest}' on standard error")
        elif kind == "exit":
            wanted_status = int(rest)
        elif expectation == "only prints":
            names = {name for _, name in commands}
            problems += [f"standard output has '{line}', which no print answered"
                         for line in output_lines if line.partition(" ")[0] not in names]
        elif kind == "drawn":
            match = re.fullmatch(r"at line (\d+) (none|some)", rest)
            if not match:
                problems.append(f"unknown expectation '{expectation}'")
                continue
            line, wanted = int(match.group(1)), match.group(2)
            count = drawn.get(line, 0)
            if (wanted == "none") != (count == 0):
                problems.append(f"{count} frame(s) drawn while script line {line} ran, wanted {wanted}")
        elif kind not in ("given", "mode", "kill", "via", "seed", "daily", "window", "language"):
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


def bound_by_file_modes(command):
    """The command run so that file modes bind it: as root, without the two capabilities that pass over
    them, so a file of mode 000 cannot be read, as for any player."""
    if os.geteuid() != 0:
        return command
    return ["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"] + command


def run_program(command, environment, kill_line):
    """(stdout, stderr, status, problems) of one run. With a kill_line, the run is killed as soon as
    its standard output shows that line; lines after it mean it was not killed in time."""
    problems = []
    timed_out = threading.Event()
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace") as errors:
        process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=errors, text=True,
                                   errors="replace")

        def stop():
            timed_out.set()
            process.kill()

        timer = threading.Timer(TIMEOUT_SECONDS, stop)
        timer.start()
        lines, killed = [], False
        try:
            for line in process.stdout:
                lines.append(line)
                if killed:
                    problems.append(f"the run went on after it was to be killed: '{line.rstrip()}'")
                elif kill_line is not None and line.rstrip("\n") == kill_line:
                    process.kill()
                    killed = True
            status = process.wait()
        finally:
            timer.cancel()
        errors.seek(0)
        stderr = errors.read()
    if timed_out.is_set():
        problems.append(f"did not finish in {TIMEOUT_SECONDS} s")
    elif kill_line is not None and not killed:
        problems.append(f"never printed '{kill_line}', the line to kill it at")
    return "".join(lines), stderr, status, problems


def wait_out_midnight():
    """The game reads today's date from the system clock, and the save says the free ticket was taken
    today: a run that crossed midnight would meet the daily box in the middle of its story."""
    now = time.localtime()
    left = 86400 - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec)
    if left <= MIDNIGHT_MARGIN_SECONDS:
        time.sleep(left + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", required=True, help="path of the case without its extension")
    parser.add_argument("--seed", default="1")
    arguments = parser.parse_args()

    expectations = read_expectations(arguments.case + ".expect")
    seed = next((line.split()[1] for line in expectations if line.startswith("seed ")), arguments.seed)
    window = [flag for line in expectations if line.startswith("window ") for flag in ("--window", line.split()[1])]
    wait_out_midnight()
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
        modes = [e.split()[1:] for e in expectations if e.startswith("mode ")]
        for name, mode in modes:
            os.chmod(os.path.join(data_dir, name), int(mode, 8))
        kill_line = next((e[len("kill at print "):] for e in expectations if e.startswith("kill at print ")), None)
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", LC_ALL="C.UTF-8")
        environment.pop("ENGINE_WRITABLE_PATH", None)
        environment["PATH"] = install_fake_browser(work) + os.pathsep + environment.get("PATH", "")
        if "via --data-dir" in expectations:
            data_flags = ["--data-dir", data_dir]
        else:
            data_flags = []
            environment["ENGINE_WRITABLE_PATH"] = data_dir
        language = next((line.split()[1] for line in expectations if line.startswith("language ")), None)
        if language:
            data_flags += ["--language", language]
        scripts = [arguments.case + ".script"]
        if os.path.isfile(arguments.case + ".then"):
            scripts.append(arguments.case + ".then")
        stdout, stderr, status, problems = "", "", 0, []
        # The first script's frames, for the drawn expectations.
        frame_log = os.path.join(work, "frames.log")
        for number, script in enumerate(scripts):
            command = [arguments.program, "--headless", "--seed", seed, "--script", script,
                       "--screenshot", shots_dir] + window + data_flags
            if number == 0:
                command += ["--frame-log", frame_log]
            if modes:
                command = bound_by_file_modes(command)
            killed_at = kill_line if number == 0 else None
            out, err, status, run_problems = run_program(command, environment, killed_at)
            stdout, stderr = stdout + out, stderr + err
            problems += [f"{os.path.basename(script)}: {problem}" for problem in run_problems]
            if run_problems or (status != 0 and killed_at is None):
                break
        problems += check(expectations, stdout.splitlines(), stderr.splitlines(), data_dir, shots_dir, status,
                          print_commands(scripts), opened_addresses(work), drawn_by_line(frame_log))
    if problems:
        print(f"e2e: {os.path.basename(arguments.case)} failed:")
        for problem in problems:
            print("  " + problem)
        print("--- standard output ---\n" + stdout + "--- standard error ---\n" + stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
