#!/usr/bin/env bash
# Installs the Debian packages of the groups named as arguments (build, run, test),
# skipping everything already installed. Works as root or through sudo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
list="$here/debian-packages.txt"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: not root and no sudo to install packages" >&2; exit 1; }
  sudo_cmd=(sudo)
fi

wanted=()
for group in "$@"; do
  while read -r g pkg; do
    [ "$g" = "$group" ] && wanted+=("$pkg")
  done < <(grep -v '^\s*#' "$list" | grep -v '^\s*$')
done

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read numbers under Czech, German and French settings.
if [[ " $* " == *" test "* ]]; then
  for loc in cs_CZ de_DE fr_FR; do
    if ! locale -a 2>/dev/null | grep -qix "${loc}.utf8"; then
      "${sudo_cmd[@]}" localedef -i "$loc" -c -f UTF-8 "${loc}.UTF-8"
    fi
  done
fi
