#!/bin/sh
# Makes the test certificate authority for the HTTPS tests of the cloud client in
# DIR (never in the source tree): ca.pem, server.pem/.key signed by it for
# 127.0.0.1 and localhost, and other.pem/.key, a self-signed certificate the client
# must refuse. Does nothing when DIR already holds them.
#   scripts/make-test-ca.sh DIR
set -eu
dir="$1"
[ -f "$dir/ca.pem" ] && [ -f "$dir/server.pem" ] && [ -f "$dir/other.pem" ] && exit 0
mkdir -p "$dir"
tmp="$(mktemp -d "$dir/.make.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
quiet() { "$@" >/dev/null 2>&1 || { echo "make-test-ca: $* failed" >&2; exit 1; }; }
quiet openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=ShaftAlign Test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout ca.key -out ca.pem
quiet openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout server.key -out server.csr
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >server.ext
quiet openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 3650 \
    -extfile server.ext -out server.pem
quiet openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=127.0.0.1" \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" -keyout other.key -out other.pem
chmod 600 ca.key server.key other.key
mv ca.pem server.pem server.key other.pem other.key "$dir/"
