#!/usr/bin/env bash
# Builds the program, then starts it with the given arguments in the caller's folder, so that
# relative paths mean what the caller typed.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)

build_dir=${ZBRX_BUILD_DIR:-build}
case "$build_dir" in
  /*) ;;
  *) build_dir="$project/$build_dir" ;;
esac
# The build's output would otherwise mix into what the program prints.
(cd "$project" && ZBRX_BUILD_DIR=$build_dir ./scripts/build.sh) >&2

exec "$build_dir/src/app/zelbrix" "$@"
