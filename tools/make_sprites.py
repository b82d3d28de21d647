#!/usr/bin/env python3
"""Writes the two ball sprites, resources/bitmaps/7006.bmp (blue) and 7007.bmp (red).

Both are 10 x 10 pixels, 8 bits per pixel with a colour table, and share one
arrangement of colour indices; only their colour tables differ. Index 0 is
pure white and covers three pixels at each corner, which the scene's AND copy
leaves transparent; the other indices shade the ball from a highlight at row 3,
column 4 (from the top left) towards the lower right.

Run from anywhere: python3 tools/make_sprites.py
"""
import math
import pathlib
import struct

SIZE = 10
HIGHLIGHT = (3, 4)  # row, column
LEVELS = 16  # shades besides the white of the corners
# The shade that takes the pure middle colour (pure blue, bright red).
MIDDLE_LEVEL = 7

WHITE = (255, 255, 255)
BALLS = {
    7006: ((165, 200, 255), (0, 0, 255), (0, 0, 74)),  # light blue, blue, navy
    7007: ((255, 239, 248), (255, 0, 32), (148, 0, 14)),  # pale pink, bright red, dark red
}


def corner_pixels():
    """The corner pixel and its neighbour along each edge, at all four corners."""
    corners = set()
    for r0, dr in ((0, 1), (SIZE - 1, -1)):
        for c0, dc in ((0, 1), (SIZE - 1, -1)):
            corners |= {(r0, c0), (r0 + dr, c0), (r0, c0 + dc)}
    return corners


def index_arrangement():
    """Colour index per pixel: 0 for the corners, 1 (lightest) to LEVELS (darkest)."""
    corners = corner_pixels()

    def distance(row, col):
        return math.hypot(row - HIGHLIGHT[0], col - HIGHLIGHT[1])

    farthest = max(
        distance(r, c) for r in range(SIZE) for c in range(SIZE) if (r, c) not in corners
    )
    rows = []
    for r in range(SIZE):
        row = []
        for c in range(SIZE):
            if (r, c) in corners:
                row.append(0)
            else:
                level = round(distance(r, c) / farthest * (LEVELS - 1))
                row.append(1 + level)
        rows.append(row)
    return rows


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def colour_table(light, middle, dark):
    table = [WHITE]
    for level in range(LEVELS):
        if level <= MIDDLE_LEVEL:
            table.append(blend(light, middle, level / MIDDLE_LEVEL))
        else:
            table.append(blend(middle, dark, (level - MIDDLE_LEVEL) / (LEVELS - 1 - MIDDLE_LEVEL)))
    return table


def bmp_bytes(indices, table):
    stride = (SIZE + 3) // 4 * 4
    pixels = b"".join(
        bytes(row) + bytes(stride - SIZE) for row in reversed(indices)  # bottom-up rows
    )
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in table)
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info_header = struct.pack(
        "<IiiHHIIiiII", 40, SIZE, SIZE, 1, 8, 0, len(pixels), 2835, 2835, len(table), 0
    )
    return file_header + info_header + palette + pixels


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "bitmaps"
    out.mkdir(parents=True, exist_ok=True)
    indices = index_arrangement()
    for resource_id, colours in BALLS.items():
        (out / f"{resource_id}.bmp").write_bytes(bmp_bytes(indices, colour_table(*colours)))


if __name__ == "__main__":
    main()
