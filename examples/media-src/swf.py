#!/usr/bin/env python3
"""Writes a small, well-formed SWF movie: a bread oven drawn with two filled shapes.

Usage: swf.py OUT.swf

The file is uncompressed ("FWS"), version 6, 250 x 200 pixels at 12 frames a second, one
frame. Its tags: SetBackgroundColor, two DefineShape (the oven's dome and its dark mouth),
two PlaceObject2, ShowFrame and End. Browsers no longer play such files; the demo only has
to carry one, so it is kept tiny and checked by reading it back.
"""
import math
import struct
import sys

TWIPS = 20


class Bits:
    """Writes big-endian bit fields, as SWF records want them."""

    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def ub(self, value, nbits):
        if value < 0 or value >= (1 << nbits):
            raise ValueError(f"{value} does not fit in {nbits} unsigned bits")
        for i in range(nbits - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                self.acc = 0
                self.n = 0

    def sb(self, value, nbits):
        if not -(1 << (nbits - 1)) <= value < (1 << (nbits - 1)):
            raise ValueError(f"{value} does not fit in {nbits} signed bits")
        self.ub(value & ((1 << nbits) - 1), nbits)

    def flush(self):
        if self.n:
            self.out.append(self.acc << (8 - self.n))
            self.acc = 0
            self.n = 0
        return bytes(self.out)


def sbits_needed(*values):
    n = 1
    for v in values:
        while not -(1 << (n - 1)) <= v < (1 << (n - 1)):
            n += 1
    return n


def rect(xmin, xmax, ymin, ymax):
    b = Bits()
    n = sbits_needed(xmin, xmax, ymin, ymax)
    b.ub(n, 5)
    for v in (xmin, xmax, ymin, ymax):
        b.sb(v, n)
    return b.flush()


def tag(code, body):
    if len(body) < 0x3F:
        return struct.pack("<H", (code << 6) | len(body)) + body
    return struct.pack("<HI", (code << 6) | 0x3F, len(body)) + body


def define_shape(shape_id, points, rgb):
    """DefineShape (code 2): one solid fill, a closed polygon of straight edges (in twips)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    body = struct.pack("<H", shape_id) + rect(min(xs), max(xs), min(ys), max(ys))
    body += bytes([1]) + bytes([0x00]) + bytes(rgb)  # one fill style: solid colour
    body += bytes([0])  # no line styles
    b = Bits()
    b.ub(1, 4)  # NumFillBits
    b.ub(0, 4)  # NumLineBits
    # StyleChangeRecord: move to the first point and take fill style 1 as FillStyle1, the
    # fill on the right of the edges: the path runs clockwise on screen, inside on its right.
    x0, y0 = points[0]
    b.ub(0, 1)  # non-edge
    b.ub(0, 1)  # StateNewStyles
    b.ub(0, 1)  # StateLineStyle
    b.ub(1, 1)  # StateFillStyle1
    b.ub(0, 1)  # StateFillStyle0
    b.ub(1, 1)  # StateMoveTo
    n = sbits_needed(x0, y0)
    b.ub(n, 5)
    b.sb(x0, n)
    b.sb(y0, n)
    b.ub(1, 1)  # FillStyle1 = 1
    cx, cy = x0, y0
    for x, y in points[1:] + [points[0]]:
        dx, dy = x - cx, y - cy
        cx, cy = x, y
        if dx == 0 and dy == 0:
            continue
        n = max(2, sbits_needed(dx, dy))
        b.ub(1, 1)  # edge
        b.ub(1, 1)  # straight
        b.ub(n - 2, 4)
        if dx != 0 and dy != 0:
            b.ub(1, 1)  # general line
            b.sb(dx, n)
            b.sb(dy, n)
        else:
            b.ub(0, 1)
            b.ub(1 if dx == 0 else 0, 1)  # vertical?
            b.sb(dy if dx == 0 else dx, n)
    b.ub(0, 6)  # EndShapeRecord
    body += b.flush()
    return tag(2, body)


def place_object2(character_id, depth):
    # flags: PlaceFlagHasCharacter (0x02); no matrix (identity)
    return tag(26, bytes([0x02]) + struct.pack("<HH", depth, character_id))


def dome_points(cx, base, rx, ry, steps=24):
    pts = [(cx - rx, base)]
    for i in range(1, steps):
        a = math.pi - math.pi * i / steps
        pts.append((round(cx + rx * math.cos(a)), round(base - ry * math.sin(a))))
    pts.append((cx + rx, base))
    return pts


def movie():
    width, height = 250 * TWIPS, 200 * TWIPS
    tags = b""
    tags += tag(9, bytes((0xF3, 0xC9, 0x8A)))  # SetBackgroundColor: warm straw
    dome = dome_points(125 * TWIPS, 170 * TWIPS, 100 * TWIPS, 110 * TWIPS)
    tags += define_shape(1, dome, (0xB4, 0x6A, 0x3E))
    mouth = dome_points(125 * TWIPS, 170 * TWIPS, 36 * TWIPS, 42 * TWIPS, steps=12)
    tags += define_shape(2, mouth, (0x3A, 0x12, 0x06))
    tags += place_object2(1, 1)
    tags += place_object2(2, 2)
    tags += tag(1, b"")  # ShowFrame
    tags += tag(0, b"")  # End
    head = rect(0, width, 0, height) + struct.pack("<HH", 12 << 8, 1)  # 12.0 fps, 1 frame
    length = 8 + len(head) + len(tags)
    return b"FWS" + bytes([6]) + struct.pack("<I", length) + head + tags


def check(data):
    """Reads the file back: header, length and every tag up to End."""
    assert data[:3] == b"FWS", "signature"
    assert struct.unpack("<I", data[4:8])[0] == len(data), "file length"
    nbits = data[8] >> 3
    pos = 8 + (5 + 4 * nbits + 7) // 8 + 4
    codes = []
    while True:
        (word,) = struct.unpack("<H", data[pos:pos + 2])
        pos += 2
        code, size = word >> 6, word & 0x3F
        if size == 0x3F:
            (size,) = struct.unpack("<I", data[pos:pos + 4])
            pos += 4
        codes.append(code)
        pos += size
        if code == 0:
            break
    assert pos == len(data), "trailing bytes after End"
    return codes


def main():
    data = movie()
    codes = check(data)
    assert codes == [9, 2, 2, 26, 26, 1, 0], codes
    with open(sys.argv[1], "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
