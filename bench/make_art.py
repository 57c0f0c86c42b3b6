#!/usr/bin/env python3
"""Makes varied test art in a folder: text screens, dense block art and logos
as ANSI and BIN (80x25 and taller), and uncompressed XBins from 80x25 up to
1000x10000, every one drawn here from a seed, so that runs can be repeated.
Usage: make_art.py FOLDER [--largest]   (--largest adds the 1000x10000 XBin)"""
import os
import random
import struct
import sys

SAUCE_DATE = b"20260101"


def sauce(size, data_type, file_type, width, rows, flags=0):
    return (b"\x1aSAUCE00" + b"made".ljust(35) + b"bench".ljust(20) + b"".ljust(20) + SAUCE_DATE +
            struct.pack("<IBBHHHHBB", size, data_type, file_type, width, rows, 0, 0, 0, flags) +
            b"IBM VGA".ljust(22, b"\0"))


def text_screen(width, rows, rng):
    """Menus and prose in a few colours on black, boxes round them."""
    words = [b"board", b"files", b"messages", b"door", b"games", b"sysop", b"upload", b"the", b"and", b"news"]
    cells = []
    for row in range(rows):
        for column in range(width):
            if row in (0, rows - 1) or column in (0, width - 1):
                corner = {(0, 0): 0xC9, (0, width - 1): 0xBB, (rows - 1, 0): 0xC8, (rows - 1, width - 1): 0xBC}
                char = corner.get((row, column), 0xCD if row in (0, rows - 1) else 0xBA)
                cells.append((char, 0x09))
            else:
                cells.append(None)
        if 0 < row < rows - 1:
            line = b" ".join(rng.choice(words) for _ in range(width // 6))[: width - 4]
            attribute = rng.choice((0x07, 0x0F, 0x0B, 0x0E, 0x0A))
            for column in range(1, width - 1):
                byte = line[column - 2] if 2 <= column < 2 + len(line) and row % 2 else 0x20
                cells[row * width + column] = (byte, attribute if byte != 0x20 else 0x07)
    return cells


SHADES = (0xDB, 0xB2, 0xB1, 0xB0, 0xDC, 0xDF, 0xDD, 0xDE, 0x20)


def block_row(width, row, rng):
    """One row of shaded blocks in bands of colour, as dense art is drawn: runs
    of the same glyph and attribute, edges of half blocks and shades."""
    band = (row // 6) % 8
    out = bytearray()
    while len(out) < 2 * width:
        run = rng.randint(1, 12)
        cell = bytes((rng.choice(SHADES), (band << 4) | rng.choice((1, 3, 5, 9, 11, 13, 15, 6))))
        out += cell * run
    return bytes(out[: 2 * width])


def block_art(width, rows, rng):
    data = b"".join(block_row(width, row, rng) for row in range(rows))
    return [(data[i], data[i + 1]) for i in range(0, len(data), 2)]


def logo(width, rows, rng):
    """A block-letter logo in two colours over black, a tagline under it."""
    cells = [(0x20, 0x07)] * (width * rows)
    letters = "PANEL"
    for index, _ in enumerate(letters):
        left = 4 + index * 14
        for row in range(3, 13):
            for column in range(left, min(left + 11, width)):
                edge = row in (3, 12) or column in (left, left + 10) or (row == 7 and index % 2)
                if edge:
                    cells[row * width + column] = (0xDB if row < 8 else 0xB2, 0x0C if row < 8 else 0x04)
    tagline = b"a logo drawn for the benchmark"
    for column, byte in enumerate(tagline):
        cells[15 * width + 20 + column] = (byte, 0x0E)
    return cells


def pairs(cells):
    return b"".join(bytes(cell) for cell in cells)


def ansi(cells, width, rows):
    """Row after row, an SGR only where the colour changes, CR LF after each row."""
    out = bytearray()
    current = None
    for row in range(rows):
        for column in range(width):
            char, attribute = cells[row * width + column]
            if attribute != current:
                parameters = ["0"]
                if attribute & 0x08:
                    parameters.append("1")
                if attribute & 0x80:
                    parameters.append("5")
                ansi_colour = (0, 4, 2, 6, 1, 5, 3, 7)
                parameters.append(str(30 + ansi_colour[attribute & 7]))
                parameters.append(str(40 + ansi_colour[(attribute >> 4) & 7]))
                out += b"\x1b[" + ";".join(parameters).encode() + b"m"
                current = attribute
            out.append(char if char not in (0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1A, 0x1B) else 0x20)
        if width < 80 or row == rows - 1:
            out += b"\r\n"
    out += b"\x1b[0m"
    return bytes(out) + sauce(len(out), 1, 1, width, rows)


def write_xbin(path, width, rows, rng):
    with open(path, "wb") as out:
        out.write(b"XBIN\x1a" + struct.pack("<HHBB", width, rows, 16, 0))
        for row in range(rows):
            out.write(block_row(width, row, rng))


def main():
    folder = sys.argv[1]
    largest = "--largest" in sys.argv
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(437)
    made = []
    for name, maker, width, rows in (("text80x25", text_screen, 80, 25), ("blocks80x25", block_art, 80, 25),
                                     ("logo80x25", logo, 80, 25), ("text80x200", text_screen, 80, 200),
                                     ("blocks80x500", block_art, 80, 500)):
        cells = maker(width, rows, rng)
        for ending, data in ((".ans", ansi(cells, width, rows)),
                             (".bin", pairs(cells) + sauce(len(cells) * 2, 5, width // 2, width, rows))):
            open(os.path.join(folder, name + ending), "wb").write(data)
            made.append(name + ending)
    sizes = [(80, 25), (160, 100), (1000, 1000)] + ([(1000, 10000)] if largest else [])
    for width, rows in sizes:
        name = "blocks%dx%d.xb" % (width, rows)
        write_xbin(os.path.join(folder, name), width, rows, rng)
        made.append(name)
    print("\n".join(made))


if __name__ == "__main__":
    main()
