#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png, the README's picture of the main window: on a private Xvfb
# with openbox, Start at 1500 K, then, by keyboard as a user would, the slider down to
# 1200 K and Start again; the window is cut out of the screen with ImageMagick's import.
# usage: scripts/screenshot.py [path to blackbody]   (default: builds the release preset)
# Needs the test packages (scripts/setup.sh build run test).
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))

from desktop import Desktop  # noqa: E402
from harness import check, wait_for  # noqa: E402
# The stored layout's values (START, WINDOW_RGB) only once build_layout_dump has run.
import main_window as stored  # noqa: E402
from main_window import BLUE, MAIN, RED, build_layout_dump, centre, curve_pixels  # noqa: E402

OUTPUT = os.path.join(ROOT, "docs", "screenshot.png")


def program():
    if len(sys.argv) > 1:
        return os.path.abspath(sys.argv[1])
    build = os.path.join(ROOT, "build", "release")
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", f"-j{os.cpu_count() or 1}"], cwd=ROOT, check=True)
    for candidate in (os.path.join(build, "app", "blackbody"), os.path.join(build, "blackbody")):
        if os.access(candidate, os.X_OK):
            return candidate
    sys.exit(f"no blackbody built in {build}")


def czech_locale():
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    return {"LC_ALL": "cs_CZ.UTF-8"} if "cs_cz.utf8" in locales else {}


def main():
    path = program()
    build_layout_dump(ROOT)
    with Desktop(1280, 1024) as desk:
        shown = desk.start_program(path, czech_locale())
        main_window = desk.wait_for_windows(shown)[MAIN]
        x0, y0 = main_window.x, main_window.y
        desk.click(*centre(main_window, stored.START))  # Start at 1500 K; the focus is on Start now
        desk.move_pointer_away()
        wait_for(lambda: curve_pixels(desk, main_window, BLUE) > 1000, 10, "the 1500 K curve")
        desk.key("Tab")  # Reset
        desk.key("Tab")  # the slider
        desk.run(["xdotool", "key", "--delay", "0", "--repeat", "150", "Next"])  # 150 pages of 2 K down
        desk.key("Tab")  # Start again
        desk.key("space")
        wait_for(lambda: curve_pixels(desk, main_window, RED) > 500, 10, "the 1200 K curve")
        wait_for(lambda: desk.screenshot().pixel(x0, y0) == stored.WINDOW_RGB, 5, "the window to be drawn")
        os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
        desk.run(["import", "-window", "root", "-crop", f"{main_window.width}x{main_window.height}+{x0}+{y0}", "+repage", "-strip",
                  "-define", "png:compression-level=9", OUTPUT], timeout=30)
        check(shown.running(), "the program ended")
    print(f"wrote {os.path.relpath(OUTPUT, ROOT)} ({os.path.getsize(OUTPUT)} bytes)")


main()
