#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Non-zero exit on any failure.
# Extra arguments go to CMake's configure step (e.g. -DZBRX_SANITIZE=address,undefined).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

build_dir=${ZBRX_BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B "$build_dir" -G Ninja "${launcher[@]}" "$@"
cmake --build "$build_dir" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
