#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe's command line under wine, as on Linux (tests/x11/command_line.py): --help
# and --version print to stdout and end with 0, an unknown option or an argument is one
# line on stderr and status 2; none of them opens a window.
# Usage: command_line.py VERSION RUNNER... PROGRAM.exe (RUNNER: scripts/wine.sh PREFIX)
import re
import subprocess
import sys

USAGE = re.compile(r"\AUsage: \S*blackbody \[options\]\n(.*\n)*Options:\n"
                   r"(.*\n)*  -h, --help +\S.*\n(.*\n)*  -v, --version +\S.*\n", re.M)


def cases(version):
    """arguments, expected status, stdout (a pattern, or the exact text), stderr (exact)."""
    return [
        (["--version"], 0, f"blackbody {version}\n", ""),
        (["-h"], 0, USAGE, ""),
        (["--bogus"], 2, "", "blackbody: Unknown option 'bogus'.\n"),
        (["--help", "file.txt"], 2, "", "blackbody: Unexpected argument 'file.txt'.\n"),
    ]


def failures(command, arguments, status, stdout, stderr):
    # wine starts in seconds; a program that opened its windows would not end at all.
    result = subprocess.run(command + arguments, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=120)
    # The console's line ends, where wine hands them on.
    out, err = result.stdout.replace("\r\n", "\n"), result.stderr.replace("\r\n", "\n")
    found = []
    if result.returncode != status:
        found.append(f"exit status {result.returncode}, expected {status}")
    if err != stderr:
        found.append(f"stderr {err!r}, expected {stderr!r}")
    if isinstance(stdout, str) and out != stdout or not isinstance(stdout, str) and not stdout.match(out):
        found.append(f"stdout {out!r}, expected {getattr(stdout, 'pattern', stdout)!r}")
    return found


def main():
    version, command = sys.argv[1], sys.argv[2:]
    failed = 0
    for arguments, status, stdout, stderr in cases(version):
        found = failures(command, arguments, status, stdout, stderr)
        print(f"{'FAIL' if found else 'PASS'}: {' '.join(arguments)} -> {status}")
        for line in found:
            print(f"    {line}")
        failed += bool(found)
    sys.exit(1 if failed else 0)


main()
