# What a program's --help says, as the tests read it: --help is written from the parser's
# and the levels' tables, so the tests take the usage, the options, the levels and the exit
# codes from it rather than from a copy of their own. Sourced; each function reads the text
# of --help on standard input and writes what it finds one item a line.

# The usage lines, without "Usage: " and the indentation; a line that --help wraps (its next
# line goes on with "[") is read whole.
help_usage() {
  awk 'NR == 1 { sub(/^Usage: +/, ""); line = $0; next }
       /^ +/ { text = $0; sub(/^ +/, "", text)
               if (text ~ /^\[/) line = line " " text; else { print line; line = text }
               next }
       { print line; exit }'
}

# The options of the usage lines, each with its value as given ("--computer[=LEVEL]",
# "--moves=DIGITS", "--join=CODE").
help_options() { help_usage | grep -oE -- '--[a-z][a-z-]*(\[=[A-Z]+\]|=[A-Z]+)?' | LC_ALL=C sort -u; }

# The levels, from the lines below "LEVEL is one of".
help_levels() {
  awk '/LEVEL is one of$/ { inside = 1; next }
       inside && /^    [^ ]/ { print $1; next }
       { inside = 0 }'
}

# The exit codes, from the lines below "Exit codes:".
help_exit_codes() {
  awk '/^Exit codes:$/ { inside = 1; next }
       inside && /^  [0-9]+ / { print $1 }
       /^$/ { inside = 0 }'
}
