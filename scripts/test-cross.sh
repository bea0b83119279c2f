#!/usr/bin/env bash
# The Raspberry Pi's builds: the program and its unit tests cross-built for arm64 and armhf
# (Raspberry Pi OS, 64- and 32-bit, which is Debian's release of the same name: this
# machine's own, so that the cross compiler and Qt's code generators match the target's),
# the unit tests (model, platform core, number format, spectrum) and offscreen widget tests
# run under qemu-user, and the arm64 .deb made and linted. CI runs it in a fresh Debian 13
# root, the release Raspberry Pi OS is built on now (scripts/test-release.sh --cross).
# Usage: scripts/test-cross.sh [--sysroots] [arm64] [armhf]   (both when none is named)
#   --sysroots  only makes the sysroots (a download mostly), builds nothing
#
# Nothing of the target architecture is installed on this machine: its -dev packages (the
# group "sysroot" of debian-packages.txt) are extracted by mmdebstrap into
# build/sysroot-<arch>, from this machine's apt sources, and made again only when that
# list changes. cmake/toolchains/ points the cross compiler and qemu at it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The host side: cmake and Qt's code generators (build), lintian and python3 (test).
scripts/setup.sh build test cross
sysroots_only=0
if [ "${1:-}" = --sysroots ]; then
  sysroots_only=1
  shift
fi
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(arm64 armhf)

# The unit tests (tst_*, and core_* of tests/core/), the widget tests on Qt's offscreen
# platform, and the package's checks.
tests='^(tst_|core_|pkg_deb_build$|pkg_deb_contents$|pkg_lintian$|pkg_no_runpath$)'
# Left to the native build: the soak test (long, and long again under an emulator), the
# desktop files' checks, which do not depend on the architecture, and the line drawing's
# sweep against QPainter (minutes under an emulator; core_linedrawing holds the target's
# lines to QPainter's fingerprint, and tst_canvas every curve to the target's QPainter).
skip='^(tst_soak|tst_linedrawing|pkg_desktop_file|pkg_metainfo)$'

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
[ -n "$release" ] || { echo "test-cross: /etc/os-release names no release" >&2; exit 1; }
packages=$(scripts/setup.sh --list --release "$release" sysroot | paste -sd, -)
# The sysroot is made again when the release or its package list changes.
recipe="2 $release $packages"

# The host's enabled apt sources, for mmdebstrap to read the target's packages from.
host_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$f" ] && printf '%s\n' "$f"
  done
}

# The sysroot's own dpkg database, made from the extracted .debs (mmdebstrap's extract
# variant unpacks but does not install): dpkg-shlibdeps finds there which package holds
# each library and the symbols files that give the package's dependencies. Only the
# packages with libraries (a shlibs or symbols file) get their file lists, which name the
# files at their place under the sysroot, where dpkg-shlibdeps finds them. The database is
# in dpkg's first layout, with names not qualified by architecture: one architecture here.
register_packages() {
  local root=$1 deb name control f
  local admin=$root/var/lib/dpkg
  mkdir -p "$admin/info" "$admin/updates"
  : >"$admin/status"
  control=$(mktemp -d)
  for deb in "$root"/var/cache/apt/archives/*.deb; do
    name=$(dpkg-deb -f "$deb" Package)
    { dpkg-deb -f "$deb" | grep -v '^Status:'; echo 'Status: install ok installed'; echo; } >>"$admin/status"
    rm -rf "$control"/*
    dpkg-deb -e "$deb" "$control"
    [ -f "$control/shlibs" ] || [ -f "$control/symbols" ] || continue
    for f in shlibs symbols; do
      [ -f "$control/$f" ] && cp "$control/$f" "$admin/info/$name.$f"
    done
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' -e '/^$/d' -e "s|^|$root|" \
      >"$admin/info/$name.list"
  done
  rm -rf "$control" "$root"/var/cache/apt/archives/*.deb
}

make_sysroot() {
  local arch=$1 root
  root=$(pwd)/build/sysroot-$arch
  if [ -f "$root.packages" ] && [ "$(cat "$root.packages")" = "$recipe" ]; then
    echo "cross: sysroot for $arch is up to date ($root)"
    return
  fi
  rm -rf "$root" "$root.packages"
  mkdir -p build
  local sources
  mapfile -t sources < <(host_sources)
  mmdebstrap --quiet --variant=extract --architectures="$arch" --include="$packages" \
    --skip=cleanup/apt/cache --skip=essential/unlink "$release" "$root" "${sources[@]}"
  # The target's programs name their loader as /lib/ld-linux-*.so. Debian 12's packages
  # put it there; Debian 13's put it under usr/lib, /lib being a link that base-files
  # brings, which an extract of the packages above leaves out.
  local dir
  for dir in bin lib sbin; do
    [ -e "$root/$dir" ] || [ -L "$root/$dir" ] || ln -s "usr/$dir" "$root/$dir"
  done
  register_packages "$root"
  echo "$recipe" >"$root.packages"
}

if [ "$sysroots_only" -eq 1 ]; then
  for arch in "${arches[@]}"; do
    make_sysroot "$arch"
  done
  exit 0
fi

# The next architecture's sysroot is made (mostly a download) while this one builds.
started=$SECONDS
make_sysroot "${arches[0]}"
for i in "${!arches[@]}"; do
  arch=${arches[$i]}
  next=${arches[$((i + 1))]:-}
  pending=
  if [ -n "$next" ]; then
    make_sysroot "$next" >"build/sysroot-$next.log" 2>&1 &
    pending=$!
  fi
  cmake --preset "cross-$arch" -DBLACKBODY_WERROR=ON >/dev/null
  cmake --build --preset "cross-$arch" -j2
  ctest --test-dir "build/cross-$arch" -R "$tests" -E "$skip" -j2 --output-on-failure
  echo "cross: $arch built and tested, $((SECONDS - started)) s since the start"
  if [ -n "$pending" ]; then
    wait "$pending" || { cat "build/sysroot-$next.log"; exit 1; }
  fi
done
