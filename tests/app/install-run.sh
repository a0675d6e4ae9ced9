#!/usr/bin/env bash
# Installs the built game into a fresh prefix, moves the prefix elsewhere, and runs the installed game headless from
# a folder of its own: it must load its own core library and quiz module, read its own content and reach the title.
# Arguments: the build folder, the cmake program, the project version, the bin, lib and data folders of the install
# (relative, as GNUInstallDirs names them), the stand-in service program and the source tree's stand-in answers,
# and a work folder (emptied first).
set -euo pipefail
build=$1 cmake=$2 version=$3 bindir=$4 libdir=$5 datadir=$6 standin=$7 answers=$8 work=$9

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home"
"$cmake" --install "$build" --prefix "$work/installed" >"$work/install.log"
# The install holds no path of the place it was put into: moved, it still runs.
mv "$work/installed" "$work/moved"
prefix=$work/moved
game=$prefix/$bindir/museum

for f in "$bindir/museum" "$libdir/libmuseum_core.so" "$libdir/libmuseum_quiz.so" \
  "$datadir/fernvale-atrium/content/settings.json" "$datadir/applications/fernvale-atrium.desktop" \
  "$datadir/icons/hicolor/256x256/apps/fernvale-atrium.png"; do
  [ -f "$prefix/$f" ] || fail "the install has no $f"
done
grep -q '^Exec=museum$' "$prefix/$datadir/applications/fernvale-atrium.desktop" || fail "the desktop file starts no museum"
[ -e "$prefix/$datadir/fernvale-atrium/content/standin" ] && fail "the install carries the stand-in service's answers"

# The run path is relative to the program, and the loader finds the installed core library by it.
runpath=$(readelf -d "$game" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
[[ "$runpath" == '$ORIGIN/'* ]] || fail "the run path is '$runpath', not relative to the program"
core=$(cd "$work/elsewhere" && ldd "$game" | sed -n 's/.*libmuseum_core.so => \([^ ]*\).*/\1/p')
[ "$(readlink -f "$core")" = "$(readlink -f "$prefix/$libdir/libmuseum_core.so")" ] ||
  fail "the installed game loads the core library from '$core'"

cd "$work/elsewhere"
[ "$("$game" --version)" = "museum $version" ] || fail "--version does not print the project's version $version"

# The network probe answered by the stand-in service on loopback, which prints the port it took first.
"$standin" --port 0 --fixtures "$answers" >"$work/standin.out" 2>"$work/standin.log" &
standin_pid=$!
trap 'kill -TERM $standin_pid 2>/dev/null || true; wait $standin_pid 2>/dev/null || true' EXIT
port=""
for _ in $(seq 100); do
  port=$(head -n 1 "$work/standin.out" 2>/dev/null || true)
  [[ "$port" =~ ^[0-9]+$ ]] && break
  sleep 0.1
done
[[ "$port" =~ ^[0-9]+$ ]] || fail "the stand-in service did not start"

printf 'wait 9000\nscreenshot %s\ndump %s\n' "$work/title.png" "$work/title.json" >"$work/title.txt"
env -u MUSEUM_SETTINGS -u SDL_VIDEODRIVER MUSEUM_HEADLESS=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/home/data" \
  XDG_CONFIG_HOME="$work/home/config" TMPDIR="$work/home" \
  "$game" --script "$work/title.txt" --set device.language=en-US \
  --set "network.probeSites=[\"http://127.0.0.1:$port/probe/1\"]" >"$work/run.out" 2>"$work/run.err" ||
  fail "the installed game did not end well: $(tail -n 5 "$work/run.err")"
[ -s "$work/title.png" ] || fail "no screenshot"
# A PNG of 1280 x 720: the width and height words of its header.
[ "$(od -An -tx1 -j16 -N8 "$work/title.png" | tr -d ' \n')" = "00000500000002d0" ] || fail "the screenshot is not 1280 x 720"
grep -q '"class": "ui.StartScene"' "$work/title.json" || fail "the title is not on show"
echo "the installed game reached its title from $work/elsewhere"
