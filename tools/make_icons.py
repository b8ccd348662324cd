#!/usr/bin/env python3
"""Draws the web page's icons (a yellow bus on the park's teal) as PNG files, with nothing but
the standard library: tools/make_icons.py [OUT_DIR] writes icon-192.png and icon-512.png."""
import os
import struct
import sys
import zlib

TEAL, YELLOW, GLASS, TYRE, HUB, ROAD = (38, 150, 140), (250, 196, 40), (170, 222, 245), (40, 40, 48), (200, 200, 210), (60, 66, 80)


def shade(x, y):
    """The colour at (x, y) in a unit square, top-left origin; the whole square is covered."""
    colour = TEAL
    if y > 0.80:
        colour = ROAD
    if 0.14 < x < 0.86 and 0.30 < y < 0.74 and not corner_cut(x, y, 0.14, 0.30, 0.86, 0.74, 0.06):
        colour = YELLOW
        if 0.38 < y < 0.52 and any(a < x < a + 0.13 for a in (0.19, 0.35, 0.51, 0.67)):
            colour = GLASS
    for cx in (0.30, 0.70):
        d = ((x - cx) ** 2 + (y - 0.76) ** 2) ** 0.5
        if d < 0.085:
            colour = HUB if d < 0.035 else TYRE
    return colour


def corner_cut(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 > r * r


def png(size):
    rows = bytearray()
    for j in range(size):
        rows.append(0)
        for i in range(size):
            # Four samples a pixel smooth the edges.
            acc = [0, 0, 0]
            for dx, dy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                c = shade((i + dx) / size, (j + dy) / size)
                acc = [a + b for a, b in zip(acc, c)]
            rows += bytes(a // 4 for a in acc)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "platform", "web")
    for size in (192, 512):
        with open(os.path.join(out, f"icon-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
