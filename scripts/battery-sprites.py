#!/usr/bin/env python3
"""Draws the battery icons assets/Sprites/BatteryIcon0.png to BatteryIcon5.png.

Level n shows n of five bars; level 0 shows an empty outline. BatteryIconUnknown,
for a unit whose battery reading could not be read, is a dimmed outline with a
dash: neutral, so it never reads as a low battery. The
colours follow the app's palette: red for a critical battery, amber for low,
green otherwise. Run from the repository root after changing the look."""
import struct
import zlib

W, H = 96, 48
OUTLINE = (0xE8, 0xEC, 0xF1, 255)
COLOURS = {1: (0xE5, 0x39, 0x35, 255), 2: (0xFF, 0xB3, 0x00, 255)}
GREEN = (0x43, 0xA0, 0x47, 255)


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


UNKNOWN = (0x8A, 0x94, 0xA0, 255)


def icon(level, outline=OUTLINE, dash=False):
    px = [[(0, 0, 0, 0)] * W for _ in range(H)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                px[y][x] = colour

    # Body outline (4 px), then the terminal cap on the right.
    rect(2, 4, 86, 44, outline)
    rect(6, 8, 82, 40, (0, 0, 0, 0))
    rect(86, 16, 94, 32, outline)
    if dash:
        rect(30, 22, 58, 27, outline)
    colour = COLOURS.get(level, GREEN)
    for i in range(level):
        x0 = 10 + i * 14
        rect(x0, 12, x0 + 11, 36, colour)
    return png(px)


for n in range(6):
    with open(f"assets/Sprites/BatteryIcon{n}.png", "wb") as f:
        f.write(icon(n))
with open("assets/Sprites/BatteryIconUnknown.png", "wb") as f:
    f.write(icon(0, UNKNOWN, dash=True))
