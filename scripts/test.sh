#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Non-zero exit on any failure.
# Extra arguments go to CMake's configure step (e.g. -DZBRX_SANITIZE=address,undefined).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh "$@"

export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8
ctest --test-dir "${ZBRX_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
