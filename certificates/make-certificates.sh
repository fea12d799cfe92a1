#!/usr/bin/env bash
# Makes the key material compiled into the program's resources (certificates.qrc):
#  - the local TLS pair: ssl_cert.pem holds a chain of three certificates, leaf first,
#    each followed by its issuer; velmorabox_key-nopass.pem is the leaf's unencrypted
#    RSA key (its PEM text is also the key of the enciphered machine settings store);
#  - the API client pair: velmora_client.crt and velmora_client.key, an RSA key
#    enciphered under the built-in pass phrase (kDefaultApiPassPhrase in
#    client/shell/Startup.cpp; both must change together).
# These are test material of our own; installations give their real pairs through the
# environment settings described in README.md. The results are committed; run again
# only to replace them (valid for 100 years).
set -euo pipefail
cd "$(dirname "$0")"
days=36500
pass="Hv7qLx2NwR4tZp9K"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

subject="/O=Velmora Local Test"
openssl genrsa -traditional -out "$work/root.key" 2048
openssl req -x509 -new -sha256 -days $days -key "$work/root.key" -subj "$subject/CN=Velmora Local Root" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -out "$work/root.pem"
openssl genrsa -traditional -out "$work/intermediate.key" 2048
openssl req -new -sha256 -key "$work/intermediate.key" -subj "$subject/CN=Velmora Local Intermediate" \
  -out "$work/intermediate.csr"
openssl x509 -req -sha256 -days $days -in "$work/intermediate.csr" -CA "$work/root.pem" \
  -CAkey "$work/root.key" -CAcreateserial -out "$work/intermediate.pem" \
  -extfile <(printf 'basicConstraints=critical,CA:TRUE,pathlen:0\nkeyUsage=critical,keyCertSign,cRLSign\n')
openssl genrsa -traditional -out velmorabox_key-nopass.pem 2048
openssl req -new -sha256 -key velmorabox_key-nopass.pem -subj "$subject/CN=velmorabox.local" -out "$work/leaf.csr"
openssl x509 -req -sha256 -days $days -in "$work/leaf.csr" -CA "$work/intermediate.pem" \
  -CAkey "$work/intermediate.key" -CAcreateserial -out "$work/leaf.pem" \
  -extfile <(printf 'basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth,clientAuth\nsubjectAltName=DNS:velmorabox.local,DNS:localhost,IP:127.0.0.1\n')
cat "$work/leaf.pem" "$work/intermediate.pem" "$work/root.pem" > ssl_cert.pem

openssl genrsa -traditional -aes256 -passout "pass:$pass" -out velmora_client.key 2048
openssl req -x509 -new -sha256 -days $days -key velmora_client.key -passin "pass:$pass" \
  -subj "/O=Velmora API Test/CN=velmora-client" \
  -addext "basicConstraints=critical,CA:FALSE" -addext "keyUsage=critical,digitalSignature" \
  -addext "extendedKeyUsage=clientAuth" -out velmora_client.crt
