# SPDX-License-Identifier: MIT
# The .deb that CPack made: its files and their owners and modes (dpkg-deb -c), its control
# fields (dpkg-deb -I), dependencies that cover every library the program links, and the
# installed files themselves: icons of the sizes their folders say, launcher and metadata
# under one id, compressed changelog and manual page without time stamps, matching versions.
# usage: deb_contents.py <package.deb> <application id> <version>
import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

failed = 0


def case(name, function):
    global failed
    try:
        function()
    except AssertionError as error:
        failed += 1
        print(f"FAIL {name}: {error}", flush=True)
        return
    print(f"PASS {name}", flush=True)


def run(argv):
    result = subprocess.run(argv, capture_output=True, text=True)
    assert result.returncode == 0, f"{' '.join(argv)} failed: {result.stderr.strip()}"
    return result.stdout


deb, app_id, version = sys.argv[1:4]
assert os.path.isfile(deb), f"no package at {deb}"
arch = run(["dpkg", "--print-architecture"]).strip()
icons = {f"usr/share/icons/hicolor/{n}x{n}/apps/{app_id}.png": n for n in (32, 48, 128, 256)}
expected_files = {
    "usr/bin/blackbody": "-rwxr-xr-x",
    f"usr/share/applications/{app_id}.desktop": "-rw-r--r--",
    f"usr/share/metainfo/{app_id}.metainfo.xml": "-rw-r--r--",
    f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg": "-rw-r--r--",
    "usr/share/man/man1/blackbody.1.gz": "-rw-r--r--",
    "usr/share/doc/blackbody/copyright": "-rw-r--r--",
    "usr/share/doc/blackbody/changelog.gz": "-rw-r--r--",
    **{path: "-rw-r--r--" for path in icons},
}


def listing():
    """(mode, owner, path) of every entry, as dpkg-deb -c prints them."""
    entries = []
    for line in run(["dpkg-deb", "-c", deb]).splitlines():
        parts = line.split(None, 5)
        mode, owner, path = parts[0], parts[1], parts[5].split(" -> ")[0]
        entries.append((mode, owner, path.removeprefix("./").rstrip("/")))
    return entries


def files_and_modes():
    entries = listing()
    files = {path: mode for mode, _, path in entries if not mode.startswith("d")}
    assert files == expected_files, (f"unexpected: {sorted(set(files) - set(expected_files))}, "
                                     f"missing: {sorted(set(expected_files) - set(files))}, "
                                     f"modes: {sorted((p, m) for p, m in files.items() if expected_files.get(p) != m)}")
    dirs = [(mode, path) for mode, _, path in entries if mode.startswith("d")]
    bad = [d for d in dirs if d[0] != "drwxr-xr-x"]
    assert not bad, f"directories not 0755: {bad}"
    owners = {owner for _, owner, _ in entries}
    assert owners == {"root/root"}, f"owners {owners}"
    assert not any(path.startswith("usr/local") for _, _, path in entries), "files under /usr/local"


def control():
    fields = {}
    text = run(["dpkg-deb", "-f", deb])
    for line in text.splitlines():
        if line and not line.startswith(" ") and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def control_fields():
    fields = control()
    for key, value in (("Package", "blackbody"), ("Version", version), ("Architecture", arch),
                       ("Section", "science"), ("Priority", "optional")):
        assert fields.get(key) == value, f"{key}: {fields.get(key)!r}, not {value!r}"
    for key in ("Maintainer", "Description", "Installed-Size", "Depends"):
        assert fields.get(key), f"no {key}"
    info = run(["dpkg-deb", "-I", deb])
    assert re.search(r"^\s+\d+ bytes,\s+\d+ lines\s+md5sums", info, re.M), "no md5sums in the control archive"


def depends_names():
    names = set()
    for alternative in control()["Depends"].split(","):
        names.add(alternative.split("|")[0].split("(")[0].strip())
    return names


def needed_packages(binary):
    """The Debian packages that hold the libraries the program links directly."""
    needed = re.findall(r"^\s*NEEDED\s+(\S+)", run(["objdump", "-p", binary]), re.M)
    assert needed, "the program links no shared library?"
    packages = set()
    for library in needed:
        path = next(line.split("=>")[1].split("(")[0].strip()
                    for line in run(["ldd", binary]).splitlines() if line.strip().startswith(library + " "))
        owner = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True)
        if owner.returncode != 0:
            owner = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
        assert owner.returncode == 0, f"no package holds {path}"
        packages.add(owner.stdout.split(":")[0].strip())
    return needed, packages


with tempfile.TemporaryDirectory(prefix="bb-deb-") as root:
    run(["dpkg-deb", "-x", deb, root])

    def installed(path):
        return os.path.join(root, path)

    def dependencies():
        names = depends_names()
        needed, packages = needed_packages(installed("usr/bin/blackbody"))
        missing = packages - names
        assert not missing, f"Depends {sorted(names)} lacks {sorted(missing)} (for {needed})"
        # Loaded at run time, so no library scan can find them.
        for package in ("qt6-qpa-plugins", "fonts-liberation"):
            assert package in names, f"Depends lacks {package}"

    def icons_sized():
        for path, size in icons.items():
            with open(installed(path), "rb") as f:
                head = f.read(24)
            assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
            width, height = struct.unpack(">II", head[16:24])
            assert (width, height) == (size, size), f"{path} is {width}x{height}"
        svg = ElementTree.parse(installed(f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg")).getroot()
        assert svg.tag.endswith("svg"), "the scalable icon is no SVG"

    def one_id():
        with open(installed(f"usr/share/applications/{app_id}.desktop"), encoding="utf-8") as f:
            entry = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
        assert entry.get("Icon") == app_id, f"Icon={entry.get('Icon')}"
        assert entry.get("Exec", "").split()[0] == "blackbody", f"Exec={entry.get('Exec')}"
        meta = ElementTree.parse(installed(f"usr/share/metainfo/{app_id}.metainfo.xml")).getroot()
        assert meta.findtext("id") == app_id, f"metainfo id {meta.findtext('id')}"
        launchable = meta.find("launchable")
        assert launchable is not None and launchable.text == f"{app_id}.desktop", "launchable"
        assert meta.find("provides/binary").text == "blackbody", "provides binary"
        release = meta.find("releases/release")
        assert release.get("version") == version, f"metainfo's latest release {release.get('version')}"

    def compressed_without_time_stamp(path):
        with open(installed(path), "rb") as f:
            header = f.read(10)
        assert header[:2] == b"\x1f\x8b", f"{path} is not gzip"
        flags, mtime = header[3], struct.unpack("<I", header[4:8])[0]
        assert mtime == 0 and not flags & 0x08, f"{path} keeps a time stamp or file name (gzip -n)"
        assert header[8] == 2, f"{path} is not compressed with -9"
        with gzip.open(installed(path), "rt", encoding="utf-8") as f:
            return f.read()

    def changelog_and_manual():
        changelog = compressed_without_time_stamp("usr/share/doc/blackbody/changelog.gz")
        first = changelog.splitlines()[0]
        assert first.startswith(f"blackbody ({version}) "), f"changelog starts {first!r}"
        manual = compressed_without_time_stamp("usr/share/man/man1/blackbody.1.gz")
        assert ".TH BLACKBODY 1" in manual, "no manual page header"
        assert f'"blackbody {version}"' in manual, "the manual page names another version"

    def copyright_file():
        with open(installed("usr/share/doc/blackbody/copyright"), encoding="utf-8") as f:
            text = f.read()
        assert text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"), \
            "not machine-readable"
        assert "\nLicense: MIT\n" in text and "Permission is hereby granted" in text, "no MIT licence text"

    def stripped():
        sections = run(["readelf", "-S", "-W", installed("usr/bin/blackbody")])
        assert ".symtab" not in sections and ".debug_info" not in sections, "the program is not stripped"

    case("files, owners and modes", files_and_modes)
    case("control fields", control_fields)
    case("Depends covers every linked library and the run-time plugins", dependencies)
    case("icons of the sizes their folders name", icons_sized)
    case("launcher and metadata share one id and the version", one_id)
    case("changelog and manual page compressed without time stamps", changelog_and_manual)
    case("machine-readable MIT copyright", copyright_file)
    case("the program is stripped", stripped)

print("failed: %d" % failed if failed else "all passed")
sys.exit(1 if failed else 0)
