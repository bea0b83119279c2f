# SPDX-License-Identifier: MIT
# A packager's plain build on a machine with the build packages but without the test
# tools: configure works, names the missing packages in one message, and CTest runs the
# unit tests and shows the others as skipped. The missing tools are hidden from a
# configure of the sources in a folder of its own: programs by a PATH without them,
# CMake packages by CMAKE_DISABLE_FIND_PACKAGE_*, pkg-config modules by a search path
# without their .pc files.
# Arguments: the source folder, the cmake program.
import glob
import os
import re
import subprocess
import sys
import tempfile

from harness import check, run

HIDDEN_PROGRAMS = {"Xvfb", "openbox", "xdotool", "wmctrl", "xprop", "xrandr", "import", "dbus-daemon",
                   "clang-format", "lintian", "hardening-check", "desktop-file-validate", "appstreamcli",
                   "weston", "Xwayland", "kwin_wayland", "orca", "wayland-scanner", "man", "readelf", "file"}
HIDDEN_MODULES = {"sm.pc", "ice.pc", "wayland-client.pc"}
HIDDEN_PACKAGES = ["Python3", "PlasmaWaylandProtocols", "benchmark"]
EXPECTED_PACKAGES = {"python3", "xvfb", "openbox", "xdotool", "clang-format", "lintian", "libsm-dev",
                     "plasma-wayland-protocols", "libwayland-dev", "libwayland-bin", "libbenchmark-dev", "file"}


def shadow(folder, sources, hidden):
    """A folder of links to every entry of the source folders but the hidden ones."""
    os.makedirs(folder, exist_ok=True)
    for source in sources:
        for path in glob.glob(os.path.join(source, "*")):
            name = os.path.basename(path)
            link = os.path.join(folder, name)
            if name not in hidden and not os.path.lexists(link):
                os.symlink(path, link)


def body(results):
    check(len(sys.argv) == 3, "usage: plain_configure.py <source folder> <cmake>")
    source, cmake = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="bb-plain-") as tmp:
        bin_dir, pc_dir, build = (os.path.join(tmp, name) for name in ("bin", "pkgconfig", "build"))
        shadow(bin_dir, ["/usr/local/bin", "/usr/bin", "/bin"], HIDDEN_PROGRAMS)
        shadow(pc_dir, glob.glob("/usr/lib/*/pkgconfig") + ["/usr/lib/pkgconfig", "/usr/share/pkgconfig"],
               HIDDEN_MODULES)
        env = dict(os.environ, PATH=bin_dir, PKG_CONFIG_LIBDIR=pc_dir)
        env.pop("PKG_CONFIG_PATH", None)

        def configure():
            result = subprocess.run([cmake, "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release"]
                                    + [f"-DCMAKE_DISABLE_FIND_PACKAGE_{name}=ON" for name in HIDDEN_PACKAGES],
                                    capture_output=True, text=True, env=env, timeout=300)
            check(result.returncode == 0, f"configure failed ({result.returncode}):\n{result.stderr[-3000:]}")
            text = " ".join(result.stderr.split())
            messages = re.findall(r"Tests left out .*? install: ((?:[a-z0-9][a-z0-9.+-]+ ?)+)", text)
            check(len(messages) == 1, f"{len(messages)} messages about left-out tests:\n{result.stderr[-3000:]}")
            named = set(messages[0].split())
            print(f"    missing: {' '.join(sorted(named))}", flush=True)
            check(EXPECTED_PACKAGES <= named, f"not named: {sorted(EXPECTED_PACKAGES - named)}")
        results.case("configure without the test tools names what is missing, once", configure, required=True)

        def listed():
            out = subprocess.run(["ctest", "-N"], cwd=build, capture_output=True, text=True, env=env).stdout
            for name in ("tst_radiation", "tst_readouts", "format_check", "x11_startup", "wm_xfwm4"):
                check(re.search(rf"Test +#\d+: {name}\n", out), f"{name} is not listed:\n{out[-2000:]}")
        results.case("every test is still listed", listed)

        def skipped():
            # Without file, CPack makes no .deb: its tests, and those of the .deb, are skipped.
            names = ["format_check", "x11_startup", "wayland_kwin_native", "pkg_deb_build", "pkg_no_runpath"]
            result = subprocess.run(["ctest", "-R", f"^({'|'.join(names)})$"], cwd=build,
                                    capture_output=True, text=True, env=env, timeout=60)
            check(result.returncode == 0, f"ctest failed:\n{result.stdout[-2000:]}")
            check(result.stdout.count("Skipped") >= len(names), f"not shown as skipped:\n{result.stdout[-2000:]}")
        results.case("the left-out tests run as skipped", skipped)


run(body)
