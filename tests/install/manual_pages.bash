# Checks of an installed manual page against its program's --help, on the page as man shows
# it. Sourced after help_text.bash; needs fail().

# The headings of the sections read, in each language of the pages.
declare -A HEADING=(
  [en:name]=NAME [en:synopsis]=SYNOPSIS [en:options]=OPTIONS [en:exit]="EXIT STATUS"
  [de:name]=BEZEICHNUNG [de:synopsis]=ÜBERSICHT [de:options]=OPTIONEN [de:exit]=EXIT-STATUS
)

# render PAGE WIDTH: the page as man shows it in a terminal that wide.
render() { LC_ALL=C.UTF-8 MANWIDTH=$2 man --warnings -l "$1"; }

# section HEADING: the lines of that section of the rendered page on standard input.
section() { awk -v heading="$1" '/^[^ ]/ { inside = ($0 == heading); next } inside'; }

# tags PATTERN: the tags of a rendered section's list (.TP) that match PATTERN: the first
# words of its lines at the section's own indentation.
tags() { awk -v pattern="$1" '/^       [^ ]/ && $1 ~ pattern { print $1 }'; }

# A value's name is the page's own word (LEVEL, STUFE): compared as VALUE.
any_value() { sed -E 's/=[A-Z]+/=VALUE/g'; }

# words: the words of standard input, one a line.
words() { tr -s ' \n' '\n\n' | sed '/^$/d'; }

# check_manual PAGE LANGUAGE HELP: the page renders without a warning; its synopsis is the
# usage and keeps each option whole on a narrow terminal; its options are the program's, and
# so are its exit codes; every level is named among the options.
check_manual() {
  local page=$1 language=$2 help=$3 warnings wide narrow synopsis options level
  warnings=$(render "$page" 80 2>&1 >/dev/null) || fail "man cannot render $page"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
  wide=$(render "$page" 200 2>/dev/null) narrow=$(render "$page" 40 2>/dev/null)
  grep -qx "${HEADING[$language:name]}" <<<"$wide" || fail "$page has no section ${HEADING[$language:name]}"

  synopsis=$(section "${HEADING[$language:synopsis]}" <<<"$wide" | sed -E '/^$/d;s/^ +//')
  diff -u <(help_usage <<<"$help" | any_value) <(any_value <<<"$synopsis") \
    || fail "the synopsis of $page is not the usage of --help"
  diff -u <(words <<<"$synopsis") <(section "${HEADING[$language:synopsis]}" <<<"$narrow" | words) \
    || fail "the synopsis of $page breaks inside a word 40 columns wide"

  options=$(section "${HEADING[$language:options]}" <<<"$wide")
  diff -u <(help_options <<<"$help" | any_value) <(tags '^-' <<<"$options" | any_value | LC_ALL=C sort) \
    || fail "the options of $page are not those of --help"
  diff -u <(help_options <<<"$help" | sed -E 's/(\[|=).*//' | LC_ALL=C sort -u) \
          <(grep -oE -- '--[a-z][a-z-]*' <<<"$wide" | LC_ALL=C sort -u) \
    || fail "$page mentions other options than those of --help"
  for level in $(help_levels <<<"$help"); do
    grep -qw -- "$level" <<<"$options" || fail "the options of $page do not name the level $level"
  done

  diff -u <(help_exit_codes <<<"$help") <(section "${HEADING[$language:exit]}" <<<"$wide" | tags '^[0-9]+$') \
    || fail "the exit codes of $page are not those of --help"
}
