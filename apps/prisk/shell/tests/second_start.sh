#!/usr/bin/env bash
# A second start of the program hands its file to the instance that runs already and ends at once;
# the running instance takes the file relative to the second start's own working directory (its
# page takes the launch documents, which puts the file into the recent list). Runs under
# run-with-display: a session bus, a display and a scratch HOME of its own.
# Arguments: the program and the deck the second start hands over.
set -euo pipefail
exe=$1
id=com.velkora.prisk
work=$(mktemp -d)
primary=
cleanup() {
  if [[ -n $primary ]]; then kill "$primary" 2>/dev/null || true; wait "$primary" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/first" "$work/second"
cp "$2" "$work/second/deck.pptx"

(cd "$work/first" && exec "$exe") &
primary=$!
owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$id" 2>/dev/null | grep -q true
}
for _ in $(seq 300); do owner && break; sleep 0.1; done
owner || { echo "the first instance never took its bus name"; exit 1; }

status=0
(cd "$work/second" && timeout 60 "$exe" deck.pptx) || status=$?
[[ $status -eq 0 ]] || { echo "the second start ended with $status"; exit 1; }
kill -0 "$primary" || { echo "the first instance is gone"; exit 1; }

recent="$XDG_DATA_HOME/$id/recent.json"
for _ in $(seq 300); do
  grep -qF "\"path\":\"$work/second/deck.pptx\"" "$recent" 2>/dev/null && break
  sleep 0.1
done
grep -qF "\"path\":\"$work/second/deck.pptx\"" "$recent" || {
  echo "the file is not in the running instance's recent list"
  cat "$recent" 2>/dev/null || true
  exit 1
}
echo "second start: handed over"
