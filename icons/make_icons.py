#!/usr/bin/env python3
"""Writes the packaging icons: an opaque gradient square, red 30 -> 78 and
blue 200 -> 254 from left to right, green 80 -> 128 from top to bottom.
The 32 x 32 one holds exactly the pixels of the default window icon."""
import os
import struct
import zlib


def ramp(start, end, position, steps):
    # Rounded like the native default_window_icon().
    return start + ((end - start) * position * 2 + steps) // (2 * steps)


def gradient_png(size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            rows += bytes((ramp(30, 78, x, size - 1), ramp(80, 128, y, size - 1),
                           ramp(200, 254, x, size - 1), 255))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


here = os.path.dirname(os.path.abspath(__file__))
for name, size in (("32x32.png", 32), ("128x128.png", 128), ("128x128@2x.png", 256), ("icon.png", 512)):
    with open(os.path.join(here, name), "wb") as out:
        out.write(gradient_png(size))
