"""SVG building blocks shared by the drawings: openmoji's groups, shapes
with an ink outline, limbs, tapered strokes, and the ink line's width and
colour, which the painter sets for each card."""

import math
import re
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)

INK = "#000000"


def openmoji_groups(path, recolor=None):
    """The groups of an openmoji SVG by id ("color", "line", ...), as SVG text
    with the colours of `recolor` replaced (matched case-insensitively)."""
    root = ET.parse(path).getroot()
    groups = {}
    for g in root:
        text = ET.tostring(g, encoding="unicode")
        text = text.replace(' xmlns="%s"' % SVG_NS, "")
        for old, new in (recolor or {}).items():
            text = text.replace(old.lower(), new).replace(old.upper(), new)
        groups[g.get("id")] = text
    return groups


INK_TAG = re.compile(r'<(?:path|circle|ellipse|line|polygon|polyline|rect)\b[^>]*>')
INK_STROKE = re.compile(r'stroke="#000(?:000)?"', re.IGNORECASE)
STROKE_WIDTH = re.compile(r'stroke-width="([0-9.]+)"')


def with_line(svg, line):
    """Sets every ink stroke of `svg` to the card's one fine line, `line`
    drawing units wide: an outline stroked under its own fill shows half its
    width, a limb's outline is the limb's width plus the line on each side,
    and finer detail strokes keep their share of it."""
    def fix(match):
        tag = match.group(0)
        if not INK_STROKE.search(tag):
            return tag
        width = STROKE_WIDTH.search(tag)
        old = float(width.group(1)) if width else 1.0
        limb_width = re.search(r'data-limb="([0-9.]+)"', tag)
        if limb_width:
            new = float(limb_width.group(1)) + 2 * line
        elif re.search(r'fill="#000(?:000)?"', tag, re.IGNORECASE):
            new = 2 * line
        else:
            new = line * min(1.0, old)
        if width:
            return tag[:width.start(1)] + "%.3f" % new + tag[width.end(1):]
        return tag.replace(" ", ' stroke-width="%.3f" ' % new, 1)
    return INK_TAG.sub(fix, svg)


def ink_colour(svg, colour):
    """`svg` with its ink drawn in `colour` instead of black."""
    return re.sub(r'"#000(?:000)?"', '"%s"' % colour, svg, flags=re.IGNORECASE)


def outlined(shapes, fill, ink_width=2.0):
    """Shapes drawn as one silhouette with an ink outline: the ink is the same
    shapes stroked wide underneath, so overlapping parts show no seams."""
    ink = "".join(s.replace("/>", ' fill="%s" stroke="%s" stroke-width="%.2f" '
                                   'stroke-linejoin="round"/>' % (INK, INK, 2 * ink_width))
                  for s in shapes)
    body = "".join(s.replace("/>", ' fill="%s"/>' % fill) for s in shapes)
    return ink + body


def limb(points, colour, width, ink_width=2.0):
    """A stroked limb or sleeve with round ends and an ink outline."""
    d = "M" + " L".join("%.2f,%.2f" % p for p in points)
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return ('<path d="%s" %s stroke="%s" stroke-width="%.2f" data-limb="%.2f"/>'
            '<path d="%s" %s stroke="%s" stroke-width="%.2f"/>'
            % (d, common, INK, width + 2 * ink_width, width, d, common, colour, width))


def polygon_path(points):
    return '<path d="M' + " L".join("%.2f,%.2f" % p for p in points) + ' Z"/>'


def path(shape):
    """A path element from path data or from a closed list of points."""
    if isinstance(shape, str):
        return '<path d="%s"/>' % shape
    return polygon_path(shape)


def catmull_rom(points, steps):
    """A smooth curve through `points`, `steps` segments between each two."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(steps):
            t = k / steps
            out.append(tuple(0.5 * (2 * p1[j] + (p2[j] - p0[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * t ** 3)
                             for j in range(2)))
    out.append(tuple(points[-1]))
    return out


def taper(centre, widths, every, tufts=0.0):
    """The outline of a stroke along `centre` whose width is given at every
    `every`-th point and runs linearly between; `tufts` pushes every fourth
    point of its edge out, for fur."""
    n = len(centre)
    full = []
    for i in range(n):
        k, f = divmod(i, every)
        if k + 1 < len(widths):
            full.append(widths[k] + (widths[k + 1] - widths[k]) * f / every)
        else:
            full.append(widths[min(k, len(widths) - 1)])
    left, right = [], []
    for i in range(n):
        a, b = centre[max(0, i - 1)], centre[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        half = full[i] / 2 + (tufts if i % 4 == 2 and 0 < i < n - 1 else 0.0)
        left.append((centre[i][0] + nx * half, centre[i][1] + ny * half))
        right.append((centre[i][0] - nx * half, centre[i][1] - ny * half))
    return left + right[::-1]
