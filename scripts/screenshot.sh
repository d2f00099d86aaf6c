#!/usr/bin/env bash
# Starts the program on the given files, waits for its window, optionally runs a command,
# saves a picture of the whole screen and ends the program. Meant to run under xvfb-run:
#   xvfb-run -a -s '-screen 0 1280x800x24' scripts/screenshot.sh [--then COMMAND] OUT.png [file...]
# $ZBRX_SHOT_PROGRAM is the program to start (default: the binary run.sh starts). Without a
# ZBRX_RUN_ROOT of the caller's, it runs in a fresh one, so no user folder is touched. Prints
# the window's title and its rectangle as captured; exits non-zero when a step fails.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 [--then COMMAND] OUT.png [file...]" >&2
  exit 2
}

then_command=
if [ "${1:-}" = "--then" ]; then
  [ $# -ge 2 ] || usage
  then_command=$2
  shift 2
fi
[ $# -ge 1 ] || usage
out=$1
shift

for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (scripts/deps.sh)" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "screenshot.sh: no DISPLAY; run it under xvfb-run" >&2; exit 1; }

program=${ZBRX_SHOT_PROGRAM:-$project/${ZBRX_BUILD_DIR:-build}/src/app/zelbrix}
temporary_root=
if [ -z "${ZBRX_RUN_ROOT:-}" ]; then
  temporary_root=$(mktemp -d)
  export ZBRX_RUN_ROOT=$temporary_root
fi
export QT_QPA_PLATFORM=xcb

pid=
# A table left unsaved by the --then command makes the program ask before it quits, and nobody
# answers here: after a grace period it is killed, as the picture is already taken.
stop_program() {
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    stop_program
  fi
  [ -n "$temporary_root" ] && rm -rf "$temporary_root"
  return 0
}
trap cleanup EXIT

"$program" "$@" &
pid=$!

window=
for _ in $(seq 1 120); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "screenshot.sh: the program ended before its window showed" >&2
    exit 1
  fi
  for candidate in $(xdotool search --onlyvisible --name ' - Zelbrix$' 2>/dev/null || true); do
    window=$candidate
    break
  done
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "screenshot.sh: no window titled '... - Zelbrix' within 60 s" >&2; exit 1; }

if [ -n "$then_command" ]; then
  bash -c "$then_command"
  sleep 2
fi
# The window paints its tables after it shows.
sleep 1

mkdir -p "$(dirname "$out")"
import -window root "$out"

title=$(xdotool getwindowname "$window")
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "title: $title"
echo "window: ${X},${Y} ${WIDTH}x${HEIGHT}"

stop_program
