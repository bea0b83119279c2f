# SPDX-License-Identifier: MIT
# The packaged program is hardened as Debian's own packages are: hardening-check says yes
# to PIE, stack protector, fortified functions, read-only relocations and immediate
# binding, and lintian, run pedantic as a normal user (as a packager would), finds no
# hardening- tag. Control-flow protection is compiled in (its ENDBR64 landing pads are in
# the program's code), though hardening-check cannot say yes to it on Debian 12: glibc's
# start files there carry no CET mark, so no linked program gets one. Stack clash
# protection only shows in functions with large frames; hardening-check's "unknown" is
# taken for what it is.
# Arguments: the .deb.
import os
import platform
import pwd
import shutil
import subprocess
import sys
import tempfile

from harness import check, run

REQUIRED_YES = ["Position Independent Executable", "Stack protected", "Fortify Source functions",
                "Read-only relocations", "Immediate binding"]


def hardening_check(program):
    result = subprocess.run(["hardening-check", program], capture_output=True, text=True)
    print(result.stdout, end="", flush=True)
    lines = dict(line.strip().split(":", 1) for line in result.stdout.splitlines()[1:] if ":" in line)
    for name in REQUIRED_YES:
        check(name in lines, f"hardening-check does not report {name!r}")
        check(lines[name].strip().startswith("yes"), f"{name}:{lines[name]}")
    clash = lines.get("Stack clash protection", "").strip()
    check(clash.startswith(("yes", "unknown")), f"Stack clash protection: {clash}")


def landing_pads(program):
    code = subprocess.run(["objdump", "-d", "--no-show-raw-insn", program], capture_output=True, text=True,
                          check=True).stdout
    pads = code.count("endbr64")
    print(f"    {pads} ENDBR64 landing pads", flush=True)
    check(pads > 100, f"only {pads} ENDBR64 instructions: not built with -fcf-protection")


def as_user():
    """A way to run a command as a normal user: nothing where we are one, else nobody."""
    if os.geteuid() != 0:
        return [], None
    nobody = pwd.getpwnam("nobody")
    return ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"], nobody


def lintian_pedantic(deb):
    prefix, user = as_user()
    with tempfile.TemporaryDirectory(prefix="bb-lintian-") as folder:
        # The package where that user can read it, and a home of the user's own.
        copy = os.path.join(folder, os.path.basename(deb))
        shutil.copy(deb, copy)
        home = os.path.join(folder, "home")
        os.mkdir(home)
        os.chmod(folder, 0o755)
        os.chmod(copy, 0o644)
        if user:
            os.chown(home, user.pw_uid, user.pw_gid)
        env = dict(os.environ, HOME=home, TMPDIR=home)
        result = subprocess.run(prefix + ["lintian", "--pedantic", "-I", "--no-tag-display-limit", copy],
                                capture_output=True, text=True, env=env, cwd=home)
    print(result.stdout, end="", flush=True)
    check("running with root privileges" not in result.stderr, "lintian ran as root")
    tags = [line for line in result.stdout.splitlines() if " hardening-" in line]
    check(not tags, "; ".join(tags))
    check(result.returncode in (0, 1), f"lintian ended with {result.returncode}: {result.stderr.strip()}")


def body(results):
    check(len(sys.argv) == 2, "usage: hardening.py <package.deb>")
    deb = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="bb-hardening-") as root:
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        program = os.path.join(root, "usr", "bin", "blackbody")
        results.case("hardening-check: PIE, stack protector, fortify, relro, bind now", lambda: hardening_check(program))
        if platform.machine() in ("x86_64", "i686"):
            results.case("control-flow protection compiled in", lambda: landing_pads(program))
    results.case("lintian --pedantic as a normal user: no hardening- tag", lambda: lintian_pedantic(deb))


run(body)
