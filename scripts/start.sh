#!/usr/bin/env bash
# Installs what is missing, builds what the program needs and starts it. Only the program
# (with its libraries and the data files and pictures beside it) and the module simulator
# are built: the tests, fuzz replay drivers and benchmarks are left to scripts/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" qtrsetup qtrsim-run
exec "${QTR_BUILD_DIR:-$top/build}/qtrsetup" "$@"
