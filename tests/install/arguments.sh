#!/usr/bin/env bash
# The built programs' command line: --help, --version, --computer, and every other argument.
#   arguments.sh BIN_DIR VERSION
set -euo pipefail
bin=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run PROGRAM ARGS...: runs it without a terminal; sets code, out and err.
run() {
  local program=$1; shift
  code=0
  "$bin/$program" "$@" </dev/null >"$work/out" 2>"$work/err" || code=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

# Arguments that are not an option of these programs, one case per line.
bad_arguments=(
  "--helpx"
  "-h"
  "-V"
  "help"
  ""
  "--help --version"
  "--version extra"
  "--help --help"
  "--computer=hard"
  "--computer="
  "--computer=Good"
  "--computer=good=good"
  "--computerx"
  "--computer easy"
  "--computer --help"
  "-computer"
)

for program in drobbletop-txt drobbletop-gfx; do
  run "$program" --help
  [ $code -eq 0 ] && [ -z "$err" ] || fail "$program --help: exit $code, stderr '$err'"
  [ "$(head -n 1 <<<"$out")" = "Usage: $program [--help | --version | --computer[=LEVEL]]" ] \
    || fail "$program --help does not start with its usage line: $out"
  usage=$out
  long_lines=$(awk 'length > 79' <<<"$usage")
  [ -z "$long_lines" ] || fail "$program --help has lines wider than 79 columns: $long_lines"

  run "$program" --version
  [ $code -eq 0 ] && [ -z "$err" ] && [ "$out" = "$program $version" ] \
    || fail "$program --version: exit $code, stdout '$out', stderr '$err'"

  for arguments in "${bad_arguments[@]}"; do
    if [ -z "$arguments" ]; then run "$program" ""; else read -ra words <<<"$arguments"; run "$program" "${words[@]}"; fi
    [ $code -eq 2 ] && [ -z "$out" ] && [ "$err" = "$usage" ] \
      || fail "$program '$arguments': exit $code, stdout '$out', stderr '$err'"
  done

  # A usage or version that cannot be written is a failure, not a success.
  for option in --help --version; do
    code=0
    "$bin/$program" "$option" >/dev/full 2>"$work/err" || code=$?
    [ $code -eq 1 ] && grep -q "^$program: cannot write to standard output$" "$work/err" \
      || fail "$program $option into a full device: exit $code, stderr '$(cat "$work/err")'"
  done
done

# Without arguments, and against the computer at every level, the programs start as before:
# here without a terminal or a display.
for option in "" --computer --computer=easy --computer=good --computer=perfect; do
  run drobbletop-txt ${option:+"$option"}
  [ $code -eq 1 ] && [[ $err == drobbletop-txt:* ]] || fail "drobbletop-txt $option without a terminal: exit $code, '$err'"
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin/drobbletop-gfx" ${option:+"$option"} </dev/null >/dev/null 2>"$work/err" || code=$?
  [ $code -eq 1 ] && grep -q '^drobbletop-gfx:' "$work/err" \
    || fail "drobbletop-gfx $option without a display: exit $code, '$(cat "$work/err")'"
done
echo "arguments: all cases pass"
