#!/usr/bin/env bash
# Fails unless the text pdftotext reads from PDF holds each TEXT.
#   pdf-holds.sh PDF TEXT...
set -uo pipefail
pdf="$1"
shift
text="$(pdftotext "$pdf" -)" || exit 1
for want in "$@"; do
    if [[ "$text" != *"$want"* ]]; then
        echo "pdf-holds: \"$want\" is not in $pdf"
        exit 1
    fi
done
echo "pdf-holds: $# texts found in $pdf"
