#!/usr/bin/env bash
# The screenshot script on the real program: it must find the window, print its title and
# rectangle, and save a screen-sized picture in which the window shows more than a blank.
# Usage: check_screenshot.sh PROGRAM PROJECT_DIR WORK_DIR
set -euo pipefail
program=$1
project=$2
work=$3

mkdir -p "$work"
shot="$work/first-window.png"
rm -f "$shot"
# A configuration of the current version: a first run would put the tutorial's table in front.
root="$work/root"
rm -rf "$root"
mkdir -p "$root/config"
printf '[main]\npreference_file_version=3.0.2\n' >"$root/config/Zelbrix.ini"
output=$(ZBRX_RUN_ROOT=$root ZBRX_SHOT_PROGRAM=$program xvfb-run -a -s '-screen 0 1280x800x24' \
  "$project/scripts/screenshot.sh" "$shot" "$project/tests/fixtures/app/people.csv")
echo "$output"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

grep -qx 'title: people.csv - Zelbrix' <<<"$output" || fail "the printed title is not people.csv's"
[ -f "$shot" ] || fail "no picture was saved"
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "1280x800" ] || fail "the picture is $size, not the screen's 1280x800"

rect=$(sed -n 's/^window: \([-0-9]*\),\([-0-9]*\) \([0-9]*\)x\([0-9]*\)$/\3x\4+\1+\2/p' <<<"$output")
[ -n "$rect" ] || fail "no window rectangle was printed"
colours=$(convert "$shot" -crop "$rect" +repage -unique-colors -format '%w' info:)
echo "distinct colours inside the window: $colours"
[ "$colours" -gt 16 ] || fail "the window shows only $colours colours"
echo "1 passed, 0 failed"
