#!/usr/bin/env bash
# Sets everything up and starts Ostrev. Without a display it starts one of its
# own (Xvfb with a window manager) and says so, instead of hanging.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/ostrev "$@"
fi

# Xvfb picks a free display number itself and reports it on a pipe. Xvfb and
# openbox run in sessions of their own, so Ctrl+C reaches only Ostrev: it then
# shuts down cleanly (writing out the page's storage) while its display lives.
exec {fd}< <(setsid Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -noreset 2>/dev/null)
XVFB=$!
if ! read -r -t 20 -u "$fd" number; then
  echo "run: no display found, and no virtual display (Xvfb) could be started." >&2
  exit 1
fi
export DISPLAY=:$number
setsid openbox >/dev/null 2>&1 &
OPENBOX=$!
trap 'kill $OPENBOX $XVFB 2>/dev/null || true' EXIT
echo "run: no display found; Ostrev runs on a virtual display $DISPLAY (Xvfb with openbox)."
echo "run: nothing appears on a screen; look at it with: DISPLAY=$DISPLAY import -window root shot.png"
echo "run: stop it with Ctrl+C."
build/src/ostrev "$@"
