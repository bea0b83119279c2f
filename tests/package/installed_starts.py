# SPDX-License-Identifier: MIT
# The program as a user gets it: the .deb installed into the system with dpkg, started
# the way its launcher says (Exec=blackbody, found on PATH as /usr/bin/blackbody) on a
# private Xvfb + openbox desktop, where it shows its window in front of the backdrop.
# The package is removed again whatever happens. Needs root; skipped (77) without it, or
# when a blackbody package that this test did not put there is already installed.
# usage: installed_starts.py <package.deb> <application id>
import fcntl
import os
import shutil
import subprocess
import sys
import time

from desktop import Desktop
from harness import Failure, check, run, wait_for
from main_window import BLACK, SIZE, WINDOW_RGB
from window_checks import centred, comes_up, main_in_front

SKIP = 77
PACKAGE = "blackbody"
# Other build trees may run this test at the same time: one installation at a time.
LOCK = "/var/lock/blackbody-package-test.lock"
# Left while the package is in place, so that a run killed outright is recognised later.
MARK = "/var/tmp/blackbody-package-test.installed"


def installed_version():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status} ${Version}", PACKAGE], capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout.startswith("install ok installed"):
        return None
    return result.stdout.split()[-1]


def dpkg(*args):
    """dpkg, waiting while another dpkg or apt holds the lock."""
    deadline = time.monotonic() + 180
    while True:
        result = subprocess.run(["dpkg", *args], capture_output=True, text=True,
                                env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})
        if result.returncode == 0:
            return
        locked = "lock" in result.stderr and ("held by" in result.stderr or "locked" in result.stderr)
        if not locked or time.monotonic() > deadline:
            raise Failure(f"dpkg {' '.join(args)} failed: {result.stderr.strip()}")
        time.sleep(2)


def body(results, deb, app_id):
    def install():
        dpkg("-i", deb)
        check(installed_version() is not None, "dpkg -i left the package not installed")
    results.case("dpkg -i installs the package", install, required=True)

    def launcher_command():
        with open(f"/usr/share/applications/{app_id}.desktop", encoding="utf-8") as f:
            entry = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
        command = shutil.which(entry["Exec"].split()[0], path="/usr/local/bin:/usr/bin:/bin")
        check(command == "/usr/bin/blackbody", f"the launcher's Exec runs {command}")
        return command
    command = results.case("the launcher's command is /usr/bin/blackbody", launcher_command, required=True)

    def manual_found():
        result = subprocess.run(["man", "-w", "blackbody"], capture_output=True, text=True)
        check(result.stdout.strip() == "/usr/share/man/man1/blackbody.1.gz", f"man -w: {result.stdout.strip()!r}")
    if shutil.which("man"):
        results.case("man finds the manual page", manual_found)

    with Desktop(1280, 1024) as desk:
        program, main, backdrop = comes_up(results, desk, command)

        def placed():
            check((backdrop.width, backdrop.height) == (1280, 1024), f"backdrop {backdrop}")
            check((main.width, main.height) == SIZE, f"main window {main}")
            check(main.geometry == centred((0, 0, 1280, 1024)), f"main window not centred: {main}")
            check(main_in_front(desk, main, backdrop, active=False), "the main window is behind the backdrop")
        results.case("backdrop fills the screen, main window centred in front", placed)

        def shown():
            desk.move_pointer_away()
            wait_for(lambda: desk.screenshot().pixel(main.x + 2, main.y + 300) == WINDOW_RGB, 5,
                     "the main window's colour on the screen")
            shot = desk.screenshot()
            check(shot.pixel(10, 10) == BLACK, f"backdrop pixel {shot.pixel(10, 10)}")
        results.case("the window is drawn over the black backdrop", shown)
        results.case("still running", lambda: check(program.running(), "the program ended"))


def main():
    if len(sys.argv) < 3:
        print("usage: installed_starts.py <package.deb> <application id>")
        sys.exit(2)
    deb, app_id = os.path.abspath(sys.argv[1]), sys.argv[2]
    if os.geteuid() != 0:
        print("SKIP: installing a package needs root")
        sys.exit(SKIP)
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if installed_version() is not None and not os.path.exists(MARK):
            print(f"SKIP: a {PACKAGE} package is installed already (version {installed_version()}); "
                  f"this test would remove it")
            sys.exit(SKIP)
        open(MARK, "w").close()
        try:
            run(lambda results: body(results, deb, app_id))
        finally:
            # run() ends with sys.exit: this still removes the package first.
            removed = subprocess.run(["dpkg", "-r", PACKAGE], capture_output=True, text=True)
            if removed.returncode == 0 and installed_version() is None:
                os.remove(MARK)
                print("removed the package again", flush=True)
            else:
                print(f"FAIL dpkg -r {PACKAGE}: {removed.stderr.strip()}", flush=True)
                sys.exit(1)


main()
