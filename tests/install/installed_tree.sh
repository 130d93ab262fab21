#!/usr/bin/env bash
# The game installed into a scratch folder with scripts/install, one step per call:
#   installed_tree.sh STEP BUILD TREE
# install: puts BUILD into TREE/root under /usr/local, beside a menu entry of another program;
# files, menu_entries, metainfo, manuals: check what it installed (the manuals against the
# installed programs' --help);
# uninstall: removes it with scripts/uninstall, which must leave the other program's file.
set -euo pipefail
step=$1 build=$2 tree=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_files.bash"
source "$here/help_text.bash"
source "$here/manual_pages.bash"

prefix=/usr/local
root=$tree/root
list=$tree/installed_files.txt
share=$root$prefix/share
other_entry=$share/applications/other-game.desktop

install() {
  rm -rf "$tree"
  mkdir -p "$(dirname "$other_entry")"
  printf '[Desktop Entry]\n' > "$other_entry"
  DESTDIR=$root "$here/../../scripts/install" "$build" "$list" "$prefix" >/dev/null
}

files() {
  expect_installed "$root" "$prefix" "$other_entry"
  diff -u <(sed "s|^|$root$prefix/|" "$here/expected_files.txt") <(LC_ALL=C sort "$list") \
    || fail "the list kept for uninstalling is not what was installed"
  file "$share/icons/hicolor/64x64/apps/drobbletop.png" | grep -q 'PNG image data, 64 x 64' \
    || fail "the PNG icon is not 64 x 64"
}

menu_entries() {
  expect_menu_entries "$root" "$prefix"
  local entry output
  for entry in "$share"/applications/drobbletop-*.desktop; do
    output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $output"
    [ -z "$output" ] || fail "desktop-file-validate on $entry: $output"
  done
}

metainfo() {
  expect_metainfo "$root" "$prefix"
  local output
  output=$(appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml 2>&1) \
    || fail "appstreamcli: $output"
  if grep -E '^[EW]:' <<<"$output"; then fail "appstreamcli reports errors or warnings"; fi
}

# Each page in both languages against its installed program's --help.
manuals() {
  local edition help language folder
  for edition in txt gfx; do
    help=$("$root$prefix/games/drobbletop-$edition" --help)
    for language in en de; do
      if [ $language = en ]; then folder=man6; else folder=$language/man6; fi
      check_manual "$share/man/$folder/drobbletop-$edition.6.gz" $language "$help"
    done
  done
}

uninstall() {
  "$here/../../scripts/uninstall" "$list" >/dev/null
  diff -u <(printf '%s\n' "$other_entry") <(find "$root" -type f) \
    || fail "uninstalling left files of the game or removed another program's"
  [ ! -e "$share/doc/drobbletop" ] || fail "the game's own documentation folder is left"
  [ ! -e "$list" ] || fail "the list of installed files is left"
}

"$step"
