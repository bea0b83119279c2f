# SPDX-License-Identifier: MIT
# The .deb that CPack made: its files and their owners and modes (dpkg-deb -c), its control
# fields (dpkg-deb -I), dependencies that cover every library the program links, and the
# installed files themselves: icons of the sizes their folders say, launcher and metadata
# under one id, compressed changelog and manual page without time stamps, matching versions.
# usage: deb_contents.py <package.deb> <application id> <version> <architecture> [<sysroot>]
# The architecture is the package's target's; a cross-built package names the sysroot it
# was built against, where its libraries and their packages are looked up.
import glob
import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from harness import check, run


def output(argv):
    result = subprocess.run(argv, capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(argv)} failed: {result.stderr.strip()}")
    return result.stdout


class Package:
    """The .deb, its files unpacked into root, and what it is expected to hold."""

    def __init__(self, deb, app_id, version, arch, sysroot, root):
        self.deb, self.app_id, self.version, self.root = deb, app_id, version, root
        self.arch, self.sysroot = arch, sysroot
        self.icons = {f"usr/share/icons/hicolor/{n}x{n}/apps/{app_id}.png": n for n in (32, 48, 128, 256)}
        self.expected_files = {
            "usr/bin/blackbody": "-rwxr-xr-x",
            f"usr/share/applications/{app_id}.desktop": "-rw-r--r--",
            f"usr/share/metainfo/{app_id}.metainfo.xml": "-rw-r--r--",
            f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg": "-rw-r--r--",
            "usr/share/man/man1/blackbody.1.gz": "-rw-r--r--",
            "usr/share/doc/blackbody/copyright": "-rw-r--r--",
            "usr/share/doc/blackbody/changelog.gz": "-rw-r--r--",
            **{path: "-rw-r--r--" for path in self.icons},
        }

    def installed(self, path):
        return os.path.join(self.root, path)

    def listing(self):
        """(mode, owner, path) of every entry, as dpkg-deb -c prints them."""
        entries = []
        for line in output(["dpkg-deb", "-c", self.deb]).splitlines():
            parts = line.split(None, 5)
            mode, owner, path = parts[0], parts[1], parts[5].split(" -> ")[0]
            entries.append((mode, owner, path.removeprefix("./").rstrip("/")))
        return entries

    def control(self):
        fields = {}
        for line in output(["dpkg-deb", "-f", self.deb]).splitlines():
            if line and not line.startswith(" ") and ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        return fields

    def depends_names(self):
        names = set()
        for alternative in self.control()["Depends"].split(","):
            names.add(alternative.split("|")[0].split("(")[0].strip())
        return names


def satisfied(alternative, sysroot):
    """Whether an installed package (here, or in the sysroot) meets "name (op version)"."""
    match = re.fullmatch(r"\s*([a-z0-9.+-]+)\s*(?:\(\s*(<<|<=|=|>=|>>)\s*(\S+)\s*\))?\s*", alternative)
    check(match, f"cannot read the dependency {alternative!r}")
    name, relation, version = match.groups()
    dpkg = ["dpkg-query", f"--admindir={sysroot}/var/lib/dpkg"] if sysroot else ["dpkg-query"]
    query = subprocess.run(dpkg + ["-W", "-f", "${Status}\t${Version}", name], capture_output=True, text=True)
    if query.returncode != 0 or not query.stdout.startswith("install ok installed\t"):
        return False
    if not relation:
        return True
    operator = {"<<": "lt", "<=": "le", "=": "eq", ">=": "ge", ">>": "gt"}[relation]
    installed = query.stdout.split("\t", 1)[1]
    return subprocess.run(["dpkg", "--compare-versions", installed, operator, version]).returncode == 0


def library_path(binary, library, sysroot):
    """Where the library is: as the dynamic linker finds it here, or in the sysroot's
    multiarch directories (whose package database names the files under the sysroot)."""
    if sysroot:
        found = glob.glob(os.path.join(sysroot, "lib", "*", library)) + glob.glob(
            os.path.join(sysroot, "usr", "lib", "*", library))
        check(found, f"{library} is not in {sysroot}")
        return found[0]
    return next(line.split("=>")[1].split("(")[0].strip()
                for line in output(["ldd", binary]).splitlines() if line.strip().startswith(library + " "))


def needed_packages(binary, sysroot):
    """The Debian packages that hold the libraries the program links directly."""
    needed = re.findall(r"^\s*NEEDED\s+(\S+)", output(["objdump", "-p", binary]), re.M)
    check(needed, "the program links no shared library?")
    dpkg = ["dpkg-query", f"--admindir={sysroot}/var/lib/dpkg"] if sysroot else ["dpkg-query"]
    packages = set()
    for library in needed:
        path = library_path(binary, library, sysroot)
        owner = subprocess.run(dpkg + ["-S", os.path.realpath(path)], capture_output=True, text=True)
        if owner.returncode != 0:
            owner = subprocess.run(dpkg + ["-S", path], capture_output=True, text=True)
        check(owner.returncode == 0, f"no package holds {path}")
        packages.add(owner.stdout.split(":")[0].strip())
    return needed, packages


def files_and_modes(package):
    entries = package.listing()
    expected_files = package.expected_files
    files = {path: mode for mode, _, path in entries if not mode.startswith("d")}
    check(files == expected_files, f"unexpected: {sorted(set(files) - set(expected_files))}, "
                                   f"missing: {sorted(set(expected_files) - set(files))}, "
                                   f"modes: {sorted((p, m) for p, m in files.items() if expected_files.get(p) != m)}")
    dirs = [(mode, path) for mode, _, path in entries if mode.startswith("d")]
    bad = [d for d in dirs if d[0] != "drwxr-xr-x"]
    check(not bad, f"directories not 0755: {bad}")
    owners = {owner for _, owner, _ in entries}
    check(owners == {"root/root"}, f"owners {owners}")
    check(not any(path.startswith("usr/local") for _, _, path in entries), "files under /usr/local")


def control_fields(package):
    fields = package.control()
    for key, value in (("Package", "blackbody"), ("Version", package.version), ("Architecture", package.arch),
                       ("Section", "science"), ("Priority", "optional")):
        check(fields.get(key) == value, f"{key}: {fields.get(key)!r}, not {value!r}")
    for key in ("Maintainer", "Description", "Installed-Size", "Depends"):
        check(fields.get(key), f"no {key}")
    info = output(["dpkg-deb", "-I", package.deb])
    check(re.search(r"^\s+\d+ bytes,\s+\d+ lines\s+md5sums", info, re.M), "no md5sums in the control archive")


def dependencies(package):
    names = package.depends_names()
    needed, packages = needed_packages(package.installed("usr/bin/blackbody"), package.sysroot)
    missing = packages - names
    check(not missing, f"Depends {sorted(names)} lacks {sorted(missing)} (for {needed})")
    # Loaded at run time, so no library scan can find them.
    for name in ("qt6-qpa-plugins", "fonts-liberation"):
        check(name in names, f"Depends lacks {name}")
    # The narrow face: a package of its own since Debian 13, part of fonts-liberation before.
    narrow = [clause for clause in package.control()["Depends"].split(",") if "fonts-liberation-sans-narrow" in clause]
    check(narrow, "Depends lacks fonts-liberation-sans-narrow")
    check(any(satisfied(alternative, package.sysroot) for alternative in narrow[0].split("|")),
          f"{narrow[0].strip()!r}: no alternative is installed here")


def icons_sized(package):
    for path, size in package.icons.items():
        with open(package.installed(path), "rb") as f:
            head = f.read(24)
        check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
        width, height = struct.unpack(">II", head[16:24])
        check((width, height) == (size, size), f"{path} is {width}x{height}")
    svg = ElementTree.parse(package.installed(f"usr/share/icons/hicolor/scalable/apps/{package.app_id}.svg")).getroot()
    check(svg.tag.endswith("svg"), "the scalable icon is no SVG")


def one_id(package):
    app_id = package.app_id
    with open(package.installed(f"usr/share/applications/{app_id}.desktop"), encoding="utf-8") as f:
        entry = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
    check(entry.get("Icon") == app_id, f"Icon={entry.get('Icon')}")
    check(entry.get("Exec", "").split()[0] == "blackbody", f"Exec={entry.get('Exec')}")
    meta = ElementTree.parse(package.installed(f"usr/share/metainfo/{app_id}.metainfo.xml")).getroot()
    check(meta.findtext("id") == app_id, f"metainfo id {meta.findtext('id')}")
    launchable = meta.find("launchable")
    check(launchable is not None and launchable.text == f"{app_id}.desktop", "launchable")
    check(meta.find("provides/binary").text == "blackbody", "provides binary")
    release = meta.find("releases/release")
    check(release.get("version") == package.version, f"metainfo's latest release {release.get('version')}")


def compressed_without_time_stamp(package, path):
    with open(package.installed(path), "rb") as f:
        header = f.read(10)
    check(header[:2] == b"\x1f\x8b", f"{path} is not gzip")
    flags, mtime = header[3], struct.unpack("<I", header[4:8])[0]
    check(mtime == 0 and not flags & 0x08, f"{path} keeps a time stamp or file name (gzip -n)")
    check(header[8] == 2, f"{path} is not compressed with -9")
    with gzip.open(package.installed(path), "rt", encoding="utf-8") as f:
        return f.read()


def changelog_and_manual(package):
    version = package.version
    changelog = compressed_without_time_stamp(package, "usr/share/doc/blackbody/changelog.gz")
    first = changelog.splitlines()[0]
    check(first.startswith(f"blackbody ({version}) "), f"changelog starts {first!r}")
    manual = compressed_without_time_stamp(package, "usr/share/man/man1/blackbody.1.gz")
    check(".TH BLACKBODY 1" in manual, "no manual page header")
    check(f'"blackbody {version}"' in manual, "the manual page names another version")


def copyright_file(package):
    with open(package.installed("usr/share/doc/blackbody/copyright"), encoding="utf-8") as f:
        text = f.read()
    check(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
          "not machine-readable")
    check("\nLicense: MIT\n" in text and "Permission is hereby granted" in text, "no MIT licence text")


def stripped(package):
    sections = output(["readelf", "-S", "-W", package.installed("usr/bin/blackbody")])
    check(".symtab" not in sections and ".debug_info" not in sections, "the program is not stripped")


CHECKS = [
    ("files, owners and modes", files_and_modes),
    ("control fields", control_fields),
    ("Depends covers every linked library and the run-time plugins", dependencies),
    ("icons of the sizes their folders name", icons_sized),
    ("launcher and metadata share one id and the version", one_id),
    ("changelog and manual page compressed without time stamps", changelog_and_manual),
    ("machine-readable MIT copyright", copyright_file),
    ("the program is stripped", stripped),
]


def body(results):
    check(len(sys.argv) >= 5,
          "usage: deb_contents.py <package.deb> <application id> <version> <architecture> [<sysroot>]")
    deb, app_id, version, arch = sys.argv[1:5]
    sysroot = sys.argv[5] if len(sys.argv) > 5 else ""
    check(os.path.isfile(deb), f"no package at {deb}")
    with tempfile.TemporaryDirectory(prefix="bb-deb-") as root:
        output(["dpkg-deb", "-x", deb, root])
        package = Package(deb, app_id, version, arch, sysroot, root)
        for name, function in CHECKS:
            results.case(name, lambda function=function: function(package))


run(body)
