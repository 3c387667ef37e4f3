#!/usr/bin/env bash
# The self-test of the real program over two decks: the window checks' summary, then the "ok" line
# on standard output, the same line in the report file, a PDF of the page of "main", status 0.
# Runs under run-with-display (its own bus, display and scratch HOME).
# Arguments: the program, then two decks (opened as a.pptx and b.pptx).
set -euo pipefail
exe=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2" "$work/a.pptx"
cp "$3" "$work/b.pptx"
export VELKORA_SMOKE_OUT="$work/report.txt" VELKORA_SMOKE_PDF="$work/page.pdf"

status=0
(cd "$work" && timeout 150 "$exe" --smoke a.pptx b.pptx) >"$work/out" 2>"$work/err" || status=$?
show() {
  echo "--- status $status; standard output:"; cat "$work/out"
  echo "--- standard error:"; cat "$work/err"
}
[[ $status -eq 0 ]] || { echo "the self-test ended with $status"; show; exit 1; }
expected_windows=$'windows doc-1+main \u2192 doc-1 closed, main kept'
mapfile -t lines <"$work/out"
[[ ${#lines[@]} -eq 2 && ${lines[0]} == "$expected_windows" ]] || { echo "no window summary"; show; exit 1; }
[[ ${lines[1]} == "ok Velkora Prisk 3.14159.0 | a.pptx"* ]] || { echo "no ok line for a.pptx"; show; exit 1; }
[[ $(cat "$work/report.txt") == "${lines[1]}" ]] || { echo "the report file differs"; show; exit 1; }
[[ $(head -c 5 "$work/page.pdf") == "%PDF-" ]] || { echo "no PDF"; show; exit 1; }
pdftoppm -png -r 20 -f 1 -l 1 "$work/page.pdf" "$work/page"
[[ -s $(ls "$work"/page*.png | head -n 1) ]] || { echo "the PDF has no page"; exit 1; }
echo "self-test: ${lines[1]}"
