#!/usr/bin/env bash
# Installs the build into a staging prefix, copies the staged tree elsewhere, and plays level 0:0
# headless with its recorded solution from the copy: from another working directory, with
# HUEFALL_ASSETS unset and, where a mount namespace can be made, the checkout's assets hidden, so
# only the installed files can serve.
# Usage: installed-game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/huefall-installed.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/stage/usr" >/dev/null
cp -a "$work/stage" "$work/moved"
prefix=$work/moved/usr
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
unset HUEFALL_ASSETS
export XDG_DATA_HOME=$work/xdg

# Runs a command with the checkout's assets behind an empty folder, when the system allows it.
hide=()
if unshare --mount true 2>/dev/null; then
  hide=(unshare --mount sh -c 'mount -t tmpfs tmpfs "$0" && exec "$@"' "$source/assets")
  echo "The checkout's assets are hidden for the runs."
else
  echo "No mount namespace here: the runs rely on the copied tree alone."
fi

for file in bin/huefall bin/huefall-records bin/huefall-levelcheck bin/huefall-text \
            share/huefall/DefaultGameState.json share/huefall/solutions/0-0.json \
            share/applications/org.huefall.huefall.desktop share/metainfo/org.huefall.huefall.metainfo.xml \
            share/icons/hicolor/scalable/apps/huefall.svg; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done
if command -v rsvg-convert >/dev/null; then
  [ -s "$prefix/share/icons/hicolor/48x48/apps/huefall.png" ] || fail "the 48x48 icon was not installed"
fi
if command -v help2man >/dev/null; then
  for page in man6/huefall.6 man1/huefall-records.1 man1/huefall-levelcheck.1 man1/huefall-text.1; do
    [ -s "$prefix/share/man/$page" ] || fail "the man page $page was not installed"
  done
  grep -qF 'play\-next' "$prefix/share/man/man6/huefall.6" || fail "the man page of huefall lacks its options"
fi

report=$("${hide[@]}" "$prefix/bin/huefall" --report --data-dir "$work/data")
grep -qxF "Assets: $prefix/share/huefall" <<<"$report" || fail "the installed game looked for its assets elsewhere: $report"

# Without a display the game plays the level headless with its recorded solution, read from share/.
played=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${hide[@]}" "$prefix/bin/huefall" --level 0:0 --data-dir "$work/data")
grep -qxF "Playing 0:0 with its recorded solution." <<<"$played" || fail "the installed solution of 0:0 was not found: $played"
grep -q '^0:0 won' <<<"$played" || fail "level 0:0 was not won from the installed tree: $played"
replayed=$("${hide[@]}" "$prefix/bin/huefall" --replay "$prefix/share/huefall/solutions/0-0.json" --headless --data-dir "$work/replay")
grep -q '^0:0 won' <<<"$replayed" || fail "the installed solution of 0:0 did not win when replayed headless: $replayed"

checked=$("${hide[@]}" "$prefix/bin/huefall-levelcheck" --level=0:0)
grep -q '^0:0 won' <<<"$checked" || fail "huefall-levelcheck did not win 0:0 from the installed tree: $checked"
"${hide[@]}" "$prefix/bin/huefall-text" lookup --lang=en playbutton >/dev/null || fail "huefall-text found no table"

# HUEFALL_ASSETS goes over the installed folder.
mkdir -p "$work/own"
cp "$prefix/share/huefall/"*.json "$prefix/share/huefall/localisation.csv" "$work/own/"
report=$(HUEFALL_ASSETS=$work/own "${hide[@]}" "$prefix/bin/huefall" --report --data-dir "$work/data")
grep -qxF "Assets: $work/own" <<<"$report" || fail "HUEFALL_ASSETS was not used: $report"
echo "The installed game won 0:0 from $prefix."
