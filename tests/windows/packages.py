#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The Windows packages: the portable .zip holds the program and its copyright file and
# nothing else, the program byte for byte as built; the installer, run silently under wine
# in a fresh prefix of its own, once for the current user and once for all users, puts the
# program, the Start-menu shortcut under the program's Czech title and the entry in "Apps
# and features" where that mode belongs, the installed program runs from there, and the
# registered quiet uninstall takes all of it away again.
# Usage: packages.py VERSION PREFIX RUNNER INSTALLER.exe PACKAGE.zip PROGRAM.exe COPYRIGHT
# (RUNNER: scripts/wine.sh, run as RUNNER PREFIX PROGRAM [ARGUMENTS...]).
import os
import re
import shutil
import subprocess
import sys
import zipfile

from harness import check, run

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\blackbody".lower()
START_MENU = r"Microsoft\Windows\Start Menu\Programs"
# Each mode: the switches of the installer, where the program goes, the registry file that
# holds its entry and the one that must not, and the Start menu's folder.
MODES = [
    ("current user", [], r"{profile}\AppData\Local\Programs\blackbody", "user.reg", "system.reg",
     r"{profile}\AppData\Roaming" + "\\" + START_MENU),
    ("all users", ["/AllUsers"], r"C:\Program Files\blackbody", "system.reg", "user.reg",
     r"C:\ProgramData" + "\\" + START_MENU),
]


def program_title():
    """The Czech title the program's windows carry, which the shortcut and entry take."""
    header = os.path.join(os.path.dirname(__file__), "..", "..", "forms", "ProgramTitle.h")
    with open(header, encoding="utf-8") as f:
        return re.search(r'ProgramTitle\[\] = "([^"]+)"', f.read()).group(1)


# wine's registry files: "[key] stamp" lines, then '"name"="text"' or '"name"=dword:hex';
# in names and texts \x and up to four hex digits stand for a character, \ and at most
# three octal digits for a control character, \ before a C escape or a literal one.
KEY = re.compile(r"^\[(.*)\] \d+$")
VALUE = re.compile(r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))$')
ESCAPE = re.compile(r"\\(?:x([0-9a-fA-F]{1,4})|([0-7]{1,3})|(.))")
C_ESCAPES = {"a": "\a", "b": "\b", "t": "\t", "n": "\n", "v": "\v", "f": "\f", "r": "\r", "e": "\x1b"}


def unescape(text):
    def one(m):
        if m.group(1):
            return chr(int(m.group(1), 16))
        return chr(int(m.group(2), 8)) if m.group(2) else C_ESCAPES.get(m.group(3), m.group(3))
    return ESCAPE.sub(one, text)


def read_keys(path):
    """Every key of a registry file (its name in lower case, as Windows compares them), with
    its text and number values."""
    keys, values = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if key := KEY.match(line):
                values = keys.setdefault(unescape(key.group(1)).lower(), {})
            elif value := VALUE.match(line):
                text, number = value.group(2, 3)
                values[unescape(value.group(1))] = unescape(text) if number is None else int(number, 16)
    return keys


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Prefix:
    """A fresh wine prefix; Windows paths on drive C: map into it."""

    def __init__(self, path, runner):
        self.path, self.runner = os.path.realpath(path), runner
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env.update(WINEPREFIX=self.path, WINEDEBUG="-all")

    def wine(self, *command):
        """Runs a program in the prefix to its end: stdout, with the console's line ends."""
        result = subprocess.run([self.runner, self.path, *command], stdin=subprocess.DEVNULL, capture_output=True,
                                env=self.env, timeout=240)
        check(result.returncode == 0, f"{' '.join(command)}: status {result.returncode}: {result.stderr[-2000:]!r}")
        return result.stdout.decode("utf-8", "replace").replace("\r\n", "\n")

    def settle(self):
        """Waits until everything started in the prefix has ended (an uninstaller goes on in a
        copy of itself after the one started returns) and the registry is on disk."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=240, check=True)

    def unix(self, windows_path):
        check(windows_path[:3].upper() == "C:\\", f"not on drive C: {windows_path}")
        return os.path.join(self.path, "drive_c", *windows_path[3:].split("\\"))

    def profile(self):
        users = [u for u in os.listdir(os.path.join(self.path, "drive_c", "users")) if u != "Public"]
        check(len(users) == 1, f"user profiles {users}")
        return "C:\\users\\" + users[0]

    def keys(self, registry_file):
        return read_keys(os.path.join(self.path, registry_file))


def check_zip(package, program, copyright_file):
    with zipfile.ZipFile(package) as archive:
        check(archive.testzip() is None, "a damaged entry")
        names = archive.namelist()
        check(names == ["blackbody.exe", "copyright.txt"], f"entries {names}")
        check(archive.read("blackbody.exe") == read(program), "blackbody.exe differs from the built one")
        check(archive.read("copyright.txt") == read(copyright_file), "copyright.txt differs from packaging/copyright")


def command_line(text):
    """A registered command line: the quoted program, then its arguments."""
    found = re.fullmatch(r'"([^"]+)"((?: +\S+)*)', text)
    check(found, f"command line {text!r}")
    return [found.group(1)] + found.group(2).split()


def installed(prefix, mode, expected, program):
    name, switches, location, registry_file, other_file, start_menu = mode
    location, start_menu = (path.format(profile=prefix.profile()) for path in (location, start_menu))
    entry = prefix.keys(registry_file).get(UNINSTALL_KEY)
    check(entry is not None, f"no {UNINSTALL_KEY} in {registry_file}")
    check(UNINSTALL_KEY not in prefix.keys(other_file), f"{UNINSTALL_KEY} in {other_file} too")
    uninstaller = f'"{location}\\uninstall.exe" /{"AllUsers" if switches else "CurrentUser"}'
    wanted = dict(expected, InstallLocation=location, DisplayIcon=f"{location}\\blackbody.exe,0",
                  UninstallString=uninstaller, QuietUninstallString=uninstaller + " /S")
    for value, want in wanted.items():
        check(entry.get(value) == want, f"{value} {entry.get(value)!r}, expected {want!r}")
    size = os.path.getsize(program) // 1024
    check(size <= entry.get("EstimatedSize", 0) <= 2 * size, f"EstimatedSize {entry.get('EstimatedSize')} KiB")

    check(read(prefix.unix(location + "\\blackbody.exe")) == read(program), "installed blackbody.exe differs")
    for other in ("copyright.txt", "uninstall.exe"):
        check(os.path.isfile(prefix.unix(f"{location}\\{other}")), f"no {other}")
    shortcut = prefix.unix(f"{start_menu}\\{expected['DisplayName']}.lnk")
    check(os.path.isfile(shortcut), f"no shortcut {shortcut}")
    target = f"{location}\\blackbody.exe"
    link = read(shortcut)
    check(target.encode("utf-8") in link or target.encode("utf-16-le") in link, f"the shortcut does not name {target}")
    return location, shortcut, command_line(entry["QuietUninstallString"])


def body(results):
    check(len(sys.argv) == 8, "usage: packages.py VERSION PREFIX RUNNER INSTALLER.exe PACKAGE.zip PROGRAM.exe COPYRIGHT")
    version, prefix_path, runner, installer, package, program, copyright_file = sys.argv[1:]
    results.case("the .zip holds blackbody.exe as built and copyright.txt, nothing else",
                 lambda: check_zip(package, program, copyright_file))

    expected = {"DisplayName": program_title(), "DisplayVersion": version, "Publisher": "The blackbody developers",
                "NoModify": 1, "NoRepair": 1}
    shutil.rmtree(prefix_path, ignore_errors=True)
    prefix = Prefix(prefix_path, runner)
    try:
        for mode in MODES:
            name, switches = mode[0], mode[1]

            def install():
                prefix.wine(installer, "/S", *switches)
                prefix.settle()
                return installed(prefix, mode, expected, program)
            found = results.case(f"{name}: /S installs the program, its shortcut and its entry", install)
            if not found:
                continue
            location, shortcut, uninstall = found

            def runs():
                out = prefix.wine(location + "\\blackbody.exe", "--version")
                check(out == f"blackbody {version}\n", f"--version printed {out!r}")
            results.case(f"{name}: the installed program runs", runs)

            def uninstalls():
                prefix.wine(*uninstall)
                prefix.settle()
                folder = prefix.unix(location)
                left = os.listdir(folder) if os.path.exists(folder) else None
                check(left is None, f"{location} is left, with {left}")
                check(not os.path.exists(shortcut), "the shortcut is left")
                check(UNINSTALL_KEY not in prefix.keys(mode[3]), "the entry is left")
            results.case(f"{name}: the quiet uninstall removes all of it", uninstalls)
    finally:
        subprocess.run(["wineserver", "-k"], env=prefix.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


run(body)
