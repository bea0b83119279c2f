# SPDX-License-Identifier: MIT
# No binary of the project carries an RPATH or RUNPATH: the dynamic linker takes every
# library from the system's directories, never from the build tree, the program's own
# directory or the directory it is started from (an empty entry means that one).
# Arguments: ELF files, or .deb packages whose every ELF file is checked.
import os
import subprocess
import sys
import tempfile

from harness import check, run


def elf_files(path):
    if not path.endswith(".deb"):
        yield path, path
        return
    with tempfile.TemporaryDirectory(prefix="bb-runpath-") as root:
        subprocess.run(["dpkg-deb", "-x", path, root], check=True)
        for folder, _, names in os.walk(root):
            for name in names:
                file = os.path.join(folder, name)
                with open(file, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        yield file, f"{os.path.basename(path)}:{os.path.relpath(file, root)}"


def no_search_path(file):
    dynamic = subprocess.run(["readelf", "-d", file], capture_output=True, text=True, check=True).stdout
    paths = [line.strip() for line in dynamic.splitlines() if "(RPATH)" in line or "(RUNPATH)" in line]
    check(not paths, "; ".join(paths))


def body(results):
    checked = 0
    for path in sys.argv[1:]:
        for file, label in elf_files(path):
            checked += 1
            results.case(f"{label}: no RPATH or RUNPATH", lambda file=file: no_search_path(file))
    check(checked, "no ELF file was checked")


run(body)
