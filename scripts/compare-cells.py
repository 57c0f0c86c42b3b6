#!/usr/bin/env python3
"""Compares two uncompressed XBin files cell by cell (`panelcraftsmith convert
ANY NAME.xb` makes one of any art): the sizes, then the cells that differ,
listed by row with their column ranges.

Usage: scripts/compare-cells.py EXPECTED.xb ACTUAL.xb
"""
import struct
import sys


def read(path):
    data = open(path, "rb").read()
    if data[:5] != b"XBIN\x1a":
        sys.exit(f"{path}: no XBin")
    width, height, font_height, flags = struct.unpack("<HHBB", data[5:11])
    at = 11
    if flags & 0x01:
        at += 48  # palette
    if flags & 0x02:
        at += font_height * (512 if flags & 0x10 else 256)
    if flags & 0x04:
        sys.exit(f"{path}: compressed; convert writes it plain")
    return width, height, flags & 0x08, data[at:at + 2 * width * height]


def main():
    expected, actual = read(sys.argv[1]), read(sys.argv[2])
    if expected[:3] != actual[:3]:
        print(f"size or iCE: expected {expected[:3]}, got {actual[:3]}")
    width = min(expected[0], actual[0])
    differing = {}
    for r in range(min(expected[1], actual[1])):
        for c in range(width):
            e = expected[3][2 * (r * expected[0] + c):][:2]
            a = actual[3][2 * (r * actual[0] + c):][:2]
            if e != a:
                differing.setdefault(r + 1, []).append(c + 1)
    for row, columns in differing.items():
        ranges, first = [], columns[0]
        for previous, column in zip(columns, columns[1:] + [None]):
            if column != previous + 1:
                ranges.append(f"{first}-{previous}" if first != previous else f"{first}")
                first = column
        print(f"row {row}: {' '.join(ranges)}")
    print(f"{sum(len(c) for c in differing.values())} cells differ")
    return 1 if differing or expected[:3] != actual[:3] else 0


if __name__ == "__main__":
    sys.exit(main())
