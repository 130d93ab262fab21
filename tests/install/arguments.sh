#!/usr/bin/env bash
# The built programs' command line as a process sees it: which stream and exit code each
# answer takes, a usage or version that cannot be written, and the seed's refusal. What the
# parser takes and refuses is the unit test tests/apps/start_options_test.cpp. The usage and
# the levels are the ones --help gives.
#   arguments.sh BIN_DIR VERSION
set -euo pipefail
bin=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/help_text.bash"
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

for program in drobbletop-txt drobbletop-gfx; do
  run "$program" --help
  [ $code -eq 0 ] && [ -z "$err" ] || fail "$program --help: exit $code, stderr '$err'"
  usage=$out
  [[ $usage == "Usage: $program "*$'\n'"       $program "* ]] \
    || fail "$program --help does not start with two usage lines of $program: $usage"
  long_lines=$(awk 'length > 79' <<<"$usage")
  [ -z "$long_lines" ] || fail "$program --help has lines wider than 79 columns: $long_lines"
  # Both programs give the same usage lines and levels, but for their names.
  same_usage=$(help_usage <<<"$usage" | sed "s/^$program /PROGRAM /")
  [ "$program" = drobbletop-txt ] || [ "$same_usage" = "$text_usage" ] \
    || fail "$program --help gives other usage lines than drobbletop-txt: $same_usage"
  text_usage=$same_usage
  levels=$(help_levels <<<"$usage")
  [ -n "$levels" ] || fail "$program --help lists no level"
  [ "$program" = drobbletop-txt ] || [ "$levels" = "$text_levels" ] \
    || fail "$program --help lists other levels than drobbletop-txt: $levels"
  text_levels=$levels
  [ "$(grep -c '(the default)$' <<<"$usage")" -eq 1 ] || fail "$program --help does not name one default level"

  run "$program" --version
  [ $code -eq 0 ] && [ -z "$err" ] && [ "$out" = "$program $version" ] \
    || fail "$program --version: exit $code, stdout '$out', stderr '$err'"

  # A refused argument: the usage on standard error alone, exit code 2.
  for argument in --computer=no-such-level --computer:easy ""; do
    run "$program" "$argument"
    [ $code -eq 2 ] && [ -z "$out" ] && [ "$err" = "$usage" ] \
      || fail "$program '$argument': exit $code, stdout '$out', stderr '$err'"
  done

  # A refused seed: a line naming the variable (not its value, which could hold anything),
  # then the usage.
  code=0
  DROBBLETOP_SEED=$'12\e[2Jabc' "$bin/$program" --computer </dev/null >"$work/out" 2>"$work/err" || code=$?
  [ $code -eq 2 ] && [ ! -s "$work/out" ] \
    && [ "$(head -n 1 "$work/err")" = "$program: DROBBLETOP_SEED must be a decimal number from 0 to 18446744073709551615" ] \
    && [ "$(tail -n +2 "$work/err")" = "$usage" ] \
    || fail "$program with a bad seed: exit $code, stderr '$(cat -v "$work/err")'"

  # Refused moves: a line saying where they go wrong (not the text, which could hold
  # anything), then the usage.
  run "$program" --computer $'--moves=44\e[2J'
  [ $code -eq 2 ] && [ -z "$out" ] \
    && [ "$(head -n 1 <<<"$err")" = "$program: character 3 of --moves is no column 1 to 7" ] \
    && [ "$(tail -n +2 <<<"$err")" = "$usage" ] \
    || fail "$program with bad moves: exit $code, stderr '$(cat -v <<<"$err")'"

  # A usage or version that cannot be written is a failure, not a success.
  for option in --help --version; do
    code=0
    "$bin/$program" "$option" >/dev/full 2>"$work/err" || code=$?
    [ $code -eq 1 ] && grep -q "^$program: cannot write to standard output$" "$work/err" \
      || fail "$program $option into a full device: exit $code, stderr '$(cat "$work/err")'"
    code=0
    "$bin/$program" "$option" >&- 2>"$work/err" || code=$?
    [ $code -eq 1 ] && grep -q "^$program: cannot write to standard output$" "$work/err" \
      || fail "$program $option with standard output closed: exit $code, stderr '$(cat "$work/err")'"
  done
done

# Without arguments, and against the computer at each level of --help on either side, the
# programs start as before: here without a terminal or a display.
start_options=("" --computer --computer-first "--moves=4453 --practice")
for level in $levels; do start_options+=("--computer=$level" "--computer=$level --computer-first"); done
for options in "${start_options[@]}"; do
  read -ra words <<<"$options"
  run drobbletop-txt "${words[@]}"
  [ $code -eq 1 ] && [[ $err == drobbletop-txt:* ]] || fail "drobbletop-txt $options without a terminal: exit $code, '$err'"
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin/drobbletop-gfx" "${words[@]}" </dev/null >/dev/null 2>"$work/err" || code=$?
  [ $code -eq 1 ] && grep -q '^drobbletop-gfx:' "$work/err" \
    || fail "drobbletop-gfx $options without a display: exit $code, '$(cat "$work/err")'"
done
echo "arguments: all cases pass"
