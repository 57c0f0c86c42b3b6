#!/usr/bin/env python3
"""Writes the letter fonts the program ships (fonts/*.tdf) from the pixel
letters below, drawn for this project: a block font in half blocks, an
outline font traced round the pixels' edges, and a colour font that is the
block font shaded from white to blue. Run it again after changing a letter.
Usage: scripts/make-letter-fonts.py [folder]   (default: fonts/ beside scripts/)
"""
import pathlib
import sys

# Five rows a letter, '#' drawn; each letter as wide as its rows.
PIXELS = {
    'A': [".##.", "#..#", "####", "#..#", "#..#"],
    'B': ["###.", "#..#", "###.", "#..#", "###."],
    'C': [".###", "#...", "#...", "#...", ".###"],
    'D': ["###.", "#..#", "#..#", "#..#", "###."],
    'E': ["####", "#...", "###.", "#...", "####"],
    'F': ["####", "#...", "###.", "#...", "#..."],
    'G': [".###", "#...", "#.##", "#..#", ".###"],
    'H': ["#..#", "#..#", "####", "#..#", "#..#"],
    'I': ["###", ".#.", ".#.", ".#.", "###"],
    'J': ["..##", "...#", "...#", "#..#", ".##."],
    'K': ["#..#", "#.#.", "##..", "#.#.", "#..#"],
    'L': ["#...", "#...", "#...", "#...", "####"],
    'M': ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    'N': ["#..#", "##.#", "#.##", "#..#", "#..#"],
    'O': [".##.", "#..#", "#..#", "#..#", ".##."],
    'P': ["###.", "#..#", "###.", "#...", "#..."],
    'Q': [".##.", "#..#", "#..#", "#.##", ".###"],
    'R': ["###.", "#..#", "###.", "#.#.", "#..#"],
    'S': [".###", "#...", ".##.", "...#", "###."],
    'T': ["###", ".#.", ".#.", ".#.", ".#."],
    'U': ["#..#", "#..#", "#..#", "#..#", ".##."],
    'V': ["#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    'W': ["#...#", "#...#", "#.#.#", "##.##", "#...#"],
    'X': ["#..#", "#..#", ".##.", "#..#", "#..#"],
    'Y': ["#.#", "#.#", ".#.", ".#.", ".#."],
    'Z': ["####", "...#", ".##.", "#...", "####"],
    '0': [".##.", "#.##", "####", "##.#", ".##."],
    '1': [".#", "##", ".#", ".#", ".#"],
    '2': ["###.", "...#", ".##.", "#...", "####"],
    '3': ["###.", "...#", ".##.", "...#", "###."],
    '4': ["#..#", "#..#", "####", "...#", "...#"],
    '5': ["####", "#...", "###.", "...#", "###."],
    '6': [".##.", "#...", "###.", "#..#", ".##."],
    '7': ["####", "...#", "..#.", ".#..", ".#.."],
    '8': [".##.", "#..#", ".##.", "#..#", ".##."],
    '9': [".##.", "#..#", ".###", "...#", ".##."],
    '!': ["#", "#", "#", ".", "#"],
    '?': ["###.", "...#", ".##.", "....", ".#.."],
    '.': [".", ".", ".", ".", "#"],
    ',': ["..", "..", "..", ".#", "#."],
    ':': [".", "#", ".", "#", "."],
    ';': ["..", ".#", "..", ".#", "#."],
    "'": ["#", "#", ".", ".", "."],
    '"': ["#.#", "#.#", "...", "...", "..."],
    '-': ["...", "...", "###", "...", "..."],
    '+': ["...", ".#.", "###", ".#.", "..."],
    '=': ["...", "###", "...", "###", "..."],
    '_': ["....", "....", "....", "....", "####"],
    '(': [".#", "#.", "#.", "#.", ".#"],
    ')': ["#.", ".#", ".#", ".#", "#."],
    '/': ["...#", "..#.", ".#..", "#...", "#..."],
    '*': ["#.#", ".#.", "#.#", "...", "..."],
}

HALF_BLOCKS = {(False, False): 0x20, (True, False): 0xDF, (False, True): 0xDC, (True, True): 0xDB}
# The colour font's rows, top to bottom: white, light cyan, light blue, on black.
SHADES = [0x0F, 0x0B, 0x09]


def filled(rows, row, column):
    return 0 <= row < len(rows) and 0 <= column < len(rows[0]) and rows[row][column] == '#'


def block_lines(rows):
    """Pixel rows in pairs as half blocks: five rows make three lines."""
    lines = []
    for top in range(0, len(rows), 2):
        lines.append([HALF_BLOCKS[(filled(rows, top, column), filled(rows, top + 1, column))]
                      for column in range(len(rows[0]))])
    return lines


def outline_code(rows, row, column):
    """The outline code at the lattice point above and left of pixel (row, column)."""
    tl, tr = filled(rows, row - 1, column - 1), filled(rows, row - 1, column)
    bl, br = filled(rows, row, column - 1), filled(rows, row, column)
    up, down, left, right = tl != tr, bl != br, tl != bl, tr != br
    if up and down and left and right:
        return 0xC5  # two pixels touching at a corner: a cross, drawn as it is
    if left and right:
        return ord('A') if bl else ord('B')  # a top edge has the letter below it
    if up and down:
        return ord('C') if tr else ord('D')  # a left edge has the letter to its right
    if right and down:
        return ord('E') if br and not tl else ord('G')
    if left and down:
        return ord('F') if bl and not tr else ord('H')
    if up and right:
        return ord('K') if tr and not bl else ord('I')
    if up and left:
        return ord('L') if tl and not br else ord('J')
    return ord('O') if tl and br else ord('@')  # inside: an opaque blank; outside: transparent


def squared(rows):
    """Pixels that touch only at a corner joined by one more pixel, so that the
    outline traced round them never crosses itself."""
    grid = [list(row) for row in rows]
    for row in range(len(grid) - 1):
        for column in range(len(grid[0]) - 1):
            tl, tr = grid[row][column] == '#', grid[row][column + 1] == '#'
            bl, br = grid[row + 1][column] == '#', grid[row + 1][column + 1] == '#'
            if tl and br and not tr and not bl:
                grid[row + 1][column] = '#'
            elif tr and bl and not tl and not br:
                grid[row + 1][column + 1] = '#'
    return ["".join(row) for row in grid]


def outline_lines(rows):
    rows = squared(rows)
    return [[outline_code(rows, row, column) for column in range(len(rows[0]) + 1)] for row in range(len(rows) + 1)]


def glyph_record(lines, colours=None):
    width = max(len(line) for line in lines)
    record = bytearray([width, len(lines)])
    for index, line in enumerate(lines):
        while line and line[-1] in (0x20, ord('@')):
            line = line[:-1]  # trailing blanks are transparent anyway
        for character in line:
            record.append(character)
            if colours:
                record.append(colours[index])
        if index < len(lines) - 1:
            record.append(0x0D)
    record.append(0x00)
    return record


def font_file(name, kind, spacing, glyphs):
    """One font in a TheDraw font file: the 20-byte signature, a 213-byte header, the glyphs."""
    data = bytearray()
    offsets = [0xFFFF] * 94
    for character, record in sorted(glyphs.items()):
        offsets[ord(character) - ord('!')] = len(data)
        data += record
    header = bytearray(b"\x13TheDraw FONTS file\x1a")
    header += b"\x55\xAA\x00\xFF" + bytes([len(name)]) + name.encode('ascii').ljust(12, b"\0") + bytes(4)
    header += bytes([kind, spacing]) + len(data).to_bytes(2, 'little')
    for offset in offsets:
        header += offset.to_bytes(2, 'little')
    return bytes(header + data)


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "fonts")
    folder.mkdir(parents=True, exist_ok=True)
    fonts = {
        "panel-block.tdf": font_file("PANEL BLOCK", 1, 1, {c: glyph_record(block_lines(p)) for c, p in PIXELS.items()}),
        "panel-outline.tdf": font_file("PANEL LINE", 0, 0, {c: glyph_record(outline_lines(p)) for c, p in PIXELS.items()}),
        "panel-colour.tdf": font_file("PANEL GLOW", 2, 1,
                                      {c: glyph_record(block_lines(p), SHADES) for c, p in PIXELS.items()}),
    }
    for name, content in fonts.items():
        (folder / name).write_bytes(content)


if __name__ == "__main__":
    main()
