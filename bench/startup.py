#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of blackbody side by side with a bare Qt window, under Xvfb and openbox.

Builds (Release) the program, the two yardsticks in bench/ (bare_window: one empty
800x600 frameless window; controls_window: plain Qt widgets as many as the main window
has) and startup_probe, which starts a program and watches the centre of the screen
until the main window's colour appears there: the first painted frame. The programs
run in interleaved rounds on one private desktop, after a warm-up round that is not
counted. Prints the medians, their ratio, and the programs' peak resident memory.

    bench/startup.py [--runs N] [--build-dir DIR] [--settle-ms MS] [--also NAME=PATH ...]

--also adds another program (another build of blackbody, say) to the same rounds, so that
a change is measured against the program before it under the same conditions.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(REPO, "tests", "support"))
from desktop import Desktop  # noqa: E402
import main_window  # noqa: E402

OURS, BARE, CONTROLS = "blackbody", "bare window", "controls window"
PROGRAMS = {OURS: "app/blackbody", BARE: "bench/bare_window", CONTROLS: "bench/controls_window"}


def build(build_dir):
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        subprocess.run(["cmake", "--preset", "perf-release", "-B", build_dir], cwd=REPO, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j2", "--target", "blackbody", "bare_window",
                    "controls_window", "startup_probe", "layout_dump"], check=True, stdout=subprocess.DEVNULL)
    os.environ.setdefault("BB_LAYOUT_DUMP", os.path.join(build_dir, "tests", "layout_dump"))


def window_colour():
    """The main window's colour as the probe is given it, RRGGBB: what it waits for."""
    return "".join(f"{v:02x}" for v in main_window.WINDOW_RGB)


def qt_version():
    try:
        return subprocess.run(["qtpaths6", "--qt-query", "QT_VERSION"], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "?"


def measure(desk, probe, program, settle_ms):
    """One start: the first frame in ms and the peak resident memory in KiB."""
    result = subprocess.run([probe, window_colour(), str(settle_ms), program], env=desk.env, cwd=desk.tmp,
                            capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise RuntimeError(f"{program}: {result.stderr.strip()}")
    values = dict(field.split("=") for field in result.stdout.split())
    # The window has to be gone before the next program starts.
    desk.wait_for_no_windows(timeout=10)
    time.sleep(0.3)
    return float(values["first_frame_ms"]), int(values["peak_rss_first_frame_kib"]), int(values["peak_rss_kib"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15, help="counted rounds (default 15)")
    parser.add_argument("--build-dir", default=os.path.join(REPO, "build", "perf-release"))
    parser.add_argument("--settle-ms", type=int, default=1000,
                        help="how long each program runs after its first frame before its peak memory is read")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PATH",
                        help="another program measured in the same rounds, e.g. before=/tmp/blackbody")
    args = parser.parse_args()
    build_dir = os.path.abspath(args.build_dir)
    build(build_dir)
    probe = os.path.join(build_dir, "bench", "startup_probe")
    paths = {name: os.path.join(build_dir, path) for name, path in PROGRAMS.items()}

    names = [OURS, BARE, CONTROLS]
    for extra in args.also:
        name, _, path = extra.partition("=")
        if not path or name in paths:
            parser.error(f"--also {extra}: give a new name and a path, NAME=PATH")
        paths[name] = os.path.abspath(path)
        names.append(name)
    ours = [OURS] + names[3:]
    times = {name: [] for name in names}
    first_rss = {name: [] for name in names}
    rss = {name: [] for name in names}
    load_before = os.getloadavg()[0]
    with Desktop(1280, 1024) as desk:
        for name in names:  # warm-up: caches, fontconfig, the window manager
            measure(desk, probe, paths[name], args.settle_ms)
        for round_ in range(args.runs):
            # Each round in another order, so that no program always follows the same one.
            order = names[round_ % len(names):] + names[:round_ % len(names)]
            for name in order:
                t, first, peak = measure(desk, probe, paths[name], args.settle_ms)
                times[name].append(t)
                first_rss[name].append(first)
                rss[name].append(peak)
    load_after = os.getloadavg()[0]

    print(f"machine: {os.cpu_count()} cores, Qt {qt_version()}, Xvfb 1280x1024 + openbox, "
          f"load average {load_before:.2f} before, {load_after:.2f} after")
    print(f"{args.runs} interleaved rounds after one warm-up round; build {build_dir}")
    print(f"{'':18}{'first frame, ms':>34}    {'peak RSS, MiB':>24}")
    print(f"{'program':18}{'median':>10}{'min':>8}{'max':>8}{'':8}{'at first frame':>16}{'after':>8}")
    for name in names:
        print(f"{name:18}{statistics.median(times[name]):10.1f}{min(times[name]):8.1f}{max(times[name]):8.1f}"
              f"{'':8}{statistics.median(first_rss[name]) / 1024:16.1f}{statistics.median(rss[name]) / 1024:8.1f}")
    def ratio(values, a, b):
        return statistics.median(values[a]) / statistics.median(values[b])
    for name in ours:
        print(f"{name}: first frame {ratio(times, name, BARE):.2f}x the bare window's (goal <= 1.25), "
              f"{ratio(times, name, CONTROLS):.2f}x the controls window's (goal <= 1.00); "
              f"peak RSS {ratio(rss, name, CONTROLS):.2f}x the controls window's (goal <= 1.00)")
    print(f"first frame, controls window / bare window: {ratio(times, CONTROLS, BARE):.2f}")
    if max(load_before, load_after) > 1.0:
        print("note: the machine was busy; the figures are noisy, run again when it is idle")


if __name__ == "__main__":
    main()
