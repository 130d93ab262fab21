#!/usr/bin/env bash
# The built programs' command line as a process sees it: which stream and exit code each
# answer takes, a usage or version that cannot be written, and the seed's refusal. What the
# parser takes and refuses is the unit test tests/apps/start_options_test.cpp.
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

for program in drobbletop-txt drobbletop-gfx; do
  run "$program" --help
  [ $code -eq 0 ] && [ -z "$err" ] || fail "$program --help: exit $code, stderr '$err'"
  [ "$(head -n 3 <<<"$out")" = "Usage: $program [--computer[=LEVEL]] [--computer-first] [--moves=DIGITS]
       [--practice]
       $program --help | --version" ] || fail "$program --help does not start with its usage lines: $out"
  usage=$out
  long_lines=$(awk 'length > 79' <<<"$usage")
  [ -z "$long_lines" ] || fail "$program --help has lines wider than 79 columns: $long_lines"
  for level in easy good perfect; do
    grep -q "^    $level " <<<"$usage" || fail "$program --help does not list the level $level"
  done

  run "$program" --version
  [ $code -eq 0 ] && [ -z "$err" ] && [ "$out" = "$program $version" ] \
    || fail "$program --version: exit $code, stdout '$out', stderr '$err'"

  # A refused argument: the usage on standard error alone, exit code 2.
  for argument in --computer=hard --computer:easy ""; do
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

# Without arguments, and against the computer on either side, the programs start as before:
# here without a terminal or a display.
for options in "" --computer --computer=easy "--computer=perfect --computer-first" --computer-first \
  "--moves=4453 --practice"; do
  read -ra words <<<"$options"
  run drobbletop-txt "${words[@]}"
  [ $code -eq 1 ] && [[ $err == drobbletop-txt:* ]] || fail "drobbletop-txt $options without a terminal: exit $code, '$err'"
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin/drobbletop-gfx" "${words[@]}" </dev/null >/dev/null 2>"$work/err" || code=$?
  [ $code -eq 1 ] && grep -q '^drobbletop-gfx:' "$work/err" \
    || fail "drobbletop-gfx $options without a display: exit $code, '$(cat "$work/err")'"
done
echo "arguments: all cases pass"
