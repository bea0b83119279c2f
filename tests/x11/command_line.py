# SPDX-License-Identifier: MIT
# The command line. --help and --version print to stdout and end with 0 (1 where stdout
# cannot take the text); an unknown option
# or an argument is one line on stderr and status 2. None of them needs a display, and on
# a desktop none of them creates a window. Qt's own options reach Qt.
import os
import re
import subprocess
import sys
import tempfile

from desktop import Desktop
from harness import Failure, check, program_path, run, wait_for
from processes import clean_environment, free_display_number

USAGE = re.compile(r"\AUsage: \S*blackbody \[options\]\n(.*\n)*Options:\n"
                   r"(.*\n)*  -h, --help +\S.*\n(.*\n)*  -v, --version +\S.*\n", re.M)


def cases(version, missing_display):
    """arguments, expected status, stdout (a pattern, or the exact text), stderr (exact)."""
    version_line = f"blackbody {version}\n"
    return [
        (["--help"], 0, USAGE, ""),
        (["-h"], 0, USAGE, ""),
        (["--version"], 0, version_line, ""),
        (["-v"], 0, version_line, ""),
        (["--help", "--version"], 0, USAGE, ""),
        (["--bogus"], 2, "", "blackbody: Unknown option 'bogus'.\n"),
        (["-x"], 2, "", "blackbody: Unknown option 'x'.\n"),
        (["-hv"], 2, "", "blackbody: Unknown option 'hv'.\n"),
        (["--help-all"], 2, "", "blackbody: Unknown option 'help-all'.\n"),
        (["--version", "--bogus"], 2, "", "blackbody: Unknown option 'bogus'.\n"),
        (["file.txt"], 2, "", "blackbody: Unexpected argument 'file.txt'.\n"),
        (["--help", "file.txt"], 2, "", "blackbody: Unexpected argument 'file.txt'.\n"),
        (["-display"], 2, "", "blackbody: Missing value after '-display'.\n"),
        # Qt's own options pass on, with their values: a session manager's restart command,
        # a platform, a style.
        (["-session", "1234_5678", "-platform", "offscreen", "-style=Fusion", "--version"], 0, version_line, ""),
        # -display reaches Qt's X11 platform, which names the display it could not open.
        (["-display", missing_display], 1, "", f'blackbody: cannot start: cannot open display "{missing_display}"\n'),
    ]


def run_program(path, arguments, env):
    with tempfile.TemporaryDirectory(prefix="bb-cmdline-") as cwd:
        try:
            result = subprocess.run([path] + arguments, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 20 s (did it start its windows?)") from None
    check(result.returncode >= 0, f"killed by signal {-result.returncode}; stderr {result.stderr!r}")
    return result


def output_not_written(path, arguments, env):
    """Where standard output cannot take the text (a full disk), the program says so and
    ends with 1 instead of reporting success."""
    with tempfile.TemporaryDirectory(prefix="bb-cmdline-") as cwd, open("/dev/full", "w") as full:
        result = subprocess.run([path] + arguments, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=full,
                                stderr=subprocess.PIPE, text=True, timeout=20)
    check(result.returncode >= 0, f"killed by signal {-result.returncode}; stderr {result.stderr!r}")
    expected = "blackbody: cannot write to standard output: No space left on device\n"
    check(result.returncode == 1, f"exit status {result.returncode}, expected 1; stderr {result.stderr!r}")
    check(result.stderr == expected, f"stderr {result.stderr!r}, expected {expected!r}")


def expect(result, status, stdout, stderr):
    check(result.returncode == status, f"exit status {result.returncode}, expected {status}; "
                                       f"stderr {result.stderr!r}")
    check(result.stderr == stderr, f"stderr {result.stderr!r}, expected {stderr!r}")
    if isinstance(stdout, str):
        check(result.stdout == stdout, f"stdout {result.stdout!r}, expected {stdout!r}")
    else:
        check(stdout.match(result.stdout), f"stdout is not the usage: {result.stdout!r}")


def no_window_on_a_desktop(path):
    """--help on an X desktop: no window of the program is created, let alone mapped. An
    observer of the root window sees every top-level window created; marks set on the root
    before and after the run show that it saw everything in between."""
    with Desktop() as desk:
        observed = os.path.join(desk.tmp, "observed")
        with open(observed, "w") as out:
            observer = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure", "-event",
                                         "property"], stdout=out, stderr=subprocess.DEVNULL, env=desk.env)
        try:
            def events():
                with open(observed) as f:
                    text = f.read()
                # Each event's kind, and for a window's creation or mapping the window.
                return re.findall(r"^(\w+) event, .*\n\s+(?:(?:parent|event) 0x[0-9a-f]+, window (0x[0-9a-f]+)"
                                  r"|atom 0x[0-9a-f]+ \((BB_MARK_\w+)\))", text, re.M)

            def mark(name):
                """Sets a mark on the root window until the observer has seen it (it may not
                be listening yet); returns the events up to the first sight of it."""
                atom = f"BB_MARK_{name}"

                def seen():
                    desk.run(["xprop", "-root", "-f", atom, "8s", "-set", atom, "1"])
                    now = events()
                    at = [i for i, event in enumerate(now) if event[2] == atom]
                    return at and [now[:at[0]]]
                return wait_for(seen, 10, f"the observer to see {atom} on the root window", interval=0.1)[0]

            before = len(mark("BEFORE"))
            result = run_program(path, ["--help"], desk.env)
            expect(result, 0, USAGE, "")
            between = mark("AFTER")[before:]
            made = [window for kind, window, _ in between if kind in ("CreateNotify", "MapNotify")]
            check(not made, f"windows were created or mapped while --help ran: {made}")
        finally:
            observer.kill()
            observer.wait()


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: command_line.py <blackbody> <version>")
    version = sys.argv[2]
    missing_display = f":{free_display_number()}"
    # No display and no session at all.
    env = clean_environment()
    for arguments, status, stdout, stderr in cases(version, missing_display):
        results.case(f"{' '.join(arguments)} -> {status}",
                     lambda arguments=arguments, status=status, stdout=stdout, stderr=stderr:
                     expect(run_program(path, arguments, env), status, stdout, stderr))
    for arguments in (["--help"], ["--version"]):
        results.case(f"{' '.join(arguments)} >/dev/full -> 1",
                     lambda arguments=arguments: output_not_written(path, arguments, env))
    results.case("--help on an X desktop creates no window", lambda: no_window_on_a_desktop(path))


run(body)
