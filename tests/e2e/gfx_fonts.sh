#!/usr/bin/env bash
# drobbletop-gfx's two console fonts. Either one missing or broken at start: one line naming
# the file and its package, exit code 1, before the window opens. The graphics font gone
# while the program runs: the first drawing of the board ends it with exit code 1.
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/tools/gfx_session.bash"

if [ ${#font_namespace[@]} -eq 0 ]; then
  echo "gfx_fonts: no mount namespace here; the font cases are not checked"
  exit 0
fi

FONTS=/usr/share/consolefonts
TEXT=cp850-8x16.psf.gz
GRAPHICS=cp850-8x8.psf.gz

start_xvfb

# $folder: a new folder NAME of the good fonts, but FONT (if given), which the caller then
# makes as it likes.
font_folder() {
  folder="$work/$1"
  mkdir "$folder"
  cp "$FONTS/$TEXT" "$FONTS/$GRAPHICS" "$folder/"
  if [ -n "${2:-}" ]; then rm "$folder/$2"; fi
}

# The program started with FOLDER's fonts ends at once: exit code 1, one line that names
# FONT and the package.
expect_font_refused() {
  local name=$1 font=$2 code=0
  with_fonts "$folder" timeout 10 "$bin/drobbletop-gfx" 2>"$work/$name.stderr" || code=$?
  [ "$code" -eq 1 ] || fail "$name: exit code $code, expected 1; stderr: $(cat "$work/$name.stderr")"
  expect_one_line "$work/$name.stderr" "^drobbletop-gfx: cannot read the .* font $FONTS/$font (from the Debian package console-data)$"
}

# The text font missing, or a FIFO in its place: only a regular file is read, so start-up
# does not wait for a writer for ever.
font_folder text-missing "$TEXT"
expect_font_refused text-missing "$TEXT"
font_folder text-fifo "$TEXT"
mkfifo "$folder/$TEXT"
expect_font_refused text-fifo "$TEXT"

# The graphics font in every broken shape: missing, empty, cut short, random bytes, a gzip
# bomb (a header that passes, then a quarter gigabyte of zeros to skip), an endless device, a FIFO.
bomb_header='\x72\xb5\x4a\x86\x00\x00\x00\x00\xf0\xff\xff\xff\x00\x00\x00\x00\x00\x01\x00\x00\x08\x00\x00\x00\x08\x00\x00\x00\x08\x00\x00\x00'
for broken in missing empty truncated random bomb zero-device fifo; do
  font_folder "graphics-$broken" "$GRAPHICS"
  target="$folder/$GRAPHICS"
  case $broken in
    missing) ;;
    empty) : >"$target" ;;
    truncated) head -c 1000 "$FONTS/$GRAPHICS" >"$target" ;;
    random) head -c 4096 /dev/urandom >"$target" ;;
    bomb) { printf "$bomb_header"; head -c 256M /dev/zero; } | gzip -1 >"$target" ;;
    zero-device) ln -s /dev/zero "$target" ;;
    fifo) mkfifo "$target" ;;
  esac
  expect_font_refused "graphics-$broken" "$GRAPHICS"
done

# The graphics font gone once the program runs: the device cannot open, and the first
# drawing of the board ends the program with exit code 1, the window released.
font_folder graphics-vanishing
with_fonts "$folder" "$bin/drobbletop-gfx" 2>"$work/stderr" &
game_pid=$!
watch_game
rm "$folder/$GRAPHICS"
press e s 1 2
expect_screen names-without-graphics-font --row 1 "Your name player 1: " --cursor 21 1
type_text Ann
press Return
type_text Ben
press Return
expect_exit 1
expect_no_window
grep -q "Graphics not initialised" "$work/stderr" || fail "no word of the graphics failure: $(cat "$work/stderr")"

echo "gfx_fonts: passed"
