#!/usr/bin/env bash
# The Windows build, cross-built here with MinGW-w64: the program, build/windows/app/blackbody.exe
# (one executable linked -static, no DLLs beside it), and the unit tests that need no
# toolkit, in build/windows (preset "windows"). Installs what it needs (group "windows" of
# debian-packages.txt) and builds libjpeg for Windows first, from Debian's own source
# package libjpeg-turbo, into build/windows-deps; that is made again only when the
# package's version changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh windows

deps=$(pwd)/build/windows-deps
work=$deps/work
toolchain=$(pwd)/cmake/toolchains/mingw-w64-x86_64.cmake

# apt with the machine's archives as deb-src entries, its lists and cache in build/windows-deps:
# the machine's own apt configuration and state stay as they are.
apt_dir=$work/apt
apt_options=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")

source_entries() {
  local f
  rm -rf "$apt_dir/sources.list.d"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$f" ] || continue
    case $f in
      *.sources) sed -E 's/^(Types:(.*\s)?)deb(\s|$)/\1deb-src\3/' "$f" ;;
      *) sed -nE 's/^\s*deb(\s)/deb-src\1/p' "$f" ;;
    esac >"$apt_dir/sources.list.d/$(basename "$f")"
  done
}

libjpeg() {
  local version stamp="$deps/libjpeg-turbo.version" started=$SECONDS
  source_entries
  # Where the archive is out of reach, apt warns and keeps the lists it has: a libjpeg
  # built before stays.
  apt-get "${apt_options[@]}" -qq update
  # The version apt-get source fetches, from the name of its .dsc.
  version=$(apt-get "${apt_options[@]}" source --print-uris libjpeg-turbo \
    | sed -nE "s/^'[^']*' libjpeg-turbo_(.*)\.dsc .*/\1/p")
  [ -n "$version" ] || { echo "windows: no source package libjpeg-turbo in the archive" >&2; exit 1; }
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && [ -f "$deps/lib/libjpeg.a" ]; then
    echo "windows: libjpeg-turbo $version is built ($deps)"
    return
  fi
  rm -rf "$work/source" "$work/build" "$deps/include" "$deps/lib" "$stamp"
  mkdir -p "$work/source"
  # Into the build tree, which apt's sandbox user cannot write to: apt would fetch as root
  # anyway, only with a warning.
  (cd "$work/source" && apt-get "${apt_options[@]}" -o APT::Sandbox::User=root -qq source libjpeg-turbo >/dev/null)
  local tree
  tree=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*')
  # No SIMD (its assembler is not needed for a few pictures), static only, libjpeg's API
  # alone; the prefix absolute, or its configure fails on a c:/ path.
  cmake -S "$tree" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$work/build" --target jpeg-static -j"$(nproc)" >/dev/null
  install -D -m 644 "$work/build/libjpeg.a" "$deps/lib/libjpeg.a"
  install -D -m 644 -t "$deps/include" "$work/build/jconfig.h" "$tree/jpeglib.h" "$tree/jmorecfg.h" "$tree/jerror.h"
  echo "$version" >"$stamp"
  echo "windows: libjpeg-turbo $version built in $((SECONDS - started)) s ($deps)"
}

libjpeg
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset windows -DBLACKBODY_WERROR=$werror >/dev/null
cmake --build --preset windows -j"$(nproc)"
