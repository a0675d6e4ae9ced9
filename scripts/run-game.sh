#!/usr/bin/env bash
# Builds the game and runs it: in a window when a display is present, otherwise headless, writing a screenshot.
# Installs what is missing first. Extra arguments go to the game.
# The maker's and the store's web endpoints are answered by the stand-in service on 127.0.0.1, which this
# script starts on a free port before the game and stops when the game exits; the game finds it through the
# settings file named by MUSEUM_SETTINGS.
# With MUSEUM_BIN and MUSEUM_STANDIN_BIN naming built programs it builds nothing and runs those: the test command
# plays each player script this way, in the normal and the sanitizer build alike.
set -euo pipefail
cd "$(dirname "$0")/.."

museum=${MUSEUM_BIN:-}
standin=${MUSEUM_STANDIN_BIN:-}
if [ -z "$museum" ] || [ -z "$standin" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target museum museum-standin
  museum=build/app/museum
  standin=build/tools/standin-service/museum-standin
fi

run_dir=$(mktemp -d)
standin_pid=""
cleanup() {
  if [ -n "$standin_pid" ]; then
    kill -TERM "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
  fi
  rm -rf "$run_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The service prints the port it took as its first line.
"$standin" --port 0 --fixtures content/standin >"$run_dir/standin.out" 2>"$run_dir/standin.log" &
standin_pid=$!
port=""
for _ in $(seq 100); do
  port=$(head -n 1 "$run_dir/standin.out" 2>/dev/null || true)
  [[ "$port" =~ ^[0-9]+$ ]] && break
  kill -0 "$standin_pid" 2>/dev/null || break
  sleep 0.1
done
if ! [[ "$port" =~ ^[0-9]+$ ]]; then
  echo "the stand-in service did not start:" >&2
  cat "$run_dir/standin.log" >&2
  exit 1
fi
base="http://127.0.0.1:$port"
cat >"$run_dir/settings.json" <<JSON
{
  "endpoints": {
    "makerService": "$base",
    "makerSite": "$base",
    "assetHost": "$base",
    "storeLookup": "$base"
  },
  "network": {
    "probeSites": ["$base/probe/1", "$base/probe/2", "$base/probe/3"]
  }
}
JSON
export MUSEUM_SETTINGS="$run_dir/settings.json"
echo "[run-game] stand-in service on $base" >&2

status=0
"$museum" "$@" || status=$?
exit "$status"
