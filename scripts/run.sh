#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the given files.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${ZBRX_BUILD_DIR:-build}
ZBRX_BUILD_DIR=$build_dir ./scripts/build.sh

if [ -x "$build_dir/src/app/zelbrix" ]; then
  exec "$build_dir/src/app/zelbrix" "$@"
fi

# Until the program has its window, the runnable part is the loader: load the given file,
# or a generated one, through the in-memory storage and report its speed.
echo "Zelbrix has no window yet: running the load benchmark instead."
file=${1:-}
if [ -z "$file" ]; then
  file="$build_dir/bench-data/sample-256MiB.csv"
  if [ ! -f "$file" ]; then
    mkdir -p "$(dirname "$file")"
    "$build_dir/tools/zbrx-gen-csv" --size 268435456 --columns 10 --quoted 20 --seed 1 --output "$file"
  fi
fi
exec "$build_dir/bench/zbrx_bench_load" "$file" --mode edit
