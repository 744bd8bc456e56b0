#!/usr/bin/env python3
"""Reads a MIME entity from a file with Python's own parser and prints its
multipart parameters and parts as JSON: an independent check of the app's writer.
The parser turns CRLF inside contents into LF; callers compare accordingly."""
import base64
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.compat32)

out = {
    "content_type": message.get_content_type(),
    "params": {k: v for k, v in (message.get_params() or [])[1:]},
    "defects": [type(d).__name__ for d in message.defects],
    "parts": [],
}
for part in message.get_payload():
    # Raw bytes for 7bit, 8bit and binary parts (nothing else is sent).
    payload = part.get_payload(decode=True)
    out["parts"].append({
        "headers": {k: v for k, v in part.items()},
        "content": base64.b64encode(payload).decode("ascii"),
        "defects": [type(d).__name__ for d in part.defects],
    })
json.dump(out, sys.stdout)
