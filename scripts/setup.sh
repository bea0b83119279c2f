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

# The tests read numbers under Czech, German and French settings. They are enabled in
# /etc/locale.gen, so that locale-gen, which runs again whenever the locales package is
# upgraded, keeps them.
if [[ " $* " == *" test "* ]]; then
  regenerate=0
  for loc in cs_CZ de_DE fr_FR; do
    entry="${loc}.UTF-8 UTF-8"
    if ! grep -qx "$entry" /etc/locale.gen 2>/dev/null; then
      "${sudo_cmd[@]}" sh -c "sed -i 's/^# *${entry}\$/${entry}/' /etc/locale.gen
        grep -qx '${entry}' /etc/locale.gen || echo '${entry}' >> /etc/locale.gen"
      regenerate=1
    fi
    locale -a 2>/dev/null | grep -qix "${loc}.utf8" || regenerate=1
  done
  if [ "$regenerate" -ne 0 ]; then
    "${sudo_cmd[@]}" locale-gen
  fi
fi
