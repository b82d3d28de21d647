#!/usr/bin/env python3
"""Writes the program's icon, resources/icons/wirrlauf.png (64 x 64, RGBA) and
resources/icons/wirrlauf.svg, both drawn from the one description below.

A double pendulum on a white card: the ceiling with the pivot, two rods, the
blue ball at the end of the upper arm and the red one at the end of the lower
arm, shaded like the program's own ball sprites. The PNG is rendered with 8 x 8
samples per pixel so that its edges are smooth; it carries no time stamp, so
the same script always writes the same bytes.

Run from anywhere: python3 tools/make_icon.py
"""
import math
import pathlib
import struct
import zlib

from make_sprites import BALLS

SIZE = 64
SAMPLES = 8  # per pixel and axis

CARD = (2, 2, 60, 60, 9)  # left, top, width, height, corner radius
CARD_FILL = (255, 255, 255)
CARD_EDGE = (176, 176, 176)
CARD_EDGE_WIDTH = 1.5

INK = (40, 40, 40)
CEILING = ((14, 11), (50, 11), 2.5)  # from, to, width
PIVOT = (32, 11)
PIVOT_RADIUS = 3.2
BLUE = (46, 28)
RED = (25, 47)
ROD_WIDTH = 2.5
BALL_RADIUS = 8.5
# Where the light comes from, as a fraction of the radius (upper left).
HIGHLIGHT = (-0.35, -0.4)


def inside_rounded_rect(x, y, inset=0.0):
    left, top, width, height, radius = CARD
    left, top = left + inset, top + inset
    right, bottom = left + width - 2 * inset, top + height - 2 * inset
    radius -= inset
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return left <= x <= right and top <= y <= bottom and math.hypot(x - cx, y - cy) <= radius


def distance_to_segment(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def blend(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def ball_colour(colours, t):
    """Light at t = 0, the pure colour at t = 0.45, dark at t = 1."""
    light, middle, dark = colours
    if t <= 0.45:
        return blend(light, middle, t / 0.45)
    return blend(middle, dark, (t - 0.45) / 0.55)


def ball_shade(colours, centre, x, y):
    hx = centre[0] + HIGHLIGHT[0] * BALL_RADIUS
    hy = centre[1] + HIGHLIGHT[1] * BALL_RADIUS
    farthest = BALL_RADIUS * (1 + math.hypot(*HIGHLIGHT))
    return ball_colour(colours, min(1.0, math.hypot(x - hx, y - hy) / farthest))


def colour_at(x, y):
    """The colour of the point (x, y), or None outside the card."""
    if not inside_rounded_rect(x, y):
        return None
    colour = CARD_FILL if inside_rounded_rect(x, y, CARD_EDGE_WIDTH) else CARD_EDGE
    if distance_to_segment(x, y, CEILING[0], CEILING[1]) <= CEILING[2] / 2:
        colour = INK
    if (
        distance_to_segment(x, y, PIVOT, BLUE) <= ROD_WIDTH / 2
        or distance_to_segment(x, y, BLUE, RED) <= ROD_WIDTH / 2
    ):
        colour = INK
    if math.hypot(x - PIVOT[0], y - PIVOT[1]) <= PIVOT_RADIUS:
        colour = INK
    for centre, colours in ((BLUE, BALLS[7006]), (RED, BALLS[7007])):
        if math.hypot(x - centre[0], y - centre[1]) <= BALL_RADIUS:
            colour = ball_shade(colours, centre, x, y)
    return colour


def rgba_pixels(colour_at=colour_at):
    """The picture of colour_at, sampled and covered as the card's edge needs."""
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c is not None:
                        covered += 1
                        total = [t + v for t, v in zip(total, c)]
            if covered:
                row += bytes(round(t / covered) for t in total)
                row.append(round(255 * covered / SAMPLES**2))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b"".join(b"\0" + row for row in rows)  # filter type 0 on every row
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def hex_colour(rgb):
    return "#" + "".join(f"{round(v):02x}" for v in rgb)


def svg_text():
    left, top, width, height, radius = CARD
    e = CARD_EDGE_WIDTH / 2
    ink = hex_colour(INK)
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        "  <defs>",
    ]
    # Centred on the highlight, as ball_shade shades; the bounding box of a
    # ball is one unit wide, so its radius is half a unit.
    hx, hy = 0.5 + HIGHLIGHT[0] / 2, 0.5 + HIGHLIGHT[1] / 2
    r = (1 + math.hypot(*HIGHLIGHT)) / 2
    for name, colours in (("blue", BALLS[7006]), ("red", BALLS[7007])):
        lines += [
            f'    <radialGradient id="{name}" cx="{hx:.3f}" cy="{hy:.3f}" r="{r:.4f}"'
            ' gradientUnits="objectBoundingBox">',
            f'      <stop offset="0" stop-color="{hex_colour(colours[0])}"/>',
            f'      <stop offset="0.45" stop-color="{hex_colour(colours[1])}"/>',
            f'      <stop offset="1" stop-color="{hex_colour(colours[2])}"/>',
            "    </radialGradient>",
        ]
    (cx0, cy0), (cx1, cy1), ceiling_width = CEILING
    lines += [
        "  </defs>",
        f'  <rect x="{left + e}" y="{top + e}" width="{width - 2 * e}" height="{height - 2 * e}"'
        f' rx="{radius - e}" fill="{hex_colour(CARD_FILL)}" stroke="{hex_colour(CARD_EDGE)}"'
        f' stroke-width="{CARD_EDGE_WIDTH}"/>',
        f'  <line x1="{cx0}" y1="{cy0}" x2="{cx1}" y2="{cy1}" stroke="{ink}"'
        f' stroke-width="{ceiling_width}" stroke-linecap="round"/>',
        f'  <polyline points="{PIVOT[0]},{PIVOT[1]} {BLUE[0]},{BLUE[1]} {RED[0]},{RED[1]}"'
        f' fill="none" stroke="{ink}" stroke-width="{ROD_WIDTH}" stroke-linecap="round"'
        ' stroke-linejoin="round"/>',
        f'  <circle cx="{PIVOT[0]}" cy="{PIVOT[1]}" r="{PIVOT_RADIUS}" fill="{ink}"/>',
        f'  <circle cx="{BLUE[0]}" cy="{BLUE[1]}" r="{BALL_RADIUS}" fill="url(#blue)"/>',
        f'  <circle cx="{RED[0]}" cy="{RED[1]}" r="{BALL_RADIUS}" fill="url(#red)"/>',
        "</svg>",
    ]
    return "\n".join(lines) + "\n"


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    (out / "wirrlauf.png").write_bytes(png_bytes(rgba_pixels()))
    (out / "wirrlauf.svg").write_text(svg_text())


if __name__ == "__main__":
    main()
