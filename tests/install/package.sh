#!/usr/bin/env bash
# The Debian package made from the build: lintian finds no errors or warnings, its
# dependencies include the fonts' package and the MQTT library the programs load, and
# unpacked into a scratch root it holds the expected files under /usr, with menu entries and
# a metainfo that name what is installed, and a drobbletop-txt that runs.
#   package.sh BUILD VERSION
set -euo pipefail
build=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_files.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" \
  || fail "cpack: $(cat "$work/cpack.log")"
deb=$work/out/drobbletop_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
  || fail "lintian reports errors or warnings: $(cat "$work/lintian.log")"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in console-data libpaho-mqtt1.3 libsdl2-2.0-0 libncursesw6 libc6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg -x "$deb" "$work/root"
expect_installed "$work/root" /usr
expect_menu_entries "$work/root" /usr
expect_metainfo "$work/root" /usr
output=$("$work/root/usr/games/drobbletop-txt" --version)
[ "$output" = "drobbletop-txt $version" ] || fail "the installed drobbletop-txt --version says '$output'"
echo "package: $(basename "$deb") passes"
