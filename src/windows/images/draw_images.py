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

    def put(self, x, y, color):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = color

    def fill(self, inside, color):
        """Colors every pixel whose centre satisfies inside(x, y)."""
        for y in range(self.size):
            for x in range(self.size):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = color

    def rect(self, x0, y0, x1, y1, color):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color)

    def frame(self, x0, y0, x1, y1, color, width=1):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1 and
                  not (x0 + width <= x <= x1 - width and y0 + width <= y <= y1 - width), color)

    def disc(self, cx, cy, r, color):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color)

    def ring(self, cx, cy, r_out, r_in, color):
        self.fill(lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out, color)

    def polygon(self, points, color):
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
        self.fill(inside, color)

    def line(self, x0, y0, x1, y1, color, width=1.0):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            length = dx * dx + dy * dy
            t = 0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
        self.fill(inside, color)


def write_xpm(name, canvas):
    colors = sorted({c for row in canvas.pixels for c in row if c is not None})
    keys = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    key = {c: keys[i] for i, c in enumerate(colors)}
    lines = ['"%d %d %d 1",' % (canvas.size, canvas.size, len(colors) + 1), '"  c None",']
    lines += ['"%s c %s",' % (key[c], c) for c in colors]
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
    for x0, y0, x1, y1, color in [(3, 5, 15, 15, "#4F86C6"), (17, 5, 29, 11, "#6BBF59"), (17, 13, 29, 19, "#F2A541"),
                                   (3, 17, 10, 27, "#D9534F"), (12, 17, 22, 27, "#8E6CBF")]:
        c.rect(x0, y0, x1, y1, color)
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


def board_stack(c):
    """Two boards lying one on the other along the bottom of a 32-pixel canvas: the stock."""
    for y in (22, 25.5):
        c.rect(3, y, 29, y + 2.5, "#5C3A1E")
        c.rect(4, y + 0.5, 28, y + 2, "#E8C48A")


def accept_icon():
    """A green tick over a stack of boards: the solution taken from the stock."""
    c = Canvas(32)
    board_stack(c)
    c.line(6, 12, 13, 19, "#1E6B2A", 5.5)
    c.line(13, 19, 27, 4, "#1E6B2A", 5.5)
    c.line(6, 12, 13, 19, "#3FBF4F", 3)
    c.line(13, 19, 27, 4, "#3FBF4F", 3)
    return c


def undo_icon():
    """A blue arrow bending back to the left over a stack of boards: the stock as it was."""
    c = Canvas(32)
    board_stack(c)
    c.fill(lambda x, y: y <= 16 and 6.5 ** 2 <= (x - 18) ** 2 + (y - 11) ** 2 <= 10 ** 2 and x >= 14, "#1F4E8C")
    c.rect(9, 17.5, 18, 21, "#1F4E8C")
    c.polygon([(2, 11), (11, 4), (11, 18)], "#1F4E8C")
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


def floppy(c):
    """A floppy disk filling the lower left of a 32-pixel canvas, for the three Save buttons."""
    c.polygon([(1, 10), (19, 10), (23, 14), (23, 31), (1, 31)], "#1F3B66")
    c.rect(6, 10, 17, 17, "#C9D2DC")
    c.rect(13.5, 11.5, 15.5, 15.5, "#1F3B66")
    c.rect(4, 20, 20, 29, "#F4F4F4")


def save_image_icon():
    """A floppy with a landscape picture beside it."""
    c = Canvas(32)
    floppy(c)
    c.rect(14, 1, 31, 15, "#5C3A1E")
    c.rect(15, 2, 30, 14, "#9FD3F2")
    c.polygon([(15, 14), (20, 7), (24, 11), (27, 8), (30, 12), (30, 14)], "#3E8E41")
    c.disc(26.5, 4.5, 1.6, "#F2C14E")
    return c


def save_table_icon():
    """A floppy with a small table beside it: the solution as CSV, and the tabular view."""
    c = Canvas(32)
    floppy(c)
    c.rect(14, 1, 31, 16, "#FFFFFF")
    c.frame(14, 1, 31, 16, "#2F6F3E")
    c.rect(14, 1, 31, 4.5, "#2F6F3E")
    for y in (8, 12):
        c.rect(14, y, 31, y + 0.9, "#2F6F3E")
    c.rect(20, 1, 20.9, 16, "#2F6F3E")
    c.rect(25.5, 1, 26.4, 16, "#2F6F3E")
    return c


def save_dxf_icon():
    """A floppy with a technical drawing beside it: a circle and a line across a sheet."""
    c = Canvas(32)
    floppy(c)
    c.rect(14, 1, 31, 16, "#FFFFFF")
    c.frame(14, 1, 31, 16, "#4A4F57")
    c.ring(22.5, 8.5, 5, 3.8, "#C0392B")
    c.line(15.5, 14.5, 29.5, 2.5, "#1F3B66", 1.2)
    return c


def print_icon():
    c = Canvas(32)
    c.rect(8, 2, 24, 12, "#FFFFFF")
    c.frame(8, 2, 24, 12, "#4A4F57")
    c.rect(2, 11, 30, 24, "#4A4F57")
    c.rect(3.5, 12.5, 28.5, 22.5, "#8A929C")
    c.disc(25, 15.5, 1.3, "#3FBF4F")
    c.rect(8, 19, 24, 30, "#FFFFFF")
    c.frame(8, 19, 24, 30, "#4A4F57")
    for y in (22, 25):
        c.rect(10.5, y, 21.5, y + 1, "#8A929C")
    return c


def statistics_icon():
    """A bar chart on two axes."""
    c = Canvas(32)
    c.rect(2, 2, 3.5, 30, "#4A4F57")
    c.rect(2, 28.5, 30, 30, "#4A4F57")
    for x0, top, color in [(6, 18, "#4F86C6"), (12, 8, "#6BBF59"), (18, 13, "#F2A541"), (24, 4, "#D9534F")]:
        c.rect(x0, top, x0 + 4.5, 28.5, color)
    return c


def labels_icon():
    """A luggage tag with a hole and two lines of text."""
    c = Canvas(32)
    c.polygon([(2, 16), (10, 6), (30, 6), (30, 26), (10, 26)], "#A8741A")
    c.polygon([(4.5, 16), (11, 8), (28, 8), (28, 24), (11, 24)], "#F7D57A")
    c.disc(10.5, 16, 2.2, None)
    for y in (12, 18):
        c.rect(15, y, 25, y + 1.5, "#5C3A1E")
    return c


def piece(c):
    """A piece of a sheet, for the layout view's context menus."""
    c.rect(1, 3, 12, 13, "#E8C48A")
    c.frame(1, 3, 12, 13, "#5C3A1E")


def delete_piece_icon():
    c = Canvas(16)
    piece(c)
    c.line(8, 7, 15, 14, "#C0392B", 2.2)
    c.line(15, 7, 8, 14, "#C0392B", 2.2)
    return c


def insert_piece_icon():
    c = Canvas(16)
    piece(c)
    c.rect(10, 9.5, 16, 12, "#1E8B2A")
    c.rect(11.75, 7.5, 14.25, 14, "#1E8B2A")
    return c


def piece_properties_icon():
    """A piece with a list of its values."""
    c = Canvas(16)
    piece(c)
    c.rect(7, 6, 15, 15, "#FFFFFF")
    c.frame(7, 6, 15, 15, "#4A4F57")
    for y in (8, 10.5, 13):
        c.rect(8.5, y, 13.5, y + 0.9, "#1F3B66")
    return c


def change_direction_icon():
    """A cut turning from across to along: an arrow to the right and one downwards."""
    c = Canvas(16)
    c.rect(1, 2, 11, 4, "#1F3B66")
    c.polygon([(11, 0), (15, 3), (11, 6)], "#1F3B66")
    c.rect(2, 6, 4, 11, "#C0392B")
    c.polygon([(0, 11), (3, 15), (6, 11)], "#C0392B")
    return c


def axis_icon(mirrored):
    """Black axes with the origin marked red: top left with y downwards, or bottom left with y upwards."""
    c = Canvas(16)
    y0 = 13 if mirrored else 2
    c.rect(2, y0, 14, y0 + 1, "#000000")
    c.polygon([(12, y0 - 2), (15.5, y0 + 0.5), (12, y0 + 3)], "#000000")
    if mirrored:
        c.rect(2, 3, 3, 14, "#000000")
        c.polygon([(0, 4), (2.5, 0.5), (5, 4)], "#000000")
    else:
        c.rect(2, 2, 3, 13, "#000000")
        c.polygon([(0, 12), (2.5, 15.5), (5, 12)], "#000000")
    c.rect(1, y0 - 1, 4, y0 + 2, "#D00000")
    return c


def centering_icon():
    """A sheet fitted into its frame: a blue board with four black arrowheads pointing at it."""
    c = Canvas(16)
    c.rect(4.5, 4.5, 11.5, 11.5, "#4F86C6")
    c.frame(4.5, 4.5, 11.5, 11.5, "#1F3B66")
    c.polygon([(0, 4), (3.5, 8), (0, 12)], "#000000")
    c.polygon([(16, 4), (12.5, 8), (16, 12)], "#000000")
    c.polygon([(4, 0), (8, 3.5), (12, 0)], "#000000")
    c.polygon([(4, 16), (8, 12.5), (12, 16)], "#000000")
    return c


def project_folder_icon(importing):
    """A 16-pixel folder with an arrow: green coming into it (import) or blue leaving it (export)."""
    c = Canvas(16)
    c.polygon([(0.5, 3), (6, 3), (7.5, 4.5), (15.5, 4.5), (15.5, 14.5), (0.5, 14.5)], "#A8741A")
    c.rect(1.5, 6, 14.5, 13.5, "#F0C04A")
    if importing:
        c.rect(6.5, 0, 9.5, 7, "#1E6B2A")
        c.polygon([(4, 7), (12, 7), (8, 11.5)], "#1E6B2A")
    else:
        c.rect(6.5, 5, 9.5, 12, "#1F3B66")
        c.polygon([(4, 5), (12, 5), (8, 0.5)], "#1F3B66")
    return c


def project_about_icon():
    """A page with lines of text: the project's comment."""
    c = Canvas(16)
    c.rect(2.5, 0.5, 13.5, 15.5, "#FFFFFF")
    c.frame(2.5, 0.5, 13.5, 15.5, "#4A4F57")
    for y in (3.5, 6.5, 9.5):
        c.rect(4.5, y, 11.5, y + 1, "#1F3B66")
    c.rect(4.5, 12.5, 8.5, 13.5, "#1F3B66")
    return c


def sort_icon(ascending):
    """Bars growing downwards (ascending) or upwards (descending) beside an arrow pointing down."""
    c = Canvas(16)
    widths = (3, 5.5, 8) if ascending else (8, 5.5, 3)
    for k, w in enumerate(widths):
        y = 1.5 + 5 * k
        c.rect(0.5, y, 0.5 + w, y + 3, "#4F86C6")
    c.rect(12, 0.5, 14, 10, "#4A4F57")
    c.polygon([(9.5, 10), (16, 10), (12.75, 15.5)], "#4A4F57")
    return c


def table_open_icon():
    """An open folder, for opening a parts list."""
    c = Canvas(16)
    c.polygon([(1, 3), (6, 3), (7.5, 4.5), (13, 4.5), (13, 13), (1, 13)], "#B07A1E")
    c.polygon([(3.5, 7), (15.5, 7), (13, 13.5), (1, 13.5)], "#F2C14E")
    return c


def table_save_icon():
    """A floppy disk."""
    c = Canvas(16)
    c.polygon([(1, 1), (12.5, 1), (15, 3.5), (15, 15), (1, 15)], "#1F3B66")
    c.rect(4, 1, 11, 5.5, "#C9D2DC")
    c.rect(8.5, 1.5, 10, 4.5, "#1F3B66")
    c.rect(3, 8.5, 13, 14, "#F4F4F4")
    return c


def small_table(c, x0, y0, x1, y1, color):
    c.rect(x0, y0, x1, y1, "#FFFFFF")
    c.frame(x0, y0, x1, y1, color)
    c.rect(x0, y0, x1, y0 + 3, color)
    for y in range(int(y0) + 6, int(y1), 3):
        c.rect(x0, y, x1, y + 0.9, color)
    step = (x1 - x0) / 3
    for k in (1, 2):
        c.rect(x0 + k * step, y0, x0 + k * step + 0.9, y1, color)


def table_import_icon():
    """A table of cells: a delimited text file."""
    c = Canvas(16)
    small_table(c, 1, 2, 15, 14, "#2F6F3E")
    return c


def table_clear_icon():
    """A blank page with a folded corner."""
    c = Canvas(16)
    c.polygon([(3, 1), (10, 1), (13.5, 4.5), (13.5, 15), (3, 15)], "#4A4F57")
    c.polygon([(4, 2), (9.5, 2), (12.5, 5), (12.5, 14), (4, 14)], "#FFFFFF")
    c.polygon([(9.5, 1.5), (9.5, 5), (13, 5)], "#C9D2DC")
    return c


def table_labels_icon():
    """A luggage tag with a hole."""
    c = Canvas(16)
    c.polygon([(1, 8), (5, 3), (15, 3), (15, 13), (5, 13)], "#A8741A")
    c.polygon([(2.5, 8), (5.5, 4.2), (13.8, 4.2), (13.8, 11.8), (5.5, 11.8)], "#F7D57A")
    c.disc(5.5, 8, 1.2, None)
    c.rect(8, 6.5, 12.5, 7.3, "#5C3A1E")
    c.rect(8, 9, 12.5, 9.8, "#5C3A1E")
    return c


def table_sort_icon():
    """An arrow up beside an arrow down."""
    c = Canvas(16)
    c.rect(4, 4, 5.5, 15, "#1F3B66")
    c.polygon([(0.5, 5.5), (4.75, 0.5), (9, 5.5)], "#1F3B66")
    c.rect(10.5, 1, 12, 12, "#C0392B")
    c.polygon([(7, 10.5), (11.25, 15.5), (15.5, 10.5)], "#C0392B")
    return c


def table_columns_icon():
    """Three columns under a header."""
    c = Canvas(16)
    for x0 in (1, 6, 11):
        c.rect(x0, 2, x0 + 4, 14, "#FFFFFF")
        c.frame(x0, 2, x0 + 4, 14, "#4A4F57")
        c.rect(x0, 2, x0 + 4, 4.5, "#4F86C6")
    return c


def table_additional_icon():
    """A dotted arrow pointing right: more commands."""
    c = Canvas(16)
    for x in (1, 4, 7):
        c.rect(x, 7, x + 1.8, 9, "#4A4F57")
    c.polygon([(10, 3), (15.5, 8), (10, 13)], "#4A4F57")
    return c


def table_print_icon():
    """A printer with a sheet coming out."""
    c = Canvas(16)
    c.rect(4, 1, 12, 6, "#FFFFFF")
    c.frame(4, 1, 12, 6, "#4A4F57")
    c.rect(1, 5.5, 15, 12, "#4A4F57")
    c.rect(2, 6.5, 14, 11, "#8A929C")
    c.disc(12.5, 8, 0.8, "#3FBF4F")
    c.rect(4, 9.5, 12, 15, "#FFFFFF")
    c.frame(4, 9.5, 12, 15, "#4A4F57")
    c.rect(5.5, 12, 10.5, 12.8, "#8A929C")
    return c


def technical_icon():
    """A sheet with a cut across it and a ruler along its foot: the cutting settings."""
    c = Canvas(32)
    c.rect(3, 2, 29, 22, "#5C3A1E")
    c.rect(4, 3, 28, 21, "#E8C48A")
    c.line(16, 3, 16, 21, "#C0392B", 1.5)
    c.line(4, 12, 16, 12, "#C0392B", 1.5)
    c.rect(1, 24, 31, 30, "#F2C14E")
    c.frame(1, 24, 31, 30, "#8A6A1E")
    for k, x in enumerate(range(4, 30, 3)):
        c.rect(x, 24, x + 0.9, 27.5 if k % 2 else 26, "#5C3A1E")
    return c


def interface_icon():
    """A window with a title bar, a letter and three color samples: fonts and colors."""
    c = Canvas(32)
    c.rect(1, 3, 31, 29, "#4A4F57")
    c.rect(2, 4, 30, 8, "#3A7BD5")
    c.rect(2, 9, 30, 28, "#FFFFFF")
    c.polygon([(5, 25), (9.5, 11), (12.5, 11), (17, 25), (14, 25), (11, 15), (8, 25)], "#1F3B66")
    c.rect(8.5, 19, 13.5, 21, "#1F3B66")
    for y, color in ((11, "#D9534F"), (16.5, "#6BBF59"), (22, "#4F86C6")):
        c.rect(21, y, 27, y + 4, color)
    return c


def language_icon():
    """A globe with its meridians and parallels."""
    c = Canvas(32)
    c.disc(16, 16, 14.5, "#1F4E8C")
    c.disc(16, 16, 13, "#3A7BD5")
    c.polygon([(8, 9), (14, 6), (17, 11), (13, 16), (9, 15)], "#3FBF4F")
    c.polygon([(18, 16), (25, 14), (26, 21), (21, 26), (18, 22)], "#3FBF4F")
    c.ring(16, 16, 13, 12, "#BFD7F5")
    c.fill(lambda x, y: abs((x - 16) ** 2 / 36.0 + (y - 16) ** 2 / 169.0 - 1) < 0.12, "#BFD7F5")
    c.rect(3, 15.5, 29, 16.5, "#BFD7F5")
    c.rect(15.5, 3, 16.5, 29, "#BFD7F5")
    return c


def circular_arrow(c, cx, cy, r_out, r_in, color):
    """Three quarters of a ring with an arrow head at its open end, turning anticlockwise."""
    c.fill(lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out and
           not (x > cx and y < cy), color)
    mid = (r_out + r_in) / 2
    head = (r_out - r_in) * 1.6
    c.polygon([(cx + mid - head, cy - 0.5), (cx + mid + head, cy - 0.5), (cx + mid, cy - head * 1.3)], color)


def default_interface_icon():
    """A small window inside an arrow turning back: the interface as it came."""
    c = Canvas(32)
    circular_arrow(c, 16, 16, 15, 11.5, "#1E6B2A")
    c.rect(9, 10, 23, 22, "#4A4F57")
    c.rect(10, 11, 22, 13.5, "#3A7BD5")
    c.rect(10, 14.5, 22, 21, "#FFFFFF")
    return c


def ok_icon():
    c = Canvas(16)
    c.line(2, 8.5, 6, 12.5, "#1E8C2A", 3)
    c.line(6, 12.5, 14, 3.5, "#1E8C2A", 3)
    return c


def restore_icon():
    """A black outline of an arrow turning back."""
    c = Canvas(16)
    circular_arrow(c, 8, 8.5, 7, 5, "#000000")
    return c


def cancel_icon():
    c = Canvas(16)
    c.line(3, 3, 13, 13, "#D02020", 3)
    c.line(13, 3, 3, 13, "#D02020", 3)
    return c


if __name__ == "__main__":
    write_xpm("plmo_32", board_icon())
    write_xpm("start_32", start_icon())
    write_xpm("settings_32", settings_icon())
    write_xpm("project_32", project_icon())
    write_xpm("about_32", about_icon())
    write_xpm("updates_32", updates_icon())
    write_xpm("exit_32", exit_icon())
    write_xpm("accept_32", accept_icon())
    write_xpm("undo_32", undo_icon())
    write_xpm("data_page_16", data_page_icon())
    write_xpm("results_page_16", results_page_icon())
    write_xpm("save_image_32", save_image_icon())
    write_xpm("save_table_32", save_table_icon())
    write_xpm("save_dxf_32", save_dxf_icon())
    write_xpm("print_32", print_icon())
    write_xpm("statistics_32", statistics_icon())
    write_xpm("labels_32", labels_icon())
    write_xpm("delete_piece_16", delete_piece_icon())
    write_xpm("insert_piece_16", insert_piece_icon())
    write_xpm("piece_properties_16", piece_properties_icon())
    write_xpm("change_direction_16", change_direction_icon())
    write_xpm("axis_normal_16", axis_icon(False))
    write_xpm("axis_mirrored_16", axis_icon(True))
    write_xpm("centering_16", centering_icon())
    write_xpm("project_import_16", project_folder_icon(True))
    write_xpm("project_export_16", project_folder_icon(False))
    write_xpm("project_about_16", project_about_icon())
    write_xpm("sort_ascending_16", sort_icon(True))
    write_xpm("sort_descending_16", sort_icon(False))
    for name, draw in [("open", table_open_icon), ("save", table_save_icon), ("import", table_import_icon),
                       ("clear", table_clear_icon), ("labels", table_labels_icon), ("sort", table_sort_icon),
                       ("columns", table_columns_icon), ("additional", table_additional_icon),
                       ("print", table_print_icon)]:
        write_xpm("table_%s_16" % name, draw())
    write_xpm("technical_32", technical_icon())
    write_xpm("interface_32", interface_icon())
    write_xpm("language_32", language_icon())
    write_xpm("default_interface_32", default_interface_icon())
    write_xpm("ok_16", ok_icon())
    write_xpm("restore_16", restore_icon())
    write_xpm("cancel_16", cancel_icon())
