#!/usr/bin/env bash
# scripts/bench over a build holding two fake benchmarks: the table shows each row's fields
# under their own headings, the program's figure before the reference's, and a benchmark
# that fails makes the script fail.
set -euo pipefail
bench=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
mkdir "$build/bin"
printf '#!/bin/sh\nprintf "row\\tstart-up\\t1.50 ms\\t0.80 ms\\t<= 2.00 x ref\\tmet\\t21\\n"\n' >"$build/bin/bench_txt_startup"
printf '#!/bin/sh\necho "detail line"\nexit 0\n' >"$build/bin/bench_quiet"
chmod +x "$build"/bin/*
fail() { echo "FAIL: $*" >&2; exit 1; }

table=$("$bench" "$build" 2>/dev/null) || fail "scripts/bench failed on benchmarks that ran"
header=$(sed -n 1p <<<"$table")
row=$(grep '^start-up' <<<"$table") || fail "no row for start-up in: $table"
# Each field stands where its heading ends (the figures are right-aligned under theirs).
column_of() { awk -v text="$2" '{ print index($0, text) + length(text) }' <<<"$1"; }
[ "$(column_of "$header" program)" = "$(column_of "$row" '1.50 ms')" ] || fail "the program's figure is not under 'program': $table"
[ "$(column_of "$header" reference)" = "$(column_of "$row" '0.80 ms')" ] || fail "the reference is not under 'reference': $table"
read -r -a fields <<<"$(sed 's/ ms//g' <<<"$row")"
[ "${fields[*]}" = "start-up 1.50 0.80 <= 2.00 x ref met 21" ] || fail "the row's fields: ${fields[*]}"
grep -q 'detail line' "$build/bench-details.txt" || fail "a benchmark's detail is not in the details file"

printf '#!/bin/sh\nexit 3\n' >"$build/bin/bench_broken" && chmod +x "$build/bin/bench_broken"
if "$bench" "$build" >/dev/null 2>&1; then fail "scripts/bench passed with a benchmark that failed"; fi
echo "bench_table: passed"
