#!/usr/bin/python3
"""Re-checks a free-shape benchmark dump against the instance files, knowing nothing of the engine.

usage: bench/check_free_shape_dump.py INSTANCE_FOLDER DUMP_FILE

Every placed part is rebuilt from its instance line as the dump says (mirrored x -> -x when MIRROR
is 1, turned counter-clockwise by ANGLE about (0, 0), moved by (DX, DY)) and must use an allowed
angle, lie inside its sheet and overlap no other part of that sheet; every line is placed at most
as often as its quantity, and placed plus unplaced is the instance's part count. Prints one line
per block (with the strip density of a single-sheet block) and exits 1 at the first fault.
"""

import math
import os
import sys


def read_instance(path):
    parts = []
    length = width = 0.0
    with open(path) as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith('#'):
                continue
            if fields[0] == 'sheet':
                length, width = float(fields[1]), float(fields[2])
            elif fields[0] == 'part':
                quantity = int(fields[1])
                angles = [float(a) for a in fields[2].split(',')]
                n = int(fields[3])
                xy = [float(v) for v in fields[4:4 + 2 * n]]
                corners = [(xy[2 * k], xy[2 * k + 1]) for k in range(n)]
                parts.append((quantity, angles, corners))
    return length, width, parts


def area(poly):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1]))) / 2


def place(corners, angle, mirror, dx, dy):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    out = []
    for x, y in corners:
        if mirror:
            x = -x
        out.append((c * x - s * y + dx, s * x + c * y + dy))
    return out


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def segments_cross(p1, p2, q1, q2, eps):
    """True when the two segments cross at points inside both (touching does not count)."""
    def side(o, a, b):
        d = cross(o, a, b)
        scale = max(1e-300, math.hypot(a[0] - o[0], a[1] - o[1]))
        d /= scale  # distance of b from the line o-a
        return 0 if abs(d) <= eps else (1 if d > 0 else -1)
    return (side(p1, p2, q1) * side(p1, p2, q2) < 0) and (side(q1, q2, p1) * side(q1, q2, p2) < 0)


def distance_to_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    t = 0.0
    d2 = ax * ax + ay * ay
    if d2 > 0:
        t = max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / d2))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def strictly_inside(p, poly, eps):
    """Inside the polygon and farther than eps from its boundary."""
    edges = list(zip(poly, poly[1:] + poly[:1]))
    if min(distance_to_segment(p, a, b) for a, b in edges) <= eps:
        return False
    inside = False
    for a, b in edges:
        if (a[1] > p[1]) != (b[1] > p[1]):
            x = a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
            if x > p[0]:
                inside = not inside
    return inside


def inner_points(poly, step):
    """Points just inside the polygon: the middle of every edge moved inwards by step."""
    sign = 1 if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1])) > 0 else -1
    points = []
    for a, b in zip(poly, poly[1:] + poly[:1]):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length <= 0:
            continue
        nx, ny = -(b[1] - a[1]) / length * sign, (b[0] - a[0]) / length * sign
        points.append(((a[0] + b[0]) / 2 + nx * step, (a[1] + b[1]) / 2 + ny * step))
    return [p for p in points if strictly_inside(p, poly, step / 2)]


def box(poly):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def overlap(p, q, eps):
    bp, bq = box(p), box(q)
    if bp[2] <= bq[0] + eps or bq[2] <= bp[0] + eps or bp[3] <= bq[1] + eps or bq[3] <= bp[1] + eps:
        return False
    pe = list(zip(p, p[1:] + p[:1]))
    qe = list(zip(q, q[1:] + q[:1]))
    for a, b in pe:
        for c, d in qe:
            if segments_cross(a, b, c, d, eps):
                return True
    probe = 20 * eps
    return any(strictly_inside(x, q, eps) for x in inner_points(p, probe)) or \
        any(strictly_inside(x, p, eps) for x in inner_points(q, probe))


def check_block(name, sheets, unplaced, instance):
    length, width, parts = instance
    eps = 1e-6 * max(length, width)
    used = [0] * len(parts)
    placed_area = 0.0
    reach = 0.0
    for sheet_length, sheet_width, places in sheets:
        polys = []
        for index, angle, mirror, dx, dy in places:
            if index < 0 or index >= len(parts):
                return 'no part line %d' % index
            quantity, angles, corners = parts[index]
            used[index] += 1
            a = angle % 360
            if not any(min(abs(a - b % 360), 360 - abs(a - b % 360)) <= 1e-6 for b in angles):
                return 'line %d placed at %g degrees, not an allowed angle' % (index, angle)
            if mirror:
                return 'line %d mirrored' % index
            poly = place(corners, angle, mirror, dx, dy)
            x0, y0, x1, y1 = box(poly)
            if x0 < -eps or y0 < -eps or x1 > sheet_length + eps or y1 > sheet_width + eps:
                return 'line %d leaves its sheet' % index
            reach = max(reach, x1)
            placed_area += area(corners)
            polys.append((index, poly))
        for i in range(len(polys)):
            for j in range(i + 1, len(polys)):
                if overlap(polys[i][1], polys[j][1], eps):
                    return 'lines %d and %d overlap' % (polys[i][0], polys[j][0])
    for index, count in enumerate(used):
        if count > parts[index][0]:
            return 'line %d placed %d times, quantity %d' % (index, count, parts[index][0])
    total = sum(p[0] for p in parts)
    if sum(used) + unplaced != total:
        return 'placed %d and unplaced %d, but %d parts' % (sum(used), unplaced, total)
    density = ''
    if len(sheets) == 1 and reach > 0:
        density = ' density %.2f%%' % (100 * placed_area / (width * reach))
    print('%s: %d sheet(s), %d placed, %d unplaced%s' % (name, len(sheets), sum(used), unplaced, density))
    return None


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    folder, dump = sys.argv[1], sys.argv[2]
    blocks = 0
    name, sheets, unplaced = None, [], 0
    with open(dump) as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith('#'):
                continue
            if fields[0] == 'instance':
                name, sheets, unplaced = fields[1], [], 0
            elif fields[0] == 'sheet':
                sheets.append((float(fields[1]), float(fields[2]), []))
            elif fields[0] == 'place':
                sheets[-1][2].append((int(fields[1]), float(fields[2]), int(fields[3]), float(fields[4]),
                                      float(fields[5])))
            elif fields[0] == 'unplaced':
                unplaced = int(fields[1])
            elif fields[0] == 'end':
                instance = read_instance(os.path.join(folder, name + '.txt'))
                fault = check_block(name, sheets, unplaced, instance)
                if fault:
                    print('%s: FAULT: %s' % (name, fault))
                    return 1
                blocks += 1
    print('%d block(s) checked, no fault' % blocks)
    return 0


if __name__ == '__main__':
    sys.exit(main())
