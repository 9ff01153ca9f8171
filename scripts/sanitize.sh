#!/usr/bin/env bash
# Builds the whole project and its tests with address and undefined-behaviour checks in
# build-sanitize and runs every test there, the real runs included. Any report, from a test or
# from the program a real run starts, stops that process and is kept in build-sanitize/reports;
# the run passes only when every test passes and that folder stays empty. Not part of CI.
# Usage: scripts/sanitize.sh [ctest arguments, e.g. -R rta]
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
bash scripts/install-deps.sh
out="$PWD/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKMO8_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$out" --parallel "$(nproc)"

reports="$out/reports"
rm -rf "$reports"
mkdir -p "$reports"
# Qt and the font libraries are not instrumented: what they keep until exit is not ours.
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
status=0
(cd "$out" && ctest --output-on-failure --parallel "$(nproc)" --timeout 900 "$@") || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  echo "Sanitizer reports:"
  for f in "$reports"/*; do echo "== $f"; head -n 40 "$f"; done
  status=1
fi
[ "$status" = 0 ] && echo "sanitize: every test passed, no sanitizer report"
exit "$status"
