#!/usr/bin/python3
"""Draws the program's own images and writes them as XPM sources beside this script.

Run it again after changing a drawing: /usr/bin/python3 src/windows/images/draw_images.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[None] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def fill(self, inside, colour):
        """Colours every pixel whose centre satisfies inside(x, y)."""
        for y in range(self.size):
            for x in range(self.size):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def frame(self, x0, y0, x1, y1, colour, width=1):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1 and
                  not (x0 + width <= x <= x1 - width and y0 + width <= y <= y1 - width), colour)

    def disc(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r_out, r_in, colour):
        self.fill(lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        self.fill(inside, colour)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            length = dx * dx + dy * dy
            t = 0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
        self.fill(inside, colour)


def write_xpm(name, canvas):
    colours = sorted({c for row in canvas.pixels for c in row if c is not None})
    keys = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    key = {c: keys[i] for i, c in enumerate(colours)}
    lines = ['"%d %d %d 1",' % (canvas.size, canvas.size, len(colours) + 1), '"  c None",']
    lines += ['"%s c %s",' % (key[c], c) for c in colours]
    rows = ['"' + "".join(" " if c is None else key[c] for c in row) + '"' for row in canvas.pixels]
    body = ",\n".join(lines[:0] + [l.rstrip(",") for l in lines] + rows)
    text = "/* XPM */\n// Drawn by draw_images.py beside this file.\nstatic const char* const %s_xpm[] = {\n%s};\n" % (
        name, body)
    with open(os.path.join(HERE, name + ".xpm"), "w") as out:
        out.write(text)


def board_icon():
    """A sheet cut into parts: the program's icon."""
    c = Canvas(32)
    c.rect(1, 3, 31, 29, "#5C3A1E")
    c.rect(2, 4, 30, 28, "#E8C48A")
    for x0, y0, x1, y1, colour in [(3, 5, 15, 15, "#4F86C6"), (17, 5, 29, 11, "#6BBF59"), (17, 13, 29, 19, "#F2A541"),
                                   (3, 17, 10, 27, "#D9534F"), (12, 17, 22, 27, "#8E6CBF")]:
        c.rect(x0, y0, x1, y1, colour)
    c.line(16, 4, 16, 28, "#5C3A1E", 1.0)
    c.line(2, 16, 30, 16, "#5C3A1E", 1.0)
    return c


def start_icon():
    c = Canvas(32)
    c.polygon([(7, 3), (28, 16), (7, 29)], "#1E6B2A")
    c.polygon([(9.5, 7), (24.5, 16), (9.5, 25)], "#3FBF4F")
    return c


def settings_icon():
    c = Canvas(32)
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        ca, sa = math.cos(a), math.sin(a)
        w, r0, r1 = 3.2, 9, 14.5
        corners = [(r0, -w), (r1, -w), (r1, w), (r0, w)]
        teeth.append([(16 + u * ca - v * sa, 16 + u * sa + v * ca) for u, v in corners])
    for tooth in teeth:
        c.polygon(tooth, "#4A4F57")
    c.disc(16, 16, 11, "#4A4F57")
    c.disc(16, 16, 9.5, "#8A929C")
    c.disc(16, 16, 4.5, None)
    return c


def project_icon():
    c = Canvas(32)
    c.polygon([(2, 8), (12, 8), (15, 11), (30, 11), (30, 27), (2, 27)], "#A8741A")
    c.polygon([(3, 12), (29, 12), (29, 26), (3, 26)], "#F0C04A")
    c.polygon([(3, 9), (11.5, 9), (14, 11.5), (3, 11.5)], "#F7D57A")
    return c


def about_icon():
    c = Canvas(32)
    c.disc(16, 16, 14.5, "#1F4E8C")
    c.disc(16, 16, 13, "#3A7BD5")
    c.disc(16, 9, 2.2, "#FFFFFF")
    c.rect(13.5, 13, 18.5, 24, "#FFFFFF")
    c.rect(12, 13, 18.5, 14.5, "#FFFFFF")
    c.rect(12, 23, 20, 24.5, "#FFFFFF")
    return c


def updates_icon():
    c = Canvas(32)
    c.rect(3, 22, 29, 29, "#4A4F57")
    c.rect(5, 22, 27, 26, "#8A929C")
    c.polygon([(12, 2), (20, 2), (20, 12), (26, 12), (16, 22), (6, 12), (12, 12)], "#1E6B2A")
    c.polygon([(13.5, 3.5), (18.5, 3.5), (18.5, 13.5), (22.5, 13.5), (16, 20), (9.5, 13.5), (13.5, 13.5)], "#3FBF4F")
    return c


def exit_icon():
    c = Canvas(32)
    c.disc(16, 16, 14.5, "#8C1F1F")
    c.disc(16, 16, 13, "#D9534F")
    c.line(10, 10, 22, 22, "#FFFFFF", 3.5)
    c.line(22, 10, 10, 22, "#FFFFFF", 3.5)
    return c


def data_page_icon():
    """Black on transparent: a small table."""
    c = Canvas(16)
    c.frame(1, 2, 15, 14, "#000000")
    c.rect(1, 2, 15, 5, "#000000")
    c.rect(6, 2, 7, 14, "#000000")
    c.rect(1, 8.5, 15, 9.5, "#000000")
    return c


def results_page_icon():
    """Black on transparent: a framed page with lines."""
    c = Canvas(16)
    c.frame(2, 1, 14, 15, "#000000")
    for y in (4, 7, 10):
        c.rect(4, y, 12, y + 1, "#000000")
    c.rect(4, 13, 9, 14, "#000000")
    return c


if __name__ == "__main__":
    write_xpm("plmo_32", board_icon())
    write_xpm("start_32", start_icon())
    write_xpm("settings_32", settings_icon())
    write_xpm("project_32", project_icon())
    write_xpm("about_32", about_icon())
    write_xpm("updates_32", updates_icon())
    write_xpm("exit_32", exit_icon())
    write_xpm("data_page_16", data_page_icon())
    write_xpm("results_page_16", results_page_icon())
