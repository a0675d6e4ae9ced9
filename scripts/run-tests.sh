#!/usr/bin/env bash
# Builds and runs every test twice (a normal build and an AddressSanitizer + UndefinedBehaviorSanitizer build),
# then gives each benchmark a short smoke run. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

build() {  # build DIR SANITIZE
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMUSEUM_WERROR="$werror" -DMUSEUM_SANITIZE="$2" >/dev/null
  cmake --build "$1" -j "$jobs"
}

export MUSEUM_HEADLESS=1
unset DISPLAY

echo "== normal build"
build build OFF
build/tools/content-check/museum-content-check content
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build"
build build-asan ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== benchmark smoke run"
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  out=$("$b" --benchmark_min_time=0.01)
  # A benchmark that cannot set up its scene reports an error but exits 0: that is a failure here.
  if grep -q "ERROR OCCURRED" <<<"$out"; then
    grep "ERROR OCCURRED" <<<"$out" >&2
    exit 1
  fi
  echo "ok $(basename "$b")"
done
