#!/usr/bin/env bash
# Configures and builds into build/ (the program is build/kmo8-panel). Optimised without debug
# information: that halves the compile time of the tests' large tables.
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build --parallel "$(nproc)"
