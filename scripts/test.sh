#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Non-zero exit on any failure.
# Extra arguments go to CMake's configure step (e.g. -DZBRX_SANITIZE=address,undefined).
# ZBRX_BUILD_DIR picks the build folder (default: build); ZBRX_TEST_LABEL runs only the suites
# with that ctest label (e.g. threads), and builds only those suites.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${ZBRX_TEST_LABEL:-}" ]; then
  ZBRX_BUILD_TARGET="zbrx_tests_$ZBRX_TEST_LABEL" ./scripts/build.sh "$@"
else
  ./scripts/build.sh "$@"
fi

export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8
label=()
[ -n "${ZBRX_TEST_LABEL:-}" ] && label=(-L "$ZBRX_TEST_LABEL")
# A run that finds no suite (a mistyped label, a broken registration) fails instead of passing.
ctest --test-dir "${ZBRX_BUILD_DIR:-build}" --output-on-failure --no-tests=error -j"$(nproc)" \
  "${label[@]}"
