# Checks shared by the install tests: what an install under a prefix must have put there.
# Sourced; needs fail() and $here, the folder of the tests.

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_installed ROOT PREFIX [OTHER...]: ROOT holds, under PREFIX, exactly the expected
# files besides the other programs' files OTHER (paths in ROOT), with runnable programs and
# menu entries that start them from PREFIX/games.
expect_installed() {
  local root=$1 prefix=$2
  shift 2
  diff -u <({ sed "s|^|$prefix/|" "$here/expected_files.txt"; [ $# -eq 0 ] || printf '%s\n' "${@#"$root"}"; } | LC_ALL=C sort) \
          <(cd "$root" && find . -type f | sed 's|^\.||' | LC_ALL=C sort) \
    || fail "the installed files under $root differ from expected_files.txt"
  local edition
  for edition in txt gfx; do
    test -x "$root$prefix/games/drobbletop-$edition" || fail "drobbletop-$edition is not executable"
    grep -qx "Exec=$prefix/games/drobbletop-$edition" \
      "$root$prefix/share/applications/drobbletop-$edition.desktop" \
      || fail "the menu entry of drobbletop-$edition does not start $prefix/games/drobbletop-$edition"
  done
}
