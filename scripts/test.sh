#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${QTR_BUILD_DIR:-$top/build}" --output-on-failure -j"$(nproc)"
