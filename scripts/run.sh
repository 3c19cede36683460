#!/usr/bin/env bash
# Sets everything up and starts Ostrev. Without a display it starts one of its
# own (Xvfb with a window manager) and says so, instead of hanging.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

if [ "$(id -u)" -eq 0 ]; then
  # The web engine's sandbox refuses to run as root; normal users keep it.
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  DISP=:${OSTREV_DISPLAY:-77}
  echo "run: no display found; starting a virtual display $DISP (Xvfb) with openbox."
  echo "run: the window is not visible on a screen; use 'DISPLAY=$DISP xwd -root' or similar to look at it."
  Xvfb "$DISP" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB=$!
  trap 'kill $XVFB 2>/dev/null || true' EXIT
  export DISPLAY=$DISP
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
fi
exec build/src/ostrev "$@"
