# SPDX-License-Identifier: MIT
# scripts/setup.sh run by a user who is neither root nor has sudo, on a machine where every
# package is installed (a school's lab machine): nothing to do, so it asks for nothing and
# succeeds. Needs root to become another user; skipped (77) otherwise. Only the groups
# installed here can be checked: on a machine without the test packages (a packager's plain
# build), "build run test" is left out and the script ends as skipped.
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

from harness import check, run


def body(results):
    check(len(sys.argv) == 2, "usage: setup_as_user.py <source folder>")
    if os.geteuid() != 0:
        print("skipped: needs root to run as another user", flush=True)
        sys.exit(77)
    source = sys.argv[1]
    nobody = pwd.getpwnam("nobody")
    with tempfile.TemporaryDirectory(prefix="bb-setup-") as tmp:
        # The script and its list where that user can read them.
        os.makedirs(os.path.join(tmp, "scripts"))
        shutil.copy(os.path.join(source, "scripts", "setup.sh"), os.path.join(tmp, "scripts"))
        shutil.copy(os.path.join(source, "debian-packages.txt"), tmp)
        for folder, _, names in os.walk(tmp):
            os.chmod(folder, 0o755)
            for name in names:
                os.chmod(os.path.join(folder, name), 0o755)
        # No sudo on this user's PATH.
        bin_dir = os.path.join(tmp, "bin")
        os.mkdir(bin_dir)
        for folder in ("/usr/sbin", "/usr/bin", "/sbin", "/bin"):
            for name in os.listdir(folder):
                link = os.path.join(bin_dir, name)
                if name != "sudo" and not os.path.lexists(link):
                    os.symlink(os.path.join(folder, name), link)
        env = {"PATH": bin_dir, "HOME": tmp, "LANG": "C.UTF-8"}
        left_out = []
        for groups in (["build", "run"], ["build", "run", "test"]):
            missing = not_installed(os.path.join(source, "scripts", "setup.sh"), groups)
            if missing:
                print(f"SKIP setup.sh {' '.join(groups)}: not installed here: {' '.join(missing)}", flush=True)
                left_out.append(groups)
                continue

            def as_user(groups=groups):
                result = subprocess.run(["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                                         "--clear-groups", os.path.join(tmp, "scripts", "setup.sh")] + groups,
                                        capture_output=True, text=True, env=env, cwd=tmp, timeout=120)
                check(result.returncode == 0, f"exit status {result.returncode}: {result.stderr.strip()}")
                check(not result.stdout.strip() and not result.stderr.strip(),
                      f"said {result.stdout.strip()!r} {result.stderr.strip()!r}")
            results.case(f"setup.sh {' '.join(groups)} as nobody, all installed: nothing asked", as_user)
    if left_out and not results.failed:
        sys.exit(77)


def not_installed(setup, groups):
    """The packages of the groups, for this machine's release, that are not installed."""
    listed = subprocess.run([setup, "--list"] + groups, capture_output=True, text=True, check=True).stdout.split()
    status = subprocess.run(["dpkg-query", "-W", "-f", "${Package} ${db:Status-Abbrev}\n"] + listed,
                            capture_output=True, text=True).stdout
    installed = {line.split()[0] for line in status.splitlines() if line.split()[1:2] == ["ii"]}
    return [name for name in listed if name not in installed]


run(body)
