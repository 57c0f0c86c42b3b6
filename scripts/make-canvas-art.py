#!/usr/bin/env python3
"""Writes art of the sizes real art has, for trying the editor on them by hand.

Each piece is a pattern of glyphs and colours made here (never art by others),
written in the formats that hold its size, and beside it NAME.cells.xb: the
same cells as a plain uncompressed XBin, the reference to compare a reading
or a save with (scripts/compare-cells.py).

Usage: scripts/make-canvas-art.py FOLDER
"""
import os
import struct
import sys

GLYPHS = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789" + bytes(range(0xB0, 0xE0))


def pattern(width, height, ice):
    """Rows of (character, attribute): runs of blanks, glyphs, the edges marked."""
    rows = []
    for r in range(height):
        row = []
        for c in range(width):
            if (r * 3 + c) % 11 < 3:
                character = 0x20
            else:
                character = GLYPHS[(r * 7 + c * 5) % len(GLYPHS)]
            foreground = (r + c) % 16
            background = (r // 3 + c // 9) % (16 if ice else 8)
            attribute = foreground | background << 4
            if not ice and (r * c) % 23 == 0:
                attribute |= 0x80  # blink
            row.append((character, attribute))
        # The four edges carry digits, so that a lost or shifted row or column shows.
        row[0] = (ord("0") + r % 10, 0x0F)
        row[-1] = (ord("0") + r % 10, 0x1E)
        rows.append(row)
    for c in range(width):
        rows[0][c] = (ord("0") + c % 10, 0x4F)
        rows[-1][c] = (ord("0") + c % 10, 0x2F)
    return rows


def sauce(width, height, data_type, file_type, ice, title):
    """A SAUCE record with its end-of-file byte."""
    def field(text, size):
        return text.encode("cp437")[:size].ljust(size, b" ")
    flags = 1 if ice else 0
    tinfo1, tinfo2 = (width, height) if data_type == 1 else (0, 0)
    return b"\x1a" + b"SAUCE00" + field(title, 35) + field("canvascheck", 20) + field("tests", 20) + \
        b"20270104" + struct.pack("<IBBHHHHBB", 0, data_type, file_type, tinfo1, tinfo2, 0, 0, 0, flags) + \
        b"IBM VGA".ljust(22, b"\0")


def ansi(rows, ice):
    """Each row's cells with SGR where the attribute changes, trailing blanks
    on black left out; a full row ends without CR LF (the cursor wraps)."""
    out = bytearray()
    current = None
    for row in rows:
        last = len(row)
        while last > 0 and row[last - 1] == (0x20, 0x07):
            last -= 1
        for character, attribute in row[:last]:
            if attribute != current:
                foreground, background = attribute & 0x0F, attribute >> 4 & 0x0F
                codes = ["0"]
                if foreground & 8:
                    codes.append("1")
                if background & 8:
                    codes.append("5")  # blink, or a bright background with iCE
                codes += ["3" + "04261537"[foreground & 7], "4" + "04261537"[background & 7]]
                out += b"\x1b[" + ";".join(codes).encode() + b"m"
                current = attribute
            out.append(character)
        if last < len(row):
            out += b"\x1b[0m\r\n"
            current = None
    return bytes(out)


def cells(rows):
    return b"".join(bytes((character, attribute)) for row in rows for character, attribute in row)


def xbin(rows, ice):
    flags = 0x08 if ice else 0  # non-blink: the background's bright half
    return b"XBIN\x1a" + struct.pack("<HHBB", len(rows[0]), len(rows), 16, flags) + cells(rows)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as file:
        file.write(data)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for width, height, ice in [(80, 25, False), (80, 50, True), (80, 500, False), (80, 5000, True)]:
        rows = pattern(width, height, ice)
        name = f"tall{width}x{height}"
        write(folder, name + ".ans", ansi(rows, ice) + sauce(width, height, 1, 1, ice, name))
        write(folder, name + ".cells.xb", xbin(rows, ice))
    for width, height in [(132, 60), (160, 100)]:
        rows = pattern(width, height, True)
        name = f"wide{width}x{height}"
        write(folder, name + ".ans", ansi(rows, True) + sauce(width, height, 1, 1, True, name))
        write(folder, name + ".bin", cells(rows) + sauce(width, height, 5, width // 2, True, name))
        write(folder, name + ".xb", xbin(rows, True))
        write(folder, name + ".cells.xb", xbin(rows, True))
    # A file_id.diz: 44 columns of plain text, 10 rows.
    text = [f"{r:02d}" + "".join(chr(GLYPHS[(r * 3 + c) % 62]) for c in range(40)) + f"{r:02d}" for r in range(10)]
    write(folder, "file_id.diz", "\r\n".join(text).encode() + b"\r\n")
    write(folder, "file_id.cells.xb", xbin([[(ord(ch), 0x07) for ch in line] for line in text], False))


if __name__ == "__main__":
    main()
