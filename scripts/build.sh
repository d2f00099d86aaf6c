#!/usr/bin/env bash
# Installs what is missing, configures and builds into $ZBRX_BUILD_DIR (default: build).
# Extra arguments go to CMake's configure step. ZBRX_BUILD_TARGET builds one target instead of
# everything (e.g. zbrx_tests_threads, the suites with that label).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

build_dir=${ZBRX_BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B "$build_dir" -G Ninja "${launcher[@]}" "$@"
target=()
[ -n "${ZBRX_BUILD_TARGET:-}" ] && target=(--target "$ZBRX_BUILD_TARGET")
cmake --build "$build_dir" -j"$(nproc)" "${target[@]}"
