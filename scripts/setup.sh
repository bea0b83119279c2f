#!/usr/bin/env bash
# Installs the Debian packages of the groups named as arguments (build, run, test),
# skipping everything already installed. Asks for root (or sudo) only when something is
# missing, so that a user of a machine with everything installed needs neither.
#
# Where a package's name differs between Debian releases, debian-packages.txt qualifies
# its group with the releases it is for (see there); the lines of this machine's release
# are taken, from /etc/os-release.
#
# scripts/setup.sh --list [--release NAME] GROUP...   prints the packages of the groups,
# one a line, for this machine's release or the one named, and installs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
list="$here/debian-packages.txt"

# Debian's releases in order. Testing and unstable carry no number of their own; a release
# not in this list (a newer one, or another distribution's) gets the newest names.
releases=(buster bullseye bookworm trixie forky duke)
newest=99
release_rank() {
  local i
  for i in "${!releases[@]}"; do
    [ "${releases[$i]}" = "$1" ] && { echo $((i + 10)); return; }
  done
  echo "$newest"
}

# This machine's release: its code name, else Debian's number.
this_release() {
  local VERSION_CODENAME='' VERSION_ID='' ID=''
  # shellcheck disable=SC1091
  [ -r /etc/os-release ] && . /etc/os-release
  if [ -n "$VERSION_CODENAME" ] && [ "$(release_rank "$VERSION_CODENAME")" != "$newest" ]; then
    echo "$VERSION_CODENAME"
  elif [ "$ID" = debian ] && [[ $VERSION_ID =~ ^[0-9]+$ ]] && [ "$VERSION_ID" -ge 10 ] \
    && [ "$VERSION_ID" -lt $((10 + ${#releases[@]})) ]; then
    echo "${releases[$((VERSION_ID - 10))]}"
  else
    echo "${VERSION_CODENAME:-unknown}"
  fi
}

# Does a line's group field ("test", "run@trixie+", "sysroot@bookworm-") name the group
# for the release?
matches() {
  local field=$1 group=$2 rank=$3 qualifier bound
  [ "${field%%@*}" = "$group" ] || return 1
  [[ $field == *@* ]] || return 0
  qualifier=${field#*@}
  bound=$(release_rank "${qualifier%[+-]}")
  case $qualifier in
    *+) [ "$rank" -ge "$bound" ] ;;
    *-) [ "$rank" -le "$bound" ] ;;
    *) [ "$rank" -eq "$bound" ] ;;
  esac
}

packages_of() {
  local rank=$1 group g pkg
  shift
  for group in "$@"; do
    while read -r g pkg; do
      if matches "$g" "$group" "$rank"; then echo "$pkg"; fi
    done < <(grep -v '^\s*#' "$list" | grep -v '^\s*$')
  done
}

if [ "${1:-}" = --list ]; then
  shift
  release=$(this_release)
  if [ "${1:-}" = --release ]; then
    release=$2
    shift 2
  fi
  packages_of "$(release_rank "$release")" "$@"
  exit 0
fi

sudo_cmd=()
need_root() {
  [ "$(id -u)" -eq 0 ] && return
  command -v sudo >/dev/null || { echo "setup: $1, but not root and no sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
}

wanted=()
mapfile -t wanted < <(packages_of "$(release_rank "$(this_release)")" "$@")

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  need_root "missing packages: ${missing[*]}"
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read numbers under Czech, German and French settings. They are enabled in
# /etc/locale.gen, so that locale-gen, which runs again whenever the locales package is
# upgraded, keeps them.
if [[ " $* " == *" test "* ]]; then
  regenerate=0
  locales_missing=()
  for loc in cs_CZ de_DE fr_FR; do
    entry="${loc}.UTF-8 UTF-8"
    if ! grep -qx "$entry" /etc/locale.gen 2>/dev/null; then
      need_root "locale ${loc}.UTF-8 not in /etc/locale.gen"
      "${sudo_cmd[@]}" sh -c "sed -i 's/^# *${entry}\$/${entry}/' /etc/locale.gen
        grep -qx '${entry}' /etc/locale.gen || echo '${entry}' >> /etc/locale.gen"
      regenerate=1
    fi
    locale -a 2>/dev/null | grep -qix "${loc}.utf8" || { regenerate=1; locales_missing+=("${loc}.UTF-8"); }
  done
  if [ "$regenerate" -ne 0 ]; then
    need_root "locales to make: ${locales_missing[*]}"
    "${sudo_cmd[@]}" locale-gen
  fi
fi
