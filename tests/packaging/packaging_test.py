#!/usr/bin/env python3
"""The game as a player installs it, checked from a build folder:
  install           `cmake --install` into a temporary prefix: the GNU folders hold the program, its
                    assets, the desktop entry, the icons, the metainfo and the manual page; the
                    installed program plays headless to the main menu; the uninstall script takes
                    every file away again
  package           `cpack -G DEB`: the package's name, version, section and library dependencies;
                    unpacked with `dpkg-deb -x`, its program tells the same version and plays
                    headless to the main menu
  missing-assets    a program without usable assets exits 1 with one line on standard error that
                    says where it looked, before any window
  validators        the desktop entry passes desktop-file-validate without a hint, the metainfo
                    appstreamcli validate --no-net --pedantic; they name the installed program,
                    its icon and each other
  manual-page       the manual page lists exactly the flags --help lists
  window-icon       in a window on a real X server (Xvfb), the program's window carries the icon
                    artgen drew (_NET_WM_ICON, read with xprop)
"""
import argparse
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT_SECONDS = 240
ICON_SIZES = (48, 64, 128, 256)


class Failure(Exception):
    pass


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT_SECONDS, **options)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def quiet_environment(work):
    """Headless drivers, a throwaway home and save folder, no deals service."""
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", HOME=home,
                       ENGINE_WRITABLE_PATH=os.path.join(work, "save"), DEALS_BASE_URL="")
    for name in ("ENGINE_ASSET_PATH", "XDG_DATA_HOME"):
        environment.pop(name, None)
    return environment


def play_to_main_menu(program, work):
    """Runs the program from a folder outside the build tree; it must reach the main menu."""
    result = subprocess.run([program, "--headless", "--seed", "1", "--script", os.path.join(HERE, "to_main_menu.script")],
                            cwd=work, env=quiet_environment(work), capture_output=True, text=True,
                            timeout=TIMEOUT_SECONDS)
    if result.returncode != 0 or "scene Main Menu" not in result.stdout.splitlines():
        raise Failure(f"{program} did not reach the main menu (exit {result.returncode}):\n"
                      f"{result.stdout}{result.stderr}")


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_layout(root, application_id, program_name):
    """The files of the GNU folders under root (a prefix)."""
    expected = [f"bin/{program_name}", f"share/{program_name}/languages/Localized_en",
                f"share/{program_name}/fonts/OpenSans-Regular.ttf", f"share/{program_name}/shaders/Shadow.fsh",
                f"share/{program_name}/GameResources/Medium/background.png",
                f"share/{program_name}/languages/Localized_zh-Hans", f"share/{program_name}/fonts/NotoSansSC-Bold.otf",
                f"share/{program_name}/zh-Hans/GameResources/Medium/gameLogo.png",
                f"share/applications/{application_id}.desktop", f"share/metainfo/{application_id}.metainfo.xml",
                f"share/man/man6/{program_name}.6.gz"]
    expected += [f"share/icons/hicolor/{n}x{n}/apps/{application_id}.png" for n in ICON_SIZES]
    missing = [path for path in expected if not os.path.isfile(os.path.join(root, path))]
    if missing:
        raise Failure(f"not installed under {root}: {', '.join(missing)}")
    for n in ICON_SIZES:
        size = png_size(os.path.join(root, f"share/icons/hicolor/{n}x{n}/apps/{application_id}.png"))
        if size != (n, n):
            raise Failure(f"the {n}x{n} icon is {size[0]}x{size[1]}")
    if not os.access(os.path.join(root, "bin", program_name), os.X_OK):
        raise Failure("the installed program is not executable")
    # What the build keeps for itself stays behind.
    leftovers = [name for name in ("CMakeFiles", "cmake_install.cmake", "ToolkitSamples")
                 if os.path.exists(os.path.join(root, "share", program_name, name))]
    if leftovers:
        raise Failure(f"installed with the assets: {', '.join(leftovers)}")


def files_under(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def check_install(arguments, work):
    prefix = os.path.join(work, "prefix")
    # A component install writes its own manifest, so a developer's own install_manifest.txt stays.
    run(["cmake", "--install", arguments.build, "--prefix", prefix, "--component", "Unspecified"])
    check_layout(prefix, arguments.application_id, arguments.program_name)
    play_to_main_menu(os.path.join(prefix, "bin", arguments.program_name), work)
    manifest = os.path.join(arguments.build, "install_manifest_Unspecified.txt")
    run(["cmake", f"-DMANIFEST={manifest}", f"-DOWN_FOLDER=share/{arguments.program_name}", "-P",
         os.path.join(arguments.source, "packaging", "Uninstall.cmake")])
    left = files_under(prefix)
    if left:
        raise Failure(f"left after uninstalling: {', '.join(left[:10])}")
    if os.path.exists(os.path.join(prefix, "share", arguments.program_name)):
        raise Failure("the game's asset folder is left after uninstalling")


def check_package(arguments, work):
    out = os.path.join(work, "package")
    run(["cpack", "-G", "DEB", "--config", os.path.join(arguments.build, "CPackConfig.cmake"), "-B", out])
    packages = [name for name in os.listdir(out) if name.endswith(".deb")]
    if len(packages) != 1:
        raise Failure(f"cpack made {packages or 'no package'}")
    package = os.path.join(out, packages[0])
    fields = {}
    for line in run(["dpkg-deb", "-f", package]).stdout.splitlines():
        if not line.startswith(" ") and ":" in line:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    wanted = {"Package": arguments.program_name, "Version": arguments.version, "Section": "games"}
    for name, value in wanted.items():
        if fields.get(name) != value:
            raise Failure(f"the package's {name} is '{fields.get(name)}', expected '{value}'")
    # Worked out by dpkg-shlibdeps from the program's libraries: the window, the network, the fonts.
    depends = fields.get("Depends", "")
    for library in ("libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libcurl4", "libcjson1",
                    "libfreetype6", "libc6"):
        if not re.search(rf"(^|, ){re.escape(library)}( |,|$)", depends):
            raise Failure(f"the package does not depend on {library}: Depends: {depends}")
    root = os.path.join(work, "root")
    run(["dpkg-deb", "-x", package, root])
    check_layout(os.path.join(root, "usr"), arguments.application_id, arguments.program_name)
    program = os.path.join(root, "usr", "bin", arguments.program_name)
    said = run([program, "--version"], env=quiet_environment(work)).stdout.strip()
    if said != f"{arguments.program_name} {arguments.version}":
        raise Failure(f"the packaged program says '{said}', the package is version {arguments.version}")
    play_to_main_menu(program, work)


def expect_refusal(command, work, environment, names):
    """The program exits 1 with one line on standard error that names each of `names`, nothing else."""
    result = subprocess.run(command, cwd=work, env=environment, capture_output=True, text=True,
                            timeout=TIMEOUT_SECONDS)
    lines = result.stderr.splitlines()
    problems = []
    if result.returncode != 1:
        problems.append(f"exit status {result.returncode}, expected 1")
    if len(lines) != 1:
        problems.append(f"{len(lines)} lines on standard error, expected 1")
    problems += [f"standard error does not name {name}" for name in names if name not in result.stderr]
    if result.stdout:
        problems.append("standard output is not empty")
    if problems:
        raise Failure(f"{' '.join(command)}: {'; '.join(problems)}\n{result.stdout}{result.stderr}")


def check_missing_assets(arguments, work):
    bare = os.path.join(work, "moved", "bin")
    os.makedirs(bare)
    program = os.path.join(bare, arguments.program_name)
    shutil.copy2(arguments.program, program)
    moved = os.path.dirname(bare)
    environment = quiet_environment(work)
    # A copy of the asset root whose localisation file is a folder, and one where it is empty.
    broken = {}
    for kind in ("folder", "empty"):
        copy = os.path.join(work, f"assets-{kind}")
        shutil.copytree(os.path.join(arguments.build, "assets"), copy,
                        ignore=shutil.ignore_patterns("CMakeFiles", "ToolkitSamples", "GameResources",
                                                      "CardResources", "SpinTheWheelResources",
                                                      "ScratchCardResources"))
        shutil.copytree(os.path.join(arguments.build, "assets", "GameResources", "sfx"),
                        os.path.join(copy, "GameResources", "sfx"))
        os.remove(os.path.join(copy, "languages", "Localized_en"))
        if kind == "folder":
            os.makedirs(os.path.join(copy, "languages", "Localized_en"))
        else:
            open(os.path.join(copy, "languages", "Localized_en"), "w").close()
        broken[kind] = copy
    headless = [program, "--headless"]
    cases = [
        # Moved away from its assets: both places beside the program are named.
        (headless, environment, [f"{moved}/assets/", f"{moved}/share/{arguments.program_name}/"]),
        # Started for a window with no display: the assets are looked at before any window opens.
        ([program], dict(environment, SDL_VIDEODRIVER="x11", DISPLAY=":4919"), [f"{moved}/assets/"]),
        (headless, dict(environment, ENGINE_ASSET_PATH=os.path.join(work, "nowhere")), [f"{work}/nowhere/"]),
        (headless + ["--assets", "no/such/folder"], environment, [f"{work}/no/such/folder/"]),
        (headless + ["--assets", broken["folder"]], environment, [broken["folder"], "languages/Localized_en"]),
        (headless + ["--assets", broken["empty"]], environment, [broken["empty"], "languages/Localized_en", "empty"]),
    ]
    for command, case_environment, names in cases:
        expect_refusal(command, work, case_environment, names)
    # The same program finds a whole asset folder named by the flag and by the variable.
    for command, case_environment in (
            (headless + ["--assets", os.path.join(arguments.build, "assets"), "--frames", "2"], environment),
            (headless + ["--frames", "2"], dict(environment, ENGINE_ASSET_PATH=os.path.join(arguments.build, "assets")))):
        result = subprocess.run(command, cwd=work, env=case_environment, capture_output=True, text=True,
                                timeout=TIMEOUT_SECONDS)
        if result.returncode != 0:
            raise Failure(f"{' '.join(command)} exited {result.returncode}:\n{result.stdout}{result.stderr}")


def check_validators(arguments, work):
    folder = os.path.join(arguments.build, "packaging")
    # Hints count too: a category the menus would not sort the game under is one.
    entry = run(["desktop-file-validate", os.path.join(folder, f"{arguments.application_id}.desktop")])
    if entry.stdout or entry.stderr:
        raise Failure(f"desktop-file-validate:\n{entry.stdout}{entry.stderr}")
    metainfo = os.path.join(folder, f"{arguments.application_id}.metainfo.xml")
    run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo])
    # The three name one another: the entry starts the installed program and shows the installed
    # icon, the metainfo launches the entry.
    with open(os.path.join(folder, f"{arguments.application_id}.desktop"), encoding="utf-8") as file:
        keys = dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)
    with open(metainfo, encoding="utf-8") as file:
        launchable = re.search(r'<launchable type="desktop-id">([^<]*)</launchable>', file.read())
    wanted = {"Exec": arguments.program_name, "Icon": arguments.application_id,
              "StartupWMClass": arguments.program_name}
    wrong = [f"{key}={keys.get(key)}" for key, value in wanted.items() if keys.get(key) != value]
    if not launchable or launchable.group(1) != f"{arguments.application_id}.desktop":
        wrong.append(f"the metainfo launches {launchable.group(1) if launchable else 'nothing'}")
    if wrong:
        raise Failure(f"the desktop entry and the metainfo do not match the install: {', '.join(wrong)}")


def check_manual_page(arguments, work):
    def flags(text):
        return set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", text))

    listed = flags(run([arguments.program, "--help"], env=quiet_environment(work)).stdout.split("\n", 1)[1])
    with gzip.open(os.path.join(arguments.build, "packaging", f"{arguments.program_name}.6.gz"), "rt") as page:
        text = page.read()
    options = text.split(".SH OPTIONS", 1)[1].split(".SH ", 1)[0]
    documented = set()
    for line in options.splitlines():
        if line.startswith((".B ", ".BI ", ".BR ")):
            documented |= flags(line.replace("\\-", "-").split('"')[0])
    if listed != documented:
        raise Failure(f"--help lists {sorted(listed - documented)} that the manual page does not; "
                      f"the manual page lists {sorted(documented - listed)} that --help does not")


def start_x_server(work):
    """Xvfb on a display number it picks itself; (process, ":N")."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              cwd=work, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    number = server.stdout.readline().strip()
    if not number.isdigit():
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + number


def window_ids(display, title):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True, timeout=30).stdout
    return re.findall(rf"^\s*(0x[0-9a-f]+) \"{re.escape(title)}\"", tree, re.MULTILINE)


def check_window_icon(arguments, work):
    server, display = start_x_server(work)
    environment = dict(quiet_environment(work), DISPLAY=display, SDL_VIDEODRIVER="x11")
    # Runs in real time: long enough to be looked at, and it ends by itself.
    game = subprocess.Popen([arguments.program, "--window", "640x480", "--frames", "1200"], cwd=work,
                            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        icon = ""
        deadline = time.monotonic() + 60
        while not icon and game.poll() is None and time.monotonic() < deadline:
            for window in window_ids(display, "Baccarat"):
                answer = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                                        env=environment, capture_output=True, text=True, timeout=30).stdout
                if "=" in answer:
                    icon = answer
            time.sleep(0.2)
        if not icon:
            raise Failure(f"no window with an icon appeared (exit {game.poll()}): {game.stderr.read() if game.poll() is not None else ''}")
        values = [int(value) for value in icon.split("=", 1)[1].replace(",", " ").split()]
        expected = png_size(os.path.join(arguments.build, "assets", "icons", "app-128.png"))
        if tuple(values[:2]) != expected or len(values) != 2 + expected[0] * expected[1]:
            raise Failure(f"the window's icon is {values[:2]} with {len(values) - 2} pixels, expected {expected}")
        # The middle of the icon is drawn and opaque (the cards), its corner outside the tile is clear.
        width = expected[0]
        middle = values[2 + (width // 2) * width + width // 2]
        corner = values[2]
        if middle >> 24 != 0xFF or corner >> 24 != 0:
            raise Failure(f"the window's icon is not the program's: middle {middle:08x}, corner {corner:08x}")
    finally:
        game.kill()
        game.wait()
        server.kill()
        server.wait()


CHECKS = {"install": check_install, "package": check_package, "missing-assets": check_missing_assets,
          "validators": check_validators, "manual-page": check_manual_page, "window-icon": check_window_icon}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--source", required=True, help="the source folder")
    parser.add_argument("--program", required=True, help="the built program")
    parser.add_argument("--program-name", required=True)
    parser.add_argument("--application-id", required=True)
    parser.add_argument("--version", required=True)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix=f"packaging-{arguments.check}-") as work:
        try:
            CHECKS[arguments.check](arguments, os.path.realpath(work))
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAILED {arguments.check}: {failure}", file=sys.stderr)
            return 1
    print(f"{arguments.check}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
