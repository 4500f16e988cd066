#!/usr/bin/env bash
# Long fuzz sessions by hand. Builds the fuzz targets of tests/fuzz with clang's libFuzzer
# under AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/ (or
# $QTR_FUZZ_BUILD_DIR) and runs one of them, seeded with its corpus.
#
#   bash scripts/fuzz.sh --list                 the targets
#   bash scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
#
# The corpus the session grows stays in build-fuzz/corpus/TARGET and crashes are written
# to build-fuzz/crashes/; neither belongs in the repository (add a small crash input to
# tests/fuzz/corpus/ once it is mended, so the normal test run replays it).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QTR_FUZZ_BUILD_DIR:-$top/build-fuzz}
targets=$(sed -n 's/^set(QTR_FUZZ_TARGETS \(.*\))$/\1/p' "$top/tests/fuzz/CMakeLists.txt")

if [[ $# -lt 1 || $1 == --list || $1 == -h || $1 == --help ]]; then
  echo "usage: $0 TARGET [SECONDS] [libFuzzer options...]"
  echo "targets: $targets"
  exit $([[ $# -lt 1 ]] && echo 2 || echo 0)
fi
target=$1
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
if ! grep -qw -- "$target" <<<"$targets"; then
  echo "unknown target '$target'; targets: $targets" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null; then
  echo "clang is not installed: the fuzz targets need clang's libFuzzer (apt-get install clang)" >&2
  exit 2
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$top" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQTRSETUP_FUZZ=ON >/dev/null
cmake --build "$build" --target "fuzz_$target" -j"$(nproc)"

corpus=$build/corpus/$target
mkdir -p "$corpus" "$build/crashes"
while IFS= read -r seed; do
  [[ -z $seed ]] && continue
  if [[ -d $seed ]]; then
    find "$seed" -type f -exec cp -n {} "$corpus/" \;
  elif [[ -f $seed ]]; then
    cp -n "$seed" "$corpus/"
  fi
done <"$build/fuzz_$target.seeds"

exec "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/crashes/$target-" "$@" "$corpus"
