#!/usr/bin/env python3
"""Writes the map window's icon, resources/icons/wirrlauf-karte.png (64 x 64,
RGBA) and resources/icons/wirrlauf-karte.svg, from the one description below.

The card of the program's icon with a map on it instead of the pendulum: a
grid of cells in the map's own colours (viridis, from dark violet for an early
parting to yellow for a late one, white for none), in the frayed pattern that
a map of the parting times shows. The same script always writes the same
bytes.

Run from anywhere: python3 tools/make_map_icon.py
"""
import pathlib

import make_icon
from make_icon import CARD, CARD_EDGE, CARD_EDGE_WIDTH, CARD_FILL, INK, SIZE

# Viridis at 0, 1/4, 1/2, 3/4 and 1, and white for cells that do not part.
COLOURS = {
    "0": (68, 1, 84),
    "1": (59, 82, 139),
    "2": (33, 145, 140),
    "3": (94, 201, 98),
    "4": (253, 231, 37),
    "w": (255, 255, 255),
}
CELLS = [
    "ww4ww4",
    "w43w32",
    "432102",
    "201234",
    "23w34w",
    "4ww4ww",
]
GRID = (8, 8, 48)  # left, top, side
CELL = GRID[2] / len(CELLS)
FRAME_WIDTH = 1.5


def colour_at(x, y):
    """The colour of the point (x, y), or None outside the card."""
    if not make_icon.inside_rounded_rect(x, y):
        return None
    colour = CARD_FILL if make_icon.inside_rounded_rect(x, y, CARD_EDGE_WIDTH) else CARD_EDGE
    left, top, side = GRID
    e = FRAME_WIDTH
    if left - e <= x < left + side + e and top - e <= y < top + side + e:
        colour = INK
    if left <= x < left + side and top <= y < top + side:
        colour = COLOURS[CELLS[int((y - top) / CELL)][int((x - left) / CELL)]]
    return colour


def svg_text():
    left, top, width, height, radius = CARD
    e = CARD_EDGE_WIDTH / 2
    gl, gt, side = GRID
    f = FRAME_WIDTH
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        f'  <rect x="{left + e}" y="{top + e}" width="{width - 2 * e}" height="{height - 2 * e}"'
        f' rx="{radius - e}" fill="{make_icon.hex_colour(CARD_FILL)}"'
        f' stroke="{make_icon.hex_colour(CARD_EDGE)}" stroke-width="{CARD_EDGE_WIDTH}"/>',
        f'  <rect x="{gl - f}" y="{gt - f}" width="{side + 2 * f}" height="{side + 2 * f}"'
        f' fill="{make_icon.hex_colour(INK)}"/>',
    ]
    for r, row in enumerate(CELLS):
        for c, key in enumerate(row):
            lines.append(
                f'  <rect x="{gl + c * CELL:g}" y="{gt + r * CELL:g}" width="{CELL:g}"'
                f' height="{CELL:g}" fill="{make_icon.hex_colour(COLOURS[key])}"/>'
            )
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    (out / "wirrlauf-karte.png").write_bytes(make_icon.png_bytes(make_icon.rgba_pixels(colour_at)))
    (out / "wirrlauf-karte.svg").write_text(svg_text())


if __name__ == "__main__":
    main()
