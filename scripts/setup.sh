#!/usr/bin/env bash
# Installs what is missing (Debian packages, npm packages), then builds the
# page and the host into build/. Safe to run again: it only does what is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

mapfile -t WANTED < <(grep -v '^\s*#' scripts/deb-packages.txt | sed '/^\s*$/d')
if ! command -v node >/dev/null 2>&1; then WANTED+=(nodejs npm); fi
MISSING=()
for pkg in "${WANTED[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    MISSING+=("$pkg")
  fi
done
if [ "${#MISSING[@]}" -gt 0 ]; then
  echo "setup: installing Debian packages: ${MISSING[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${MISSING[@]}"
fi

# npm ci only when the lock file changed since the last install.
STAMP=node_modules/.ostrev-lock-stamp
if [ ! -f "$STAMP" ] || ! cmp -s package-lock.json "$STAMP"; then
  echo "setup: installing npm packages"
  npm ci --no-audit --no-fund
  cp package-lock.json "$STAMP"
fi

BUILD_TYPE=${OSTREV_BUILD_TYPE:-Release}
GEN=()
if command -v ninja >/dev/null 2>&1; then GEN=(-G Ninja); fi
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${GEN[@]}" -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
fi
cmake --build build -j"$(nproc)"
