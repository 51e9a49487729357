#!/bin/sh
# Full-font checks of the CFF writer's subroutinization, run by hand (too
# slow for the test run): for FreeSerif.otf and NotoSansCJK-Regular.ttc
# font 0 the table is written with and without subroutines
# (bench_cffsubr), fontTools expands every subroutinized glyph to the plain
# program (cff_subr_check.py), ots-sanitize passes the font holding the
# subroutinized table, FreeType draws every glyph of both as the source's
# (unscaled and hinted at 12, 17 and 24 pixels an em), and the peer
# (tx from afdko-bin) subroutinizes the source table of the .otf for the
# size figure.
#
# usage: cff_subr_full.sh BUILD_DIR
set -eu
build=$1
tools=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tx=$(command -v tx || echo /usr/libexec/afdko/tx)
for spec in /usr/share/fonts/opentype/freefont/FreeSerif.otf:0 /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc:0; do
  font=${spec%:*}
  no=${spec##*:}
  "$build/tests/bench_cffsubr" "$font" "$no" 0x70 "$work/plain.cff"
  "$build/tests/bench_cffsubr" "$font" "$no" 0x71 "$work/subr.cff"
  /usr/bin/python3 "$tools/cff_subr_check.py" "$work/plain.cff" "$work/subr.cff"
  /usr/bin/python3 "$tools/cff_replace.py" "$font" "$no" "$work/subr.cff" "$work/subr.otf"
  ots-sanitize "$work/subr.otf" "$work/ots.otf" >/dev/null && echo "ots-sanitize: passes"
  /usr/bin/python3 -c 'import sys
from fontTools.ttLib import TTFont
open(sys.argv[3], "wb").write(TTFont(sys.argv[1], fontNumber=int(sys.argv[2])).reader["CFF "])' \
    "$font" "$no" "$work/source.cff"
  "$build/tests/bench_cffsubr" --freetype "$work/source.cff" "$work/plain.cff"
  "$build/tests/bench_cffsubr" --freetype "$work/source.cff" "$work/subr.cff"
  rm -f "$work/tx.cff"
  case "$font" in
    *.otf) if [ -x "$tx" ]; then
             "$tx" -cff +S "$font" "$work/tx.cff" >/dev/null 2>&1 || true
             [ -f "$work/tx.cff" ] && echo "peer (tx -cff +S): $(stat -c %s "$work/tx.cff") bytes"
           fi ;;
  esac
done
