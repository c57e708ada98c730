#!/usr/bin/env python3
"""Draws the nine pictures of the rules pages as 8-bit run-length compressed BMP files.

    python3 tools/rulepics.py [folder]      (default: res/)

Needs Pillow (Debian: python3-pil) and the Liberation Sans face (fonts-liberation2) for the
digits, which are drawn as the game draws them: the givens in black, the player's values in
magenta and the pencil marks in small blue digits, all on the same pale cells.

Each picture is 2364 x 1771 pixels and is shown shrunk onto the 800 x 600 page. Figures are
placed in page millimetres (origin at the page centre, y upward, 100 dots per inch on the
page), left of the page's text lines; the band at the top stays free for the title and the
band at the bottom for the footer. The digits written into the figures are a real solution
of the figure, found by a small search, so every picture obeys the rules it illustrates.
"""
import math
import os
import re
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

FACE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"

W, H = 2364, 1771
PALETTE = [  # the game's own colours
    0xFFFFFF,  # 0 paper
    0x000000,  # 1 ink: the lines of the figures, the givens
    0xFF0000,  # 2 red highlight
    0x00FF00,  # 3 green highlight
    0xFFA500,  # 4 orange highlight
    0xFFFF99,  # 5 cell fill
    0xE8E8E8,  # 6 the cells of the digit picker
    0xFF00FF,  # 7 the player's values, the current digit
    0x0000FF,  # 8 pencil marks
]
PAPER, INK, RED, GREEN, ORANGE, FILL, PICKER, MAGENTA, BLUE = range(9)
SQ3 = math.sqrt(3.0)


class canvas:
    def __init__(self):
        self.px = bytearray(W * H)

    @staticmethod
    def at(x, y):  # page millimetres to picture pixels
        return ((x * 100 / 25.4 + 400) * W / 800, (300 - y * 100 / 25.4) * H / 600)

    def polygon(self, pts, colour):  # pts in millimetres; even-odd scanline fill
        p = [self.at(x, y) for x, y in pts]
        top = max(0, int(min(y for _, y in p)))
        bottom = min(H - 1, int(max(y for _, y in p)) + 1)
        for row in range(top, bottom + 1):
            yc = row + 0.5
            xs = []
            for (x1, y1), (x2, y2) in zip(p, p[1:] + p[:1]):
                if (y1 <= yc) != (y2 <= yc):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                a, b = max(0, int(a + 0.5)), min(W, int(b + 0.5))
                if b > a:
                    self.px[row * W + a:row * W + b] = bytes([colour]) * (b - a)

    def line(self, x1, y1, x2, y2, width, colour):  # width in millimetres, square ends
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1.0
        ux, uy = dx / n * width / 2, dy / n * width / 2
        self.polygon([(x1 - ux - uy, y1 - uy + ux), (x2 + ux - uy, y2 + uy + ux),
                      (x2 + ux + uy, y2 + uy - ux), (x1 - ux + uy, y1 - uy - ux)], colour)

    def outline(self, pts, width, colour):
        for a, b in zip(pts, pts[1:] + pts[:1]):
            self.line(a[0], a[1], b[0], b[1], width, colour)

    # Digits in the game's face, centred on (x, y), h millimetres high.
    def digit(self, d, x, y, h, colour):
        px = h * 100 / 25.4 * W / 800
        font = ImageFont.truetype(FACE, int(px / 0.72 + 0.5))
        left, top, right, bottom = font.getbbox(str(d))
        glyph = Image.new("L", (right - left + 2, bottom - top + 2), 0)
        ImageDraw.Draw(glyph).text((1 - left, 1 - top), str(d), font=font, fill=255)
        cx, cy = self.at(x, y)
        x0, y0 = int(cx - glyph.width / 2 + 0.5), int(cy - glyph.height / 2 + 0.5)
        data = glyph.load()
        for gy in range(glyph.height):
            for gx in range(glyph.width):
                if data[gx, gy] >= 128 and 0 <= x0 + gx < W and 0 <= y0 + gy < H:
                    self.px[(y0 + gy) * W + x0 + gx] = colour


# The triangular lattice: point (i, j) at i*A + j*B, A = (1, 0), B = (1/2, sqrt(3)/2).
def point(i, j, size, ox, oy):
    return (ox + (i + j / 2) * size, oy + j * SQ3 / 2 * size)


def hexcells(i, j):  # the six triangles around lattice point (i, j)
    ring = [(1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1)]
    return [frozenset({(i, j), (i + a, j + b), (i + c, j + d)})
            for (a, b), (c, d) in zip(ring, ring[1:] + ring[:1])]


class figure:
    """The cells of a set of hexagons, with a solution in which every hexagon, complete or
    partial (every lattice point), holds different values."""

    def __init__(self, centres):
        self.centres = centres
        cells = []
        for c in centres:
            for t in hexcells(*c):
                if t not in cells:
                    cells.append(t)
        self.cells = sorted(cells, key=lambda t: sorted(t))
        self.values = self.solve()

    def groups(self):
        points = {p for t in self.cells for p in t}
        return [[k for k, t in enumerate(self.cells) if p in t] for p in sorted(points)]

    def solve(self):
        groups = self.groups()
        touching = [[g for g in groups if k in g] for k in range(len(self.cells))]
        values = [0] * len(self.cells)

        def fill(k):
            if k == len(values):
                return True
            for v in range(1, 7):
                if all(values[o] != v for g in touching[k] for o in g):
                    values[k] = v
                    if fill(k + 1):
                        return True
            values[k] = 0
            return False

        if not fill(0):
            raise SystemExit("no solution for figure %r" % (self.centres,))
        return values

    def draw(self, cv, size, ox, oy, shown=lambda k: True, given=lambda k: False):
        for k, t in enumerate(self.cells):
            pts = [point(i, j, size, ox, oy) for i, j in sorted(t)]
            cv.polygon(pts, FILL)
            cv.outline(pts, 0.35, INK)
        for c in self.centres:  # the small circle at the centre of each hexagon
            x, y = point(c[0], c[1], size, ox, oy)
            cv.outline([(x + 0.8 * math.cos(math.radians(30 * n)), y + 0.8 * math.sin(math.radians(30 * n)))
                        for n in range(12)], 0.3, INK)
        for k, t in enumerate(self.cells):
            if shown(k):
                pts = [point(i, j, size, ox, oy) for i, j in t]
                x, y = sum(p[0] for p in pts) / 3, sum(p[1] for p in pts) / 3
                cv.digit(self.values[k], x, y, size * 0.3, INK if given(k) else MAGENTA)

    @staticmethod
    def ring(cv, c, size, ox, oy, colour):  # a hexagon outlined around lattice point c
        cx, cy = point(c[0], c[1], size, ox, oy)
        pts = [(cx + size * math.cos(math.radians(60 * n)), cy + size * math.sin(math.radians(60 * n)))
               for n in range(6)]
        cv.outline(pts, 1.0, colour)


def every_third(k):
    return k % 3 == 0


def cover(cv):
    f = figure([(0, 0), (1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1)])
    f.draw(cv, 17.0, -40, -12, given=every_third)


def goal(cv):  # the figure, the cells, the givens and one hexagon of six values
    f = figure([(0, 0), (1, 0), (0, 1), (1, 1)])
    f.draw(cv, 19.0, -82, -25, shown=lambda k: k % 2 == 0 or k < 6, given=every_third)
    figure.ring(cv, (1, 0), 19.0, -82, -25, GREEN)


def hexagons(cv):  # a complete hexagon in green, a partial one in red
    f = figure([(0, 0), (1, 0), (2, 0), (0, 1)])
    f.draw(cv, 16.0, -84, -15, given=every_third)
    figure.ring(cv, (1, 0), 16.0, -84, -15, GREEN)
    figure.ring(cv, (1, 1), 16.0, -84, -15, RED)


def playing(cv):  # the digit picker (3 is the current digit), a cell being clicked, marks
    size, ox, oy = 20.0, -62, 12
    for n, t in enumerate(hexcells(0, 0)):
        pts = [point(i, j, size, ox, oy) for i, j in sorted(t)]
        cv.polygon(pts, PICKER)
        cv.outline(pts, 0.35, INK)
        x, y = sum(p[0] for p in pts) / 3, sum(p[1] for p in pts) / 3
        d = 6 - (n + 5) % 6  # 1 upper right, then 2 to 6 the other way round, as in the game
        cv.digit(d, x, y, 5.5, MAGENTA if d == 3 else INK)
    cell = [(-80, -50), (-50, -50), (-65, -24)]
    cv.polygon(cell, FILL)
    cv.outline(cell, 0.35, INK)
    for d, x, y in ((1, -71, -42), (3, -65, -34), (5, -59, -42)):
        cv.digit(d, x, y, 3.5, BLUE)
    tip = (-56, -34)  # the pointer, its tip on the cell
    arrow = [(0, 0), (0, -16), (4, -12), (7, -19), (10, -18), (7, -11), (12, -11)]
    cv.polygon([(tip[0] + x, tip[1] + y) for x, y in arrow], INK)


def tools(cv):  # a solved figure with the three hexagon highlights
    size, ox, oy = 15.0, -84, -20
    f = figure([(0, 0), (1, 0), (2, 0), (0, 1), (1, 1)])
    f.draw(cv, size, ox, oy, given=every_third)
    for c, colour in (((0, 0), ORANGE), ((2, 0), GREEN), ((1, 1), RED)):
        figure.ring(cv, c, size, ox, oy, colour)


SCENES = [cover, goal, hexagons, playing, tools, goal, hexagons, playing, tools]


def rle8(px):
    out = bytearray()
    for row in range(H - 1, -1, -1):  # rows bottom up
        line = bytes(px[row * W:(row + 1) * W])
        for m in re.finditer(rb"(.)\1*", line, re.DOTALL):
            n, c = len(m.group(0)), m.group(1)[0]
            while n > 0:
                out += bytes([min(n, 255), c])
                n -= 255
        out += b"\0\0"
    out += b"\0\1"
    return out


def bmp(px):
    data = rle8(px)
    off = 14 + 40 + len(PALETTE) * 4
    head = b"BM" + struct.pack("<IHHI", off + len(data), 0, 0, off)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, len(data), 3937, 3937,
                       len(PALETTE), len(PALETTE))
    pal = b"".join(struct.pack("<BBBB", c & 255, c >> 8 & 255, c >> 16, 0) for c in PALETTE)
    return head + info + pal + data


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "res")
    for n, scene in enumerate(SCENES, 1):
        cv = canvas()
        scene(cv)
        with open(os.path.join(folder, "rulepage%d.bmp" % n), "wb") as f:
            f.write(bmp(cv.px))


if __name__ == "__main__":
    main()
