# Checks shared by the install tests: what an install under a prefix must have put there.
# Sourced; needs fail() and $here, the folder of the tests.

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_installed ROOT PREFIX [OTHER...]: ROOT holds, under PREFIX, exactly the expected
# files besides the other programs' files OTHER (paths in ROOT), with runnable programs.
expect_installed() {
  local root=$1 prefix=$2
  shift 2
  diff -u <({ sed "s|^|$prefix/|" "$here/expected_files.txt"; [ $# -eq 0 ] || printf '%s\n' "${@#"$root"}"; } | LC_ALL=C sort) \
          <(cd "$root" && find . -type f | sed 's|^\.||' | LC_ALL=C sort) \
    || fail "the installed files under $root differ from expected_files.txt"
  local edition
  for edition in txt gfx; do
    test -x "$root$prefix/games/drobbletop-$edition" || fail "drobbletop-$edition is not executable"
  done
}

# Whether each edition's menu entry starts it in a terminal: the text edition needs one,
# and started without it ends at once.
declare -A IN_TERMINAL=([txt]=true [gfx]=false)

# desktop_key FILE KEY: the value of KEY in the [Desktop Entry] group of the menu entry FILE.
desktop_key() {
  awk -v key="$2" '/^\[/ { inside = ($0 == "[Desktop Entry]"); next }
                   inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# expect_menu_entries ROOT PREFIX: each edition's menu entry starts its program from
# PREFIX/games, installed there, in a terminal exactly when the edition needs one.
expect_menu_entries() {
  local root=$1 prefix=$2 edition entry program
  for edition in txt gfx; do
    entry=$root$prefix/share/applications/drobbletop-$edition.desktop
    program=$(desktop_key "$entry" Exec)
    program=${program%% *}
    [ "$program" = "$prefix/games/drobbletop-$edition" ] \
      || fail "the menu entry of drobbletop-$edition starts '$program', not $prefix/games/drobbletop-$edition"
    test -x "$root$program" || fail "the menu entry of drobbletop-$edition starts $program, which is not installed"
    [ "$(desktop_key "$entry" Terminal)" = "${IN_TERMINAL[$edition]}" ] \
      || fail "the menu entry of drobbletop-$edition says Terminal=$(desktop_key "$entry" Terminal), not ${IN_TERMINAL[$edition]}"
  done
}

# expect_metainfo ROOT PREFIX: what the metainfo names is installed: a menu entry for each
# desktop id it launches, with that entry's icon, and a program in PREFIX/games for each
# binary it provides.
expect_metainfo() {
  local root=$1 prefix=$2
  local share=$root$prefix/share launched binaries id icon binary
  local metainfo=$share/metainfo/example.quorvane.drobbletop.metainfo.xml
  launched=$(xmllint --xpath '//launchable[@type="desktop-id"]/text()' "$metainfo" 2>/dev/null) \
    || fail "the metainfo launches no menu entry"
  for id in $launched; do
    [ -f "$share/applications/$id" ] || fail "the metainfo launches $id, which is not installed"
    icon=$(desktop_key "$share/applications/$id" Icon)
    compgen -G "$share/icons/hicolor/*/apps/$icon.*" >/dev/null \
      || fail "the icon '$icon' of $id is not installed"
  done
  binaries=$(xmllint --xpath '//provides/binary/text()' "$metainfo" 2>/dev/null) \
    || fail "the metainfo provides no program"
  for binary in $binaries; do
    test -x "$root$prefix/games/$binary" || fail "the metainfo provides $binary, which is not installed"
  done
}
