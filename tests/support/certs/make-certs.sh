#!/usr/bin/env bash
# Makes the test certificate authority and the certificates the test servers present.
# The results are committed; run again only to replace them (valid for 100 years).
set -euo pipefail
cd "$(dirname "$0")"
days=36500
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days $days \
  -subj "/O=Velmora Tests/CN=Velmora Test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -keyout ca.key -out ca.pem
make_leaf() { # name subject-alt-names
  openssl req -newkey rsa:2048 -nodes -sha256 -subj "/O=Velmora Tests/CN=$1" -keyout "$1.key" -out "$1.csr"
  openssl x509 -req -sha256 -days $days -in "$1.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -out "$1.pem" \
    -extfile <(printf 'basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth,clientAuth\nsubjectAltName=%s\n' "$2")
  rm -f "$1.csr"
}
# Servers on loopback: XMPP domains under velmora.example, HTTPS stubs, WebSocket receivers.
make_leaf server "DNS:localhost,IP:127.0.0.1,DNS:velmora.example,DNS:*.velmora.example,DNS:*.example"
# A self-signed certificate no CA vouches for (a receiver's own certificate).
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days $days -subj "/O=Velmora Tests/CN=receiver" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" -keyout receiver.key -out receiver.pem
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days $days -subj "/O=Velmora Tests/CN=other receiver" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" -keyout receiver-other.key -out receiver-other.pem
rm -f ca.srl
