# SPDX-License-Identifier: MIT
# No binary of the project carries an RPATH or RUNPATH: the dynamic linker takes every
# library from the system's directories, never from the build tree, the program's own
# directory or the directory it is started from (an empty entry means that one).
# Arguments: ELF files, or .deb packages whose every ELF file is checked.
import os
import subprocess
import sys
import tempfile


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


def main():
    failed = checked = 0
    for path in sys.argv[1:]:
        for file, label in elf_files(path):
            checked += 1
            dynamic = subprocess.run(["readelf", "-d", file], capture_output=True, text=True, check=True).stdout
            paths = [line.strip() for line in dynamic.splitlines() if "(RPATH)" in line or "(RUNPATH)" in line]
            if paths:
                failed += 1
                print(f"FAIL {label}: {'; '.join(paths)}")
            else:
                print(f"PASS {label}: no RPATH or RUNPATH")
    if checked == 0:
        print("FAIL no ELF file was checked")
        sys.exit(1)
    sys.exit(1 if failed else 0)


main()
