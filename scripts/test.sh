#!/usr/bin/env bash
# Sets everything up and runs every test: the page's checks and unit tests,
# the C++ tests and host integration tests (CTest), and the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
OSTREV_BUILD_TYPE=${OSTREV_BUILD_TYPE:-Release} scripts/setup.sh

status=0
echo "== page: typecheck, lint, format, unit tests"
npm test || status=1
echo "== browser tests (Playwright, Debian chromium)"
npm run e2e || status=1
echo "== host: CTest (unit, integration, Windows cross build)"
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=1
exit $status
