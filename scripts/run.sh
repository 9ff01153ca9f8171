#!/usr/bin/env bash
# Installs what is missing, builds and starts the control panel.
# Settings files live in Param/ under the working directory, so it starts in the repo root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/kmo8-panel "$@"
