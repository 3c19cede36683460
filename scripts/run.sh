#!/usr/bin/env bash
# Sets everything up and starts Ostrev. Without a display it starts one of its
# own (Xvfb with a window manager) and says so, instead of hanging. The build's
# and the engine's chatter go to log files; the terminal shows what the user
# needs, and the build's log when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
SETUP_LOG=build/setup.log
echo "run: building Ostrev (details in $SETUP_LOG)..."
if ! scripts/setup.sh >"$SETUP_LOG" 2>&1; then
  cat "$SETUP_LOG" >&2
  echo "run: the build failed; its output is above and in $SETUP_LOG." >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/ostrev "$@"
fi

# Qt wants a private runtime folder; a bare shell (a container, ssh) has none.
CLEANUP=()
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/ostrev-runtime-XXXXXX")
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  CLEANUP+=("$XDG_RUNTIME_DIR")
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
trap 'kill $OPENBOX $XVFB 2>/dev/null || true; rm -rf "${CLEANUP[@]}"' EXIT
HOST_LOG=build/ostrev.log
echo "run: no display found; Ostrev runs on a virtual display $DISPLAY (Xvfb with openbox)."
echo "run: nothing appears on a screen; look at it with: DISPLAY=$DISPLAY import -window root shot.png"
echo "run: stop it with Ctrl+C. (Its messages go to $HOST_LOG.)"
status=0
build/src/ostrev "$@" >"$HOST_LOG" 2>&1 || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 130 ]; then
  tail -n 20 "$HOST_LOG" >&2
  echo "run: Ostrev ended with status $status; its messages are above and in $HOST_LOG." >&2
fi
exit "$status"
