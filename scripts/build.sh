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

# clang++ compiles a suite object in about three quarters of g++'s time, and most of a build
# from scratch is those objects; CI builds with it, so the program users run is built by the
# compiler the tests ran. A compiler the caller names (CXX, -DCMAKE_CXX_COMPILER) is kept.
# A thread sanitizer build stays with g++: clang 14's thread sanitizer runtime stops every
# process that starts a child (a failed CHECK in its clone interceptor, tsan_rtl.cpp:234, with
# no report), and many suites start one.
compiler=()
if [ -z "${CXX:-}" ] && [[ " $* " != *" -DCMAKE_CXX_COMPILER="* ]] &&
  [[ " $* " != *" -DZBRX_SANITIZE=thread"* ]] && command -v clang++ >/dev/null &&
  [ ! -f "$build_dir/CMakeCache.txt" ]; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
fi

cmake -S . -B "$build_dir" -G Ninja "${launcher[@]}" "${compiler[@]}" "$@"
target=()
[ -n "${ZBRX_BUILD_TARGET:-}" ] && target=(--target "$ZBRX_BUILD_TARGET")
cmake --build "$build_dir" -j"$(nproc)" "${target[@]}"
