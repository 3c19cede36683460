#!/usr/bin/env python3
"""Draws the program's icon: icon.png (256 x 256 RGBA) and icon.ico, which
holds the same picture as one 32-bit bitmap entry (what the build embeds).

Run from anywhere: python3 icons/make_icon.py
"""
import math
import os
import struct
import zlib

SIZE = 256
HERE = os.path.dirname(os.path.abspath(__file__))


def coverage(distance):
    """Signed distance (negative inside) to anti-aliased coverage."""
    return max(0.0, min(1.0, 0.5 - distance))


def rounded_square(x, y, half, radius):
    qx = abs(x) - (half - radius)
    qy = abs(y) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment(px, py, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) - width / 2


def blend(under, over, alpha):
    return tuple(u * (1 - alpha) + o * alpha for u, o in zip(under, over))


def pixel(px, py):
    x, y = px + 0.5 - SIZE / 2, py + 0.5 - SIZE / 2
    tile = coverage(rounded_square(x, y, 120, 52))
    if tile == 0:
        return (0, 0, 0, 0)
    # Deep indigo at the top left to violet at the bottom right.
    t = (px + py) / (2 * SIZE)
    colour = blend((49, 46, 129), (124, 58, 237), t)
    ring = coverage(abs(math.hypot(x, y) - 68) - 11)
    colour = blend(colour, (255, 255, 255), ring)
    # Clock hands: to twelve and to about two o'clock.
    hands = max(
        coverage(segment(x, y, 0, 0, 0, -44, 14)),
        coverage(segment(x, y, 0, 0, 30, -18, 14)),
    )
    colour = blend(colour, (255, 255, 255), hands)
    dot = coverage(math.hypot(x - 62, y + 62) - 16)
    colour = blend(colour, (52, 211, 153), dot)
    return tuple(round(c) for c in colour) + (round(255 * tile),)


def draw():
    return [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]


def png(rows):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(rows):
    # BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
    mask = bytes(SIZE // 8 * SIZE)  # all zero: the alpha channel decides
    image = info + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + image


def main():
    rows = draw()
    with open(os.path.join(HERE, "icon.png"), "wb") as f:
        f.write(png(rows))
    with open(os.path.join(HERE, "icon.ico"), "wb") as f:
        f.write(ico(rows))


if __name__ == "__main__":
    main()
