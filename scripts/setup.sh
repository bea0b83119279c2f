#!/usr/bin/env bash
# Installs the Debian packages of the groups named as arguments (build, run, test),
# skipping everything already installed. Asks for root (or sudo) only when something is
# missing, so that a user of a machine with everything installed needs neither.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
list="$here/debian-packages.txt"

sudo_cmd=()
need_root() {
  [ "$(id -u)" -eq 0 ] && return
  command -v sudo >/dev/null || { echo "setup: $1, but not root and no sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
}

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
