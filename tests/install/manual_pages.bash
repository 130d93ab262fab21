# Checks of an installed manual page against its program's --help, on the page as man shows
# it. Sourced after help_text.bash; needs fail().

# The headings of the sections read, per language: name, synopsis, options, exit status.
declare -A NAME_HEADING=([en]=NAME [de]=BEZEICHNUNG)
declare -A SYNOPSIS_HEADING=([en]=SYNOPSIS [de]=ÜBERSICHT)
declare -A OPTIONS_HEADING=([en]=OPTIONS [de]=OPTIONEN)
declare -A EXIT_HEADING=([en]="EXIT STATUS" [de]=EXIT-STATUS)

# render PAGE WIDTH: the page as man shows it in a terminal that wide; warnings to
# $rendering_warnings.
render() { LC_ALL=C.UTF-8 MANWIDTH=$2 man --warnings -l "$1" 2>"$rendering_warnings"; }

# section HEADING: the lines of that section of the rendered page on standard input.
section() { awk -v heading="$1" '/^[^ ]/ { inside = ($0 == heading); next } inside'; }

# A value's name is the page's own word (LEVEL, STUFE): compared as VALUE.
any_value() { sed -E 's/=[A-Z]+/=VALUE/g'; }

# tags PATTERN: the tags of a rendered section's list (.TP) that match PATTERN, the first
# words of its lines at the section's own indentation.
tags() { awk -v pattern="$1" '/^       [^ ]/ && $1 ~ pattern { print $1 }'; }

# check_manual PAGE LANGUAGE HELP: the page renders without a warning; its synopsis is the
# usage and keeps each option whole on a narrow terminal; its options are the program's, and
# so are the exit codes; every level is named among the options.
check_manual() {
  local page=$1 language=$2 help=$3 wide narrow
  rendering_warnings=$(mktemp)
  render "$page" 80 >/dev/null || fail "man cannot render $page"
  [ ! -s "$rendering_warnings" ] || fail "man warns about $page: $(cat "$rendering_warnings")"
  wide=$(render "$page" 200) narrow=$(render "$page" 40)
  rm -f "$rendering_warnings"
  grep -qx "${NAME_HEADING[$language]}" <<<"$wide" || fail "$page has no section ${NAME_HEADING[$language]}"

  local synopsis
  synopsis=$(section "${SYNOPSIS_HEADING[$language]}" <<<"$wide" | sed -E '/^$/d;s/^ +//')
  diff -u <(help_usage <<<"$help" | any_value) <(any_value <<<"$synopsis") \
    || fail "the synopsis of $page is not the usage of --help"
  diff -u <(tr -s ' ' '\n' <<<"$synopsis") \
          <(section "${SYNOPSIS_HEADING[$language]}" <<<"$narrow" | tr -s ' ' '\n' | sed '/^$/d') \
    || fail "the synopsis of $page breaks inside a word 40 columns wide"

  diff -u <(help_options <<<"$help" | any_value) \
          <(section "${OPTIONS_HEADING[$language]}" <<<"$wide" | tags '^-' | any_value | LC_ALL=C sort) \
    || fail "the options of $page are not those of --help"
  diff -u <(help_options <<<"$help" | sed 's/\[.*//' | LC_ALL=C sort -u) \
          <(grep -oE -- '--[a-z][a-z-]*' <<<"$wide" | LC_ALL=C sort -u) \
    || fail "$page mentions other options than those of --help"

  diff -u <(help_exit_codes <<<"$help") <(section "${EXIT_HEADING[$language]}" <<<"$wide" | tags '^[0-9]+$') \
    || fail "the exit codes of $page are not those of --help"

  local level
  for level in $(help_levels <<<"$help"); do
    section "${OPTIONS_HEADING[$language]}" <<<"$wide" | grep -qw -- "$level" \
      || fail "the options of $page do not name the level $level"
  done
}
