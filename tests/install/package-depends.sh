#!/usr/bin/env bash
# Packs the build with CPack into a scratch folder and checks the .deb (scripts/check-package):
# its name, its Depends as dpkg-shlibdeps found them, and its contents.
# Usage: package-depends.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/huefall-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
"$source/scripts/check-package" "$work/huefall_${version}_$(dpkg --print-architecture).deb" "$version"
