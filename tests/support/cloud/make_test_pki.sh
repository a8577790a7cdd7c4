#!/bin/sh
# Makes the certificates of the HTTPS stand-ins into the folder given:
#   ca.pem                  the test root the clients are told to trust
#   server.pem/.key         signed by it, for 127.0.0.1
#   wronghost.pem/.key      signed by it, for 127.0.0.9 only
#   other-ca.pem, other.pem/.key   another root, and a 127.0.0.2 certificate of it
set -eu
out=$1
mkdir -p "$out"
cd "$out"
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:prime256v1 -out "$1" 2>/dev/null; }
root() { key "$1.key"; openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 3650 -subj "/CN=$2"; }
leaf() {  # name ca san
    key "$1.key"
    openssl req -new -key "$1.key" -out "$1.csr" -subj "/CN=$3"
    printf 'subjectAltName=IP:%s\nbasicConstraints=CA:FALSE\n' "$3" > "$1.ext"
    openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -out "$1.pem" -days 3650 \
        -extfile "$1.ext" 2>/dev/null
}
root ca "Strovin Test Root"
root other-ca "Another Test Root"
leaf server ca 127.0.0.1
leaf wronghost ca 127.0.0.9
leaf other other-ca 127.0.0.2
