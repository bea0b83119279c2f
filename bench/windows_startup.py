#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows build under wine, side by side with a bare Win32 window.

Builds blackbody.exe (as the packages ship it) and bare_window_win32.exe (bench/windows/: one empty frameless window
the main window's size, centred, in its colour) in the Windows build (build/windows, made
first with scripts/build-windows.sh), and startup_probe in a Linux build. The probe starts
a program and watches the centre of the screen until the main window's colour appears
there: the first complete frame. Both run under wine in one prefix of their own, whose
wine server is kept running (as on a desktop, where wine is up), on a private Xvfb desktop
with openbox, in interleaved rounds after a warm-up round that is not counted. Prints the
medians and their ratio.

    bench/windows_startup.py [--runs N] [--linux-build-dir DIR]
"""

import argparse
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(REPO, "tests", "support"))
sys.path.insert(0, HERE)
from desktop import Desktop  # noqa: E402
from startup import window_colour  # noqa: E402

WINDOWS_BUILD = os.path.join(REPO, "build", "windows")
OURS, BARE = "blackbody.exe", "bare Win32 window"
# The program as the packages ship it, stripped of its debugging information.
PROGRAMS = {OURS: "packaging/windows/blackbody.exe", BARE: "bench/windows/bare_window_win32.exe"}


def build(linux_build_dir):
    if not os.path.exists(os.path.join(WINDOWS_BUILD, "CMakeCache.txt")):
        sys.exit("windows_startup: no Windows build; make it first with scripts/build-windows.sh")
    subprocess.run(["cmake", WINDOWS_BUILD], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", WINDOWS_BUILD, "-j2"],
                   check=True, stdout=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(linux_build_dir, "CMakeCache.txt")):
        subprocess.run(["cmake", "--preset", "perf-release", "-B", linux_build_dir], cwd=REPO, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", linux_build_dir, "-j2", "--target", "startup_probe", "layout_dump"],
                   check=True, stdout=subprocess.DEVNULL)
    os.environ.setdefault("BB_LAYOUT_DUMP", os.path.join(linux_build_dir, "tests", "layout_dump"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=10, help="counted rounds (default 10)")
    parser.add_argument("--linux-build-dir", default=os.path.join(REPO, "build", "perf-release"))
    args = parser.parse_args()
    linux_build_dir = os.path.abspath(args.linux_build_dir)
    build(linux_build_dir)
    probe = os.path.join(linux_build_dir, "bench", "startup_probe")
    runner = os.path.join(REPO, "scripts", "wine.sh")
    prefix = os.path.join(WINDOWS_BUILD, "bench-wine-prefix")
    names = [OURS, BARE]
    times = {name: [] for name in names}
    load_before = os.getloadavg()[0]
    with Desktop(1280, 1024) as desk:
        env = dict(desk.env, WINEPREFIX=prefix, WINEDEBUG="-all")
        # The prefix made, and its wine server kept up between the programs.
        subprocess.run([runner, prefix, "cmd", "/c", "exit"], env=desk.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        server = subprocess.Popen(["wineserver", "-f", "-p"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            def one(name):
                """One start: the first complete frame in ms. The probe ends the program with
                SIGTERM, which wine passes on to it; the prefix's programs have to be gone
                before the next one starts."""
                result = subprocess.run([probe, window_colour(), "0", runner, prefix,
                                         os.path.join(WINDOWS_BUILD, PROGRAMS[name])],
                                        env=desk.env, cwd=desk.tmp, capture_output=True, text=True, timeout=120)
                if result.returncode != 0:
                    raise RuntimeError(f"{name}: {result.stderr.strip()}")
                desk.wait_for_no_windows(timeout=20)
                return float(dict(field.split("=") for field in result.stdout.split())["first_frame_ms"])
            for name in names:  # warm-up
                one(name)
            for round_ in range(args.runs):
                for name in (names if round_ % 2 == 0 else names[::-1]):
                    times[name].append(one(name))
        finally:
            subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            server.wait(timeout=30)
    load_after = os.getloadavg()[0]
    print(f"machine: {os.cpu_count()} cores, {subprocess.run(['wine', '--version'], capture_output=True, text=True).stdout.strip()}, "
          f"Xvfb 1280x1024 + openbox, load average {load_before:.2f} before, {load_after:.2f} after")
    print(f"{args.runs} interleaved rounds after one warm-up round")
    print(f"{'program':20}{'median, ms':>12}{'min':>8}{'max':>8}")
    for name in names:
        print(f"{name:20}{statistics.median(times[name]):12.1f}{min(times[name]):8.1f}{max(times[name]):8.1f}")
    ratio = statistics.median(times[OURS]) / statistics.median(times[BARE])
    print(f"{OURS}: first complete frame {ratio:.2f}x the bare Win32 window's (goal <= 1.10)")
    if max(load_before, load_after) > 1.0:
        print("note: the machine was busy; the figures are noisy, run again when it is idle")


if __name__ == "__main__":
    main()
