#!/usr/bin/env bash
# Configures and builds into build/ (or $QTR_BUILD_DIR): every target, or only the targets
# named (bash scripts/build.sh qtrsetup qtrsim-run).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QTR_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
[[ $# -gt 0 ]] && targets=(--target "$@")
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
