#!/usr/bin/env python3
"""The raw palette image bench/png_floor.c reads, from a palette PNG: width and
height (32-bit little-endian), bit depth, palette size, palette, then the packed
scanlines without their filter bytes. Usage: png_to_raw.py IN.png OUT.raw"""
import struct
import sys
import zlib


def main():
    data = open(sys.argv[1], "rb").read()
    at, idat, palette = 8, b"", b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if colour_type != 3:
                sys.exit("not a palette PNG")
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows = bytearray()
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        if line[0] != 0:
            sys.exit("a filtered scanline: only unfiltered images are read")
        rows += line[1:]
    head = struct.pack("<IIBB", width, height, depth, len(palette) // 3)
    open(sys.argv[2], "wb").write(head + palette + bytes(rows))


if __name__ == "__main__":
    main()
