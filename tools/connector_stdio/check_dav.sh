#!/usr/bin/env bash
# Runs connector_stdio once: writes a file, lists its folder, reads it back, sees a stale "ifMatch"
# refused as a conflict 412, and checks that the server is gone once the relay's input ends.
set -euo pipefail
relay=$1

coproc RELAY { "$relay"; }
to=${RELAY[1]}
from=${RELAY[0]}
pid=$RELAY_PID

fail() {
  echo "connector_stdio_dav: $*" >&2
  exit 1
}
read -r -t 30 addresses <&"$from" || fail "no addresses line"
base=$(sed -E 's/.*"https":"([^"]*)".*/\1/' <<<"$addresses")
ca=$(sed -E 's/.*"ca":"([^"]*)".*/\1/' <<<"$addresses")
port=$(sed -E 's|https://127\.0\.0\.1:([0-9]+)/.*|\1|' <<<"$base")
[[ $port =~ ^[0-9]+$ && -f $ca ]] || fail "addresses not understood: $addresses"
target='{"baseUrl":"'$base'","rootPath":"","auth":{"kind":"basic","username":"alice","password":"s3cret"}}'

# Sends one call and gives its reply line.
call() {
  printf '{"cmd":"%s","args":{"target":%s,%s}}\n' "$1" "$target" "$2" >&"$to"
  local reply
  read -r -t 30 reply <&"$from" || fail "no reply to $1"
  printf '%s' "$reply"
}
# The reply matched against a pattern, or against a text exactly.
expect() {
  [[ $2 == $3 ]] || fail "$1: got $2"
}
expect_exactly() {
  [[ $2 == "$3" ]] || fail "$1: got $2, not $3"
}

written=$(call connector_write '"path":"/relay-check.txt","bytesBase64":"aGVsbG8="')
expect "write" "$written" '{"ok":"*"}'
etag=$(sed -E 's/^\{"ok":(".*")\}$/\1/' <<<"$written")
expect "list" "$(call connector_list '"path":"/"')" '*"name":"relay-check.txt","path":"/relay-check.txt","kind":"file","size":5*'
expect_exactly "read" "$(call connector_read '"path":"/relay-check.txt"')" '{"ok":{"bytesBase64":"aGVsbG8=","etag":'"$etag"'}}'
expect "a second write" "$(call connector_write '"path":"/relay-check.txt","bytesBase64":"d29ybGQh","ifMatch":'"$etag")" '{"ok":"*"}'
expect "a stale write" "$(call connector_write '"path":"/relay-check.txt","bytesBase64":"c3RhbGU=","ifMatch":'"$etag")" \
  '{"err":{"kind":"conflict","status":412,*}}'
expect "an unknown command" "$(call connector_nothing '"path":"/"')" '{"err":"unknown command connector_nothing"}'

# Its input ends: the relay stops the server, removes its folder and exits 0.
exec {to}>&-
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "the relay ended with $status"
[[ ! -e $ca ]] || fail "the server's folder is still there"
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then fail "the server still listens on $port"; fi
echo "connector_stdio_dav: written, listed, read back, the stale write refused, the server stopped"
