#!/usr/bin/env bash
# Packs the build with CPack into a scratch folder and checks the .deb (scripts/check-package):
# its name, its Depends as dpkg-shlibdeps found them, and its contents; then plays 0:0 unpacked.
# Usage: package-depends.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/huefall-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
deb="$work/huefall_${version}_$(dpkg --print-architecture).deb"
"$source/scripts/check-package" "$deb" "$version" --development
"$source/scripts/check-server-package" "$work/huefall-server_${version}_$(dpkg --print-architecture).deb" "$version"

# The unpacked package plays as the installed tree does.
dpkg-deb --extract "$deb" "$work/root"
played=$(cd "$work" && env -u HUEFALL_ASSETS -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/xdg" \
         "$work/root/usr/bin/huefall" --level 0:0 --data-dir "$work/data")
grep -q '^0:0 won' <<<"$played" || { echo "FAIL: the unpacked package did not win 0:0: $played" >&2; exit 1; }
