#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on another Debian release, from scratch: a fresh root of that release, this
# repository's committed HEAD cloned into it, and there what a user of that release runs.
# Usage: scripts/test-release.sh [--prepare] [--keep] [--patch FILE] [--cross] [--deb FILE] SUITE [ctest arguments...]
#   trixie (Debian 13): ./test.sh, the whole suite
#   forky (testing) and any other: CI=true ./test.sh (warnings are errors) with the tests
#     that need no real window only (not labelled x11, wm, a11y or wayland)
#   --patch FILE  applies FILE to the clone (git apply) before anything runs: a trial of a
#                 change that is not committed
#   --cross       also the Raspberry Pi's cross builds and their tests there, before the
#                 suite (scripts/test-cross.sh), against that release's arm64 and armhf
#                 packages
#   --deb FILE    then FILE, a package built elsewhere (Debian 12's), installed there by
#                 apt and started: it depends on Qt's public interface only
#   --keep        keeps the root (build/release-SUITE/root) after the run
#   --prepare     only makes the root ready (packages installed; with --cross, the cross
#                 tools and the sysroots too) and keeps it; the next run with the same
#                 commit, patch and --cross takes it as it is. CI prepares a release's
#                 root while an earlier stage runs: it waits on the network and the disk
#                 most of the time, which the stages' compilers do not.
# Extra arguments go to ctest, after the ones above.
#
# The root is made by mmdebstrap (variant important, as debootstrap's default) from this
# machine's apt sources with "bookworm" replaced by the release's name, and cached as
# build/release-roots/SUITE-KEY-DATE.tar.zst: the key covers the recipe and the sources, the
# date makes a new one each day. scripts/setup.sh installs the packages inside, with the
# network; the suite runs in a network namespace of its own with loopback only, so that no
# test reaches this machine's X servers or D-Bus, whose abstract sockets a chroot would see.
# Needs root (chroot, mounts). Every mount is undone on every way out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

keep=0
prepare=0
cross=0
deb=
patch=
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=1 ;;
    --prepare) prepare=1 ;;
    --cross) cross=1 ;;
    --deb) deb=$(realpath "$2"); shift ;;
    --patch) patch=$(realpath "$2"); shift ;;
    -*) echo "test-release: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
suite=${1:?usage: scripts/test-release.sh [--prepare] [--keep] [--patch FILE] [--cross] [--deb FILE] SUITE [ctest arguments...]}
shift
[[ $suite =~ ^[a-z]+$ ]] || { echo "test-release: $suite is not a release's code name" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "test-release: needs root (chroot, mount)" >&2; exit 2; }

scripts/setup.sh release

started=$SECONDS
say() { echo "test-release: $* ($((SECONDS - started)) s)"; }

# Bump when what goes into the root changes.
recipe=1
base_packages=apt,ca-certificates,debian-archive-keyring,git,locales,procps,sudo
work=$here/build/release-$suite
cache=$here/build/release-roots
root=$work/root
mkdir -p "$work" "$cache"

# The machine's enabled apt sources, renamed to the release.
rm -rf "$work/sources"
mkdir -p "$work/sources"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$f" ] || continue
  sed "s/\bbookworm\b/$suite/g" "$f" >"$work/sources/$(basename "$f")"
done
sources=("$work"/sources/*)
grep -qw "$suite" "${sources[@]}" || { echo "test-release: no apt source names $suite" >&2; exit 1; }

# The machine's apt options for reaching its archive (a proxy; a snapshot's release files,
# expired, accepted all the same), for apt in the root too.
aptopts=()
while IFS= read -r line; do aptopts+=("--aptopt=$line"); done < <(
  apt-config dump --format '%f "%v";%n' \
    | grep -E '^Acquire::(Check-Valid-Until|Check-Date|(http|https|ftp)::Proxy(::[^ ]+)?) ' || true)

key=$({ echo "$recipe $suite $base_packages"; printf '%s\n' "${aptopts[@]}"; cat "${sources[@]}"; } \
  | sha256sum | cut -c1-12)
tarball=$cache/$suite-$key-$(date -u +%Y%m%d).tar.zst

mounts=()
cleanup() {
  local status=$? i pid dir
  trap '' INT TERM HUP
  if [ -d "$root" ]; then
    # What still runs in the root (a daemon a package started, a test's leftovers).
    for pid in /proc/[0-9]*; do
      dir=$(readlink "$pid/root" 2>/dev/null) || continue
      [[ $dir == "$root" || $dir == "$root"/* ]] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
  fi
  # Mounts made inside the root by what ran there, then ours, deepest first.
  while read -r dir; do
    umount "$dir" 2>/dev/null || umount -l "$dir"
  done < <(awk -v r="$root" '$5 == r || index($5, r "/") == 1 { print length($5), $5 }' /proc/self/mountinfo \
    | sort -rn | cut -d' ' -f2-)
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    mountpoint -q "${mounts[$i]}" && { umount "${mounts[$i]}" 2>/dev/null || umount -l "${mounts[$i]}"; }
  done
  if awk -v r="$root" '$5 == r || index($5, r "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    echo "test-release: still mounted below $root; not removing it" >&2
    status=1
  elif [ "$keep" -eq 0 ] && ! { [ "$prepare" -eq 1 ] && [ "$status" -eq 0 ]; } && [ -d "$root" ]; then
    rm -rf --one-file-system "$root"
  fi
  say "done, status $status"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# What a prepared root was made for; a run of anything else starts afresh.
patch_sum=-
[ -z "$patch" ] || patch_sum=$(sha256sum <"$patch" | cut -c1-12)
made_for="$(basename "$tarball") $(git rev-parse HEAD) patch $patch_sum cross $cross"
marker=$root/root/prepared-for
reuse=0
if [ "$prepare" -eq 0 ] && [ -f "$marker" ] && [ "$(cat "$marker")" = "$made_for" ]; then
  reuse=1
fi

if [ "$reuse" -eq 0 ]; then
  if [ -f "$tarball" ]; then
    say "root of $suite: cached $tarball"
  else
    say "making a root of $suite with mmdebstrap"
    mmdebstrap --mode=root --variant=important --include="$base_packages" "${aptopts[@]}" \
      "$suite" "$work/new-root.tar.zst" "${sources[@]}" >"$work/mmdebstrap.log" 2>&1 \
      || { tail -20 "$work/mmdebstrap.log" >&2; rm -f "$work/new-root.tar.zst"; exit 1; }
    mv "$work/new-root.tar.zst" "$tarball"
    # Older roots of this release go.
    find "$cache" -maxdepth 1 -name "$suite-*.tar.zst" ! -path "$tarball" -delete
    say "root of $suite made: $tarball"
  fi
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  tar --zstd -xpf "$tarball" -C "$root" --numeric-owner --exclude='./dev/*'
fi
mount_at() { # mount_at TARGET mount-arguments...
  local target=$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
  mount --make-private "$target"
}
mount_at "$root/proc" -t proc proc
mount_at "$root/sys" --bind /sys
mount -o remount,bind,ro "$root/sys"
mount_at "$root/dev" --bind /dev
mount_at "$root/dev/pts" --bind /dev/pts
mount_at "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mount_at "$root/run" -t tmpfs -o mode=0755,nosuid,nodev tmpfs
mkdir -m 1777 "$root/run/lock" # /var/lock, as on a booted machine

inside() { # inside COMMAND: as root in the project's clone, in a clean environment
  chroot "$root" env -i HOME=/root LANG=C.UTF-8 USER=root LOGNAME=root SHELL=/bin/bash \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${CI:+CI=$CI} \
    /bin/bash -c "cd /root/project && $1" </dev/null
}
offline() { # offline COMMAND: inside, with loopback as the only network
  unshare --net -- /bin/sh -c 'ip link set lo up && exec "$@"' offline \
    chroot "$root" env -i HOME=/root LANG=C.UTF-8 USER=root LOGNAME=root SHELL=/bin/bash \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${CI:+CI=$CI} \
    /bin/bash -c "cd /root/project && $1" </dev/null
}

if [ "$reuse" -eq 1 ]; then
  say "root of $suite: prepared earlier for $(git log -1 --format='%h %s' | cut -c1-70)"
else
  chmod 1777 "$root/tmp"
  rm -f "$root/etc/resolv.conf"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # No daemons from the packages installed: the root shares this machine's network then.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 0755 "$root/usr/sbin/policy-rc.d"
  # The root is thrown away after the run: dpkg need not wait for each file to reach the
  # disk, which takes the installation of the packages from minutes to less.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"

  git -c safe.directory='*' clone -q --no-hardlinks "$here" "$root/root/project"
  git -C "$root/root/project" checkout -q --detach "$(git rev-parse HEAD)"
  if [ -n "$patch" ]; then
    git -C "$root/root/project" apply "$patch"
    say "applied $patch"
  fi
  say "cloned $(git log -1 --format='%h %s' | cut -c1-70)"

  # inside_logged LOG COMMAND: inside, its output in LOG, whose end is shown if it fails
  inside_logged() {
    local log=$1 status
    set +e
    inside "$2" >"$log" 2>&1
    status=$?
    set -e
    [ "$status" -eq 0 ] || { tail -30 "$log"; say "$2 failed; log: $log"; exit 1; }
  }
  groups='build run test'
  [ "$cross" -eq 0 ] || groups="$groups cross"
  inside_logged "$work/setup.log" "scripts/setup.sh $groups"
  say "packages installed"
  if [ "$cross" -eq 1 ]; then
    # With the network: the target's packages are downloaded into the sysroots.
    inside_logged "$work/sysroots.log" 'scripts/test-cross.sh --sysroots'
    say "sysroots made"
  fi
fi
if [ "$prepare" -eq 1 ]; then
  echo "$made_for" >"$marker"
  say "root of $suite prepared: $root"
  exit 0
fi
# A prepared root serves one run.
rm -f "$marker"

quoted=$(printf ' %q' "$@")
run_suite() {
  if [ "$suite" = trixie ]; then
    offline "./test.sh$quoted"
  else
    CI=true offline "./test.sh -LE 'x11|wm|a11y|wayland'$quoted"
  fi
}
status=0
if [ "$cross" -eq 1 ]; then
  # The cross builds come first: they start no display, and CI prepares the next
  # release's root meanwhile (--prepare), so that the window tests after them run on a
  # machine with nothing else to do. With the network: a sysroot that is not ready yet
  # is downloaded.
  set +e
  inside 'scripts/test-cross.sh' 2>&1 | tee "$work/cross.log"
  status=${PIPESTATUS[0]}
  set -e
  say "cross builds on $suite ended with status $status; log: $work/cross.log"
fi
set +e
run_suite 2>&1 | tee "$work/test.log"
suite_status=${PIPESTATUS[0]}
set -e
say "suite on $suite ended with status $suite_status; log: $work/test.log"
[ "$status" -ne 0 ] || status=$suite_status
if [ -n "$deb" ]; then
  # The suite's own package test may have left the package of this release installed.
  cp "$deb" "$root/tmp/other-release.deb"
  set +e
  inside 'export DEBIAN_FRONTEND=noninteractive; apt-get remove -y -qq blackbody >/dev/null 2>&1; apt-get install -y -qq /tmp/other-release.deb >/dev/null \
    && dpkg-query -W -f "installed: \${Package} \${Version}, depends on \${Depends}\n" blackbody \
    && blackbody --version' 2>&1 | tee "$work/deb.log"
  deb_status=${PIPESTATUS[0]}
  set -e
  say "$(basename "$deb") installed and started on $suite: status $deb_status"
  [ "$status" -ne 0 ] || status=$deb_status
fi
exit "$status"
