#!/usr/bin/env bash
# Sets everything up and runs every test: the page's checks and unit tests,
# the C++ tests and host integration tests (CTest), and the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
OSTREV_BUILD_TYPE=${OSTREV_BUILD_TYPE:-Release} scripts/setup.sh

# Each stage's output is also kept, so that a failed stage's own summary can be
# shown again at the very end, where a log cut to its last lines still has it.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
failed=()
failed_logs=()
stages=0
stage() {
  local name=$1
  shift
  stages=$((stages + 1))
  local log="$logs/$stages.log"
  echo "== $name"
  if ! "$@" 2>&1 | tee "$log"; then
    failed+=("$name")
    failed_logs+=("$log")
  fi
}

stage "page: typecheck, lint, format, unit tests" npm test
stage "browser tests (Playwright, Debian chromium)" npm run e2e
stage "host: CTest (unit, integration, Windows cross build)" \
  ctest --test-dir build --output-on-failure -j"$(nproc)"

if [ ${#failed[@]} -eq 0 ]; then
  echo "== all stages passed"
  exit 0
fi
for i in "${!failed[@]}"; do
  echo "== FAILED: ${failed[$i]} (its last lines again)"
  tail -n 80 "${failed_logs[$i]}"
done
echo "== FAILED stages: ${failed[*]}"
exit 1
