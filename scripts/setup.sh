#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are missing.
# Makes no package calls when everything is present.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$root/packages.txt")
missing=()
for p in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# The HTTPS tests' certificate authority, made on this machine and never committed.
make_test_ca() { "$root/scripts/make-test-ca.sh" "$root/build/test-ca"; }
if [[ ${#missing[@]} -eq 0 ]]; then
    make_test_ca
    exit 0
fi
if [[ "$(id -u)" -ne 0 ]]; then
    echo "Missing packages. Run this once, then try again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
make_test_ca
