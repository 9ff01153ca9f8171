#!/usr/bin/env bash
# Builds one libFuzzer target with clang, address and undefined-behaviour checks in
# build-fuzz and runs it for SECONDS (default 600) from a seed corpus: TARGET "dispatch"
# (the default: packets through the main window) or "resultfiles" (result and settings files
# through their readers).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET]
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
secs="${1:-600}"
target="${2:-dispatch}"
target="${target#fuzz_}"
case "$target" in
  dispatch) max_len=8192 ;;
  resultfiles) max_len=65536 ;; # the writers' largest result is some 40 KB
  *) echo "unknown target: $target (dispatch or resultfiles)" >&2; exit 2 ;;
esac
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKMO8_FUZZ=ON \
  -DKMO8_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j4 --target "fuzz_$target"
# Absolute paths: the target works in a folder of its own.
out="$PWD/build-fuzz"
mkdir -p "$out/corpus/$target" "$out/artifacts"
KMO8_FUZZ_SEEDS="$out/seeds/$target" "$out/tests/fuzz_$target"
# The Qt library is not instrumented: leaks it keeps until exit are not ours to find.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  timeout --kill-after=30 $((secs + 120)) \
  "$out/tests/fuzz_$target" -max_len="$max_len" -timeout=10 -rss_limit_mb=4096 -max_total_time="$secs" \
  -print_final_stats=1 -artifact_prefix="$out/artifacts/" "$out/corpus/$target" "$out/seeds/$target"
