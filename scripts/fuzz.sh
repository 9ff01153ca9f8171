#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, address and undefined-behaviour checks in
# build-fuzz and runs the packet dispatch target for SECONDS (default 600) from a seed corpus.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-600}"
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKMO8_FUZZ=ON \
  -DKMO8_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j4 --target fuzz_dispatch
# Absolute paths: the target works in a folder of its own.
out="$PWD/build-fuzz"
mkdir -p "$out/corpus/dispatch" "$out/artifacts"
KMO8_FUZZ_SEEDS="$out/seeds/dispatch" "$out/tests/fuzz_dispatch"
# The Qt library is not instrumented: leaks it keeps until exit are not ours to find.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  timeout --kill-after=30 $((secs + 120)) \
  "$out/tests/fuzz_dispatch" -max_len=8192 -timeout=10 -rss_limit_mb=4096 -max_total_time="$secs" \
  -print_final_stats=1 -artifact_prefix="$out/artifacts/" "$out/corpus/dispatch" "$out/seeds/dispatch"
