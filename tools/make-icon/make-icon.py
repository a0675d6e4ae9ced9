#!/usr/bin/env python3
"""Draws the game's stand-in desktop icon: a columned museum front on a rounded teal tile, 256 x 256, as a PNG.

Run from anywhere: it writes app/desktop/fernvale-atrium.png beside the desktop file. Only the standard library is
used (each pixel is the average of 4 x 4 samples), so the picture comes out the same on every machine.
"""
import os
import struct
import zlib

SIZE = 256
SAMPLES = 4
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "desktop", "fernvale-atrium.png")


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        d1, d2, d3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def arch(x0, x1, top, bottom):
    r = (x1 - x0) / 2
    cx = x0 + r
    return lambda x, y: x0 <= x <= x1 and y <= bottom and (y >= top + r or (x - cx) ** 2 + (y - top - r) ** 2 <= r * r)


TILE = (42, 157, 143)
STONE = (246, 238, 222)
SHADE = (214, 200, 178)
GOLD = (233, 196, 106)
DOOR = (38, 70, 83)

# Back to front.
SHAPES = [
    (rounded_rect(8, 8, 248, 248, 44), TILE),
    (rect(40, 194, 216, 206), SHADE),
    (rect(48, 182, 208, 194), STONE),
    (triangle((44, 106), (128, 50), (212, 106)), STONE),
    (rect(52, 106, 204, 118), SHADE),
    (circle(128, 88, 11), GOLD),
] + [(rect(x, 118, x + 18, 182), STONE) for x in (62, 96, 142, 176)] + [
    (arch(116, 140, 134, 182), DOOR),
]


def sample(x, y):
    colour = None
    for inside, c in SHAPES:
        if inside(x, y):
            colour = c
    return colour


def render():
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # no filter
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = sample(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = SAMPLES * SAMPLES
            # Straight (not premultiplied) colour: the average of the covered samples, alpha their share.
            row += bytes([r // a, g // a, b // a, 255 * a // n] if a else [0, 0, 0, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(render(), 9)) + chunk(b"IEND", b"")
    with open(OUT, "wb") as f:
        f.write(png)
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
