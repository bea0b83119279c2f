# SPDX-License-Identifier: MIT
# Qt platforms other than X11. On each one the program either runs, or says in one line
# why it cannot start and ends with 1: never a crash, never a core dump, and the line
# gives the real reason, not some other warning Qt printed on the way.
import glob
import os
import re
import signal
import subprocess
import sys
import tempfile

from harness import check, holds_for, program_path, run, wait_for
from processes import allow_core_dumps, check_no_core_file, clean_environment, dies_with_parent, free_display_number

# Qt logs each widget it paints under this rule: a form painted (its window is a
# FormWidget) means the program is up.
PAINTING_RULES = "qt.widgets.painting.info=true"
FORM_PAINTED = re.compile(r"^qt\.widgets\.painting: Drawing .* of FormWidget\(", re.M)
CANNOT_START = "blackbody: cannot start: "

RUNS, FAILS, EITHER = "runs", "cannot start", "runs or cannot start"


def cases():
    """name, QT_QPA_PLATFORM, extra environment, plugin file, expected outcome, the reason's
    pattern. Outcomes that hang on hardware (a frame buffer, a DRM device) follow what this
    machine has."""
    frame_buffer = bool(glob.glob("/dev/fb[0-9]*"))
    drm = bool(glob.glob("/dev/dri/card[0-9]*"))
    missing_display = f":{free_display_number()}"
    return [
        ("offscreen", "offscreen", {}, "offscreen", RUNS, None),
        ("minimal", "minimal", {}, "minimal", RUNS, None),
        # Any free port: tests may run side by side.
        ("vnc", "vnc:port=0", {}, "vnc", RUNS, None),
        ("linuxfb", "linuxfb", {}, "linuxfb", EITHER if frame_buffer else FAILS, r"\bno screen\b.*linuxfb"),
        # Without XDG_RUNTIME_DIR Qt warns about it first; that is not why eglfs gives up.
        ("eglfs without XDG_RUNTIME_DIR", "eglfs", {"XDG_RUNTIME_DIR": None}, "eglfs",
         EITHER if drm else FAILS, r"DRM"),
        ("minimalegl", "minimalegl", {}, "minimalegl", EITHER, r"EGL"),
        ("vkkhrdisplay", "vkkhrdisplay", {}, "vkkhrdisplay", EITHER, r"."),
        ("xcb without a display", "xcb", {"DISPLAY": missing_display}, "xcb", FAILS,
         re.escape(f'cannot open display "{missing_display}"')),
        # No compositor behind WAYLAND_DISPLAY (and here, possibly, no Wayland plugin either).
        ("wayland without a compositor", "wayland", {"WAYLAND_DISPLAY": "bb-no-compositor"}, None, FAILS,
         r"(?i)wayland"),
    ]


def start(path, platform, extra_env, cwd):
    env = clean_environment()
    # TMPDIR: where Qt makes a runtime directory when XDG_RUNTIME_DIR is not set.
    env.update({"HOME": cwd, "TMPDIR": cwd, "XDG_RUNTIME_DIR": os.path.join(cwd, "runtime"), "QT_QPA_PLATFORM": platform,
                "QT_LOGGING_RULES": PAINTING_RULES})
    for key, value in extra_env.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value

    def prepare():
        # A crash leaves its core file in cwd; if this script is killed, the program goes too.
        allow_core_dumps()
        dies_with_parent(signal.SIGKILL)()
    stderr = open(os.path.join(cwd, "stderr"), "w+b")
    process = subprocess.Popen([path], cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=stderr, preexec_fn=prepare)
    return process, stderr


def outcome(path, platform, extra_env, expected, reason):
    with tempfile.TemporaryDirectory(prefix="bb-platform-") as cwd:
        os.mkdir(os.path.join(cwd, "runtime"), 0o700)
        process, stderr = start(path, platform, extra_env, cwd)

        def text():
            stderr.seek(0)
            return stderr.read().decode(errors="replace")
        try:
            def up_or_ended():
                return process.poll() is not None or FORM_PAINTED.search(text())
            wait_for(up_or_ended, 20, "the program to paint a window or to end")
            if process.poll() is None:
                # Up: it has to stay up, then a signal of ours ends it (Qt's frame-buffer
                # platforms catch it and exit with 1).
                holds_for(lambda: process.poll() is None, 1.0, "running after the first paint")
                check(expected != FAILS, "it runs, yet this platform cannot work here")
                process.send_signal(signal.SIGTERM)
                status = process.wait(timeout=10)
                check(status == -signal.SIGTERM or status >= 0, f"killed by signal {-status} after SIGTERM")
                result = "runs"
            else:
                status = process.returncode
                log = text()
                check(status >= 0, f"killed by signal {-status}; stderr {log[-2000:]!r}")
                lines = log.splitlines()
                check(status == 1, f"exit status {status}, expected 1; stderr {lines[-5:]}")
                check(len(lines) == 1, f"{len(lines)} lines on stderr, expected one: {lines}")
                check(lines[0].startswith(CANNOT_START), f"the line does not say it cannot start: {lines[0]!r}")
                why = lines[0][len(CANNOT_START):]
                check(re.search(reason, why), f"the reason {why!r} does not match {reason!r}")
                check(expected != RUNS, f"it cannot start: {why}")
                result = lines[0]
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            stderr.close()
        check_no_core_file(cwd)
        return result


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: platforms.py <blackbody> <Qt's platform plugin directory>")
    plugin_dir = sys.argv[2]
    plugins = {re.sub(r"^libq(.*)\.so$", r"\1", name) for name in os.listdir(plugin_dir)}
    for name, platform, extra_env, plugin, expected, reason in cases():
        if plugin is not None and plugin not in plugins:
            print(f"SKIP {name}: Qt's {plugin} plugin is not installed", flush=True)
            continue
        what = results.case(f"{name}: {expected}", lambda platform=platform, extra_env=extra_env, expected=expected,
                            reason=reason: outcome(path, platform, extra_env, expected, reason))
        if what:
            print(f"    {what}", flush=True)


run(body)
