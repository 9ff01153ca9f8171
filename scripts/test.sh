#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Fails when a test fails and when ctest
# finds no test at all; every cd ignores CDPATH, which would lead it to another build/.
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
CDPATH= cd -- build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --no-tests=error
