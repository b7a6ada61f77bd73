"""The drawings, composed as SVG from openmoji's colour art and our own
shapes, rendered with rsvg-convert, cut tight around the subject and laid on
their paper. Each function returns the SVG body of one subject in openmoji's
72-unit space; the far-side drawings are made from the start-side pixels."""

import math
import re
import xml.etree.ElementTree as ET

from shapes import INK, SVG_NS, limb, openmoji_groups, outlined, polygon_path

# --- stick ---------------------------------------------------------------

def stick():
    """A knobbly stick lying from the lower left (tip) to the upper right
    (thick rounded end), light brown with darker grain."""
    tip, end = (8.0, 66.0), (60.0, 12.0)
    dx, dy = end[0] - tip[0], end[1] - tip[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux  # left of the direction of travel
    knobs = ((0.28, 1, 1.3), (0.5, -1, 1.4), (0.72, 1, 1.6), (0.86, -1, 1.1))

    def swelling(t, side):
        return sum(size * math.exp(-((t - at) / 0.035) ** 2)
                   for at, s, size in knobs if s == side)

    left, right = [], []
    steps = 40
    for i in range(steps + 1):
        t = i / steps
        half = 1.5 + 2.6 * t ** 1.3
        wobble = 0.9 * math.sin(t * 9.0)
        cx, cy = tip[0] + dx * t + nx * wobble, tip[1] + dy * t + ny * wobble
        hl, hr = half + swelling(t, 1), half + swelling(t, -1)
        left.append((cx + nx * hl, cy + ny * hl))
        right.append((cx - nx * hr, cy - ny * hr))
    outline = left + right[::-1]
    shapes = [polygon_path(outline),
              '<circle cx="%.2f" cy="%.2f" r="5.2"/>' % (end[0] - ux * 1.2, end[1] - uy * 1.2),
              '<circle cx="%.2f" cy="%.2f" r="1.6"/>' % tip]
    body = outlined(shapes, "#D2A96E")
    # Grain: thin darker strokes along the wood, and two knots.
    grain = ""
    for off, a, b in ((-1.2, 0.12, 0.45), (1.0, 0.35, 0.7), (-0.6, 0.6, 0.95), (1.6, 0.78, 0.97),
                      (0.2, 0.05, 0.25)):
        pts = []
        for k in range(9):
            t = a + (b - a) * k / 8
            cx = tip[0] + dx * t + nx * 0.9 * math.sin(t * 9.0) + nx * off * (0.6 + t)
            cy = tip[1] + dy * t + ny * 0.9 * math.sin(t * 9.0) + ny * off * (0.6 + t)
            pts.append((cx, cy))
        grain += ('<path d="M%s" fill="none" stroke="#8A5A2E" stroke-width="0.8" '
                  'stroke-linecap="round"/>' % " L".join("%.2f,%.2f" % p for p in pts))
    for t, side in ((0.5, -1), (0.72, 1)):
        cx = tip[0] + dx * t + nx * (0.9 * math.sin(t * 9.0) + side * 2.4)
        cy = tip[1] + dy * t + ny * (0.9 * math.sin(t * 9.0) + side * 2.4)
        grain += '<ellipse cx="%.2f" cy="%.2f" rx="1.1" ry="0.8" fill="#6B4322"/>' % (cx, cy)
    ex, ey = end[0] - ux * 1.2, end[1] - uy * 1.2
    grain += ('<circle cx="%.2f" cy="%.2f" r="2.6" fill="none" stroke="#9B6A3A" '
              'stroke-width="0.8"/>' % (ex, ey))
    return body + grain


# --- fire ----------------------------------------------------------------

def drop(x, y, size):
    """A small flame drop, round at the bottom and pointed at the top."""
    s = size
    d = ("M%.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f Z"
         % (x, y - 2.2 * s, x + 0.4 * s, y - 1.0 * s, x + 1.2 * s, y - 0.4 * s, x + 1.1 * s,
            y + 0.4 * s, x + 1.0 * s, y + 1.4 * s, x - 1.0 * s, y + 1.4 * s, x - 1.1 * s, y + 0.4 * s))
    d += (" M%.2f,%.2f C%.2f,%.2f %.2f,%.2f %.2f,%.2f"
          % (x - 1.1 * s, y + 0.4 * s, x - 1.2 * s, y - 0.4 * s, x - 0.4 * s, y - 1.0 * s, x,
             y - 2.2 * s))
    return ('<path d="%s" fill="#F06C98" stroke="%s" stroke-width="1.4" '
            'stroke-linejoin="round"/>' % (d, INK))


def fire(om):
    g = openmoji_groups(om + "/1F525.svg", {"#F1B31C": "#F7901E"})
    base = ('<path d="M16.5,63.5 C20,58.5 27,60.5 36,60.5 C45,60.5 52,58.5 55.5,63.5 '
            'C57,67.5 52,71.5 36,71.5 C20,71.5 15,67.5 16.5,63.5 Z" fill="#231815" '
            'stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % INK)
    embers = ('<path d="M22,66 C27,64 31,67 36,65.5 C41,64 46,67 50,65.5" fill="none" '
              'stroke="#5A2A22" stroke-width="1.2" stroke-linecap="round"/>')
    heart = ('<path d="M36.3,44 C34.5,48 31.8,51 32.2,55.5 C32.6,59.5 35,61.5 36.4,62 '
             'C38.4,61.2 40.8,59 40.7,55.2 C40.6,51.8 37.8,49.5 36.3,44 Z" fill="#E84A5F"/>'
             '<path d="M29,52 C28,55 28.6,58 30.4,60 C30.6,57.6 30.2,55 29,52 Z" fill="#E84A5F"/>'
             '<path d="M44.2,50.5 C45.6,53.6 45.2,57 43.4,59.4 C43,57 43.2,53.8 44.2,50.5 Z" '
             'fill="#E84A5F"/>')
    drops = drop(23.5, 6.5, 2.2) + drop(45.5, 6.0, 2.0) + drop(26.5, 18.5, 1.8) + drop(11.5, 33.0, 2.2)
    # Orange tongues licking up the yellow's sides.
    tongues = ('<path d="M20.5,58 C18.5,52 19.2,46.5 21.8,42.5 C22.4,47.5 23.8,51 26,54.5 Z" '
               'fill="#F7A23A"/>'
               '<path d="M51,57 C53,51.5 52.6,46.5 50.4,42 C49.8,46.8 48.4,50.6 46.4,53.8 Z" '
               'fill="#F7A23A"/>')
    # Two charred logs crossing in front of the ember bed.
    logs = (outlined(['<path d="M17.2,68.2 L52.6,61.6 L53.8,65.6 L18.6,72.4 Z"/>',
                      '<path d="M19.4,61.4 L54.8,68.4 L53.4,72.4 L18.2,65.4 Z"/>'], "#35261F")
            + outlined(['<ellipse cx="53.2" cy="63.6" rx="1.5" ry="2.1"/>',
                        '<ellipse cx="18.8" cy="63.4" rx="1.5" ry="2.1"/>'], "#8A6446")
            + '<path d="M24,67.6 L30,66.4 M40,64 L46,62.8 M27,64.6 L33,65.8 M41,68.2 L47,69.4" '
            'fill="none" stroke="#C2452E" stroke-width="0.9" stroke-linecap="round"/>')
    return base + embers + g["color"] + tongues + heart + g["line"] + logs + drops


# --- ferryman ------------------------------------------------------------

SKIN = "#F8D2B0"
HAIR = "#C99B62"
JACKET = "#4E9A3A"
COLLAR = "#24402A"
SHIRT = "#E2475A"
TROUSERS = "#9CCBEE"
TURNUPS = "#7B4FA6"
BOOTS = "#7A4A26"


def ferryman(om):
    """Batelin striding to the right: one hand on the hip, the other arm
    stretched out with a finger pointing right. The head is openmoji's boy
    with tousled spiky hair and rosy cheeks; the body is our own."""
    g = openmoji_groups(om + "/1F466.svg", {"#F1B31C": HAIR, "#FCEA2B": SKIN})
    # The boy's shoulders belong to his bust; we keep only his head.
    head_color = g["hair"] + g["skin"]
    line = ET.fromstring('<g xmlns="%s">%s</g>' % (SVG_NS, g["line"]))[0]
    def text(elements):
        return "".join(ET.tostring(el, encoding="unicode").replace(' xmlns="%s"' % SVG_NS, "")
                       for el in elements)
    kept = [el for el in line if "M54,60" not in (el.get("d") or "")]
    # The eyes and the smile move to the right: he looks where he goes.
    is_face = [(el.get("d") or "").startswith(("M42,33", "M34,33", "M32.8,39.2")) for el in kept]
    head_line = text(el for el, f in zip(kept, is_face) if not f)
    face_line = text(el for el, f in zip(kept, is_face) if f)
    spikes = ('<path d="M23.2,24 L20,16.5 L26,17.8 L25.5,10.5 L31.5,14.2 L33.5,6.5 L38.2,13 '
              'L44.5,7.2 L44.6,14.6 L51.5,12.2 L48.4,20.6 C42,14 30,14 23.2,24 Z" fill="%s" '
              'stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (HAIR, INK))
    tufts = ('<path d="M30,18 L33,14.5 M38,17.5 L40.5,13 M27,21 L28.5,17" fill="none" '
             'stroke="#8E6435" stroke-width="1" stroke-linecap="round"/>')
    cheeks = ('<circle cx="28.7" cy="39" r="2.4" fill="#F08C8C" opacity="0.85"/>'
              '<circle cx="42.8" cy="39" r="2" fill="#F08C8C" opacity="0.85"/>')
    # Legs first, so that the jacket overlaps the hips.
    # Striding: the leg on the right forward with its knee bent, the other
    # stretched back with the heel of its boot lifted.
    back_leg = [(32, 76), (26.5, 87.5), (20.5, 97)]
    front_leg = [(40.5, 76), (47.5, 86), (49, 98.5)]
    legs = limb(back_leg, TROUSERS, 8.5) + limb(front_leg, TROUSERS, 8.5)
    turnups = (limb([(22.2, 94.2), (20.2, 97.8)], TURNUPS, 9.5, 1.5)
               + limb([(48.8, 95.4), (49.1, 99.4)], TURNUPS, 9.5, 1.5))
    boots = ('<path d="M13.5,101 C13.5,99.5 15,98.8 17,99 L24.5,99.6 C26,101 27.8,102 29,103.2 '
             'C29.5,104.6 28.5,105.5 27,105.5 L14.5,105.5 C13.5,105.5 13.2,104 13.5,101 Z" '
             'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round" '
             'transform="translate(-0.5,-3.2) rotate(24 21 102)"/>' % (BOOTS, INK)
             + '<path d="M47.5,101 C47.5,99.5 49,98.8 51,99 L56,99.3 C58.5,100.3 61.8,101.4 63,103 '
             'C63.6,104.6 62.5,105.5 61,105.5 L48.5,105.5 C47.5,105.5 47.2,104 47.5,101 Z" '
             'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round" '
             'transform="translate(-3,0)"/>' % (BOOTS, INK))
    torso_shirt = ('<path d="M29,48 L43,48 L45,78 L27,78 Z" fill="%s" stroke="%s" '
                   'stroke-width="2" stroke-linejoin="round"/>' % (SHIRT, INK))
    jacket = ('<path d="M27.5,47.5 C24,48.5 22.5,51 22.8,55 L24.5,80 L33.5,80.5 L33,58 L31,48 Z" '
              'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (JACKET, INK)
              + '<path d="M44.5,47.5 C48,48.5 49.5,51 49.2,55 L48,80 L39,80.5 L39.5,58 L41.5,48 Z" '
              'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (JACKET, INK))
    collar = ('<path d="M28,46.5 L31.8,47.5 L34.5,55 L30,51.5 Z" fill="%s" stroke="%s" '
              'stroke-width="1.5" stroke-linejoin="round"/>' % (COLLAR, INK)
              + '<path d="M44,46.5 L40.2,47.5 L37.5,55 L42,51.5 Z" fill="%s" stroke="%s" '
              'stroke-width="1.5" stroke-linejoin="round"/>' % (COLLAR, INK))
    neck = ('<path d="M32.5,44 L39.5,44 L39,49.5 C37,51 35,51 33,49.5 Z" fill="%s" stroke="%s" '
            'stroke-width="1.8" stroke-linejoin="round"/>' % (SKIN, INK))
    # The arm on the picture's left: elbow out, hand on the hip.
    hip_arm = limb([(25, 51), (16, 61), (24.5, 70)], JACKET, 7.0)
    hip_hand = ('<ellipse cx="26" cy="70.5" rx="3.4" ry="2.8" fill="%s" stroke="%s" '
                'stroke-width="1.8"/>' % (SKIN, INK))
    # The arm on its right, stretched out, the forefinger pointing right.
    point_arm = limb([(47, 51), (57, 53.5), (63, 54)], JACKET, 7.0)
    cuff = limb([(62.2, 54), (63.2, 54)], COLLAR, 7.2, 1.0)
    point_hand = ('<path d="M64.5,51.2 L70.5,51.4 C71.8,51.5 71.8,53.3 70.5,53.4 L67.5,53.5 '
                  'C68.3,54.2 68.2,56.8 66.5,57 L64.5,57 C63.5,57 63.3,51.3 64.5,51.2 Z" '
                  'fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
                  % (SKIN, INK))
    ear = outlined(['<ellipse cx="24.8" cy="37" rx="2.2" ry="2.8"/>'], SKIN)
    features = ('<path d="M29.6,28.9 C30.9,28 32.8,27.9 34.2,28.7 M37.8,28.7 C39.2,27.9 41.1,28 '
                '42.4,28.9" fill="none" stroke="#8E6435" stroke-width="1.1" '
                'stroke-linecap="round"/>'
                '<path d="M36.8,34.2 C38.4,35.4 38.4,36.5 36.6,36.8" fill="none" stroke="%s" '
                'stroke-width="0.8" stroke-linecap="round"/>' % INK)
    face = '<g transform="translate(1.8,0)">%s%s</g>' % (face_line, features)
    head = ear + spikes + head_color + head_line + tufts + cheeks + face
    return (legs + turnups + boots + hip_arm + torso_shirt + jacket + neck + collar + hip_hand
            + point_arm + cuff + point_hand + head)


# --- goat ----------------------------------------------------------------

def goat(om):
    """openmoji's goat in a pale tan coat with brown patches, a beard, a grin
    and an eye. It faces left, as drawn."""
    g = openmoji_groups(om + "/1F410.svg", {"#a57939": "#E6D0A6", "#6a462f": "#8C5A30"})
    # Our own short horns and short upright tail replace openmoji's long
    # swept-back horn and long hanging tail.
    colour = re.sub(r'<path[^>]*d="m(?:64\.9627,26\.5021|14\.5877,17\.9605)[^>]*/>', "",
                    g["color"])
    line = g["line"].replace(
        "c0,0,5.931-8.4085,12.4626-.6006", "").replace(
        ",0,0,1.7267.5255,2.7778-2.3274,1.0511-2.8529,3.6037-3.2283,3.6037-3.2283",
        " C58.9,32.6 59.6,34.6 58.38,36.18")
    hind = ('<path d="M58.38,36.18 C57.6,39.5 56.6,43 56.04,46.52" fill="none" stroke="%s" '
            'stroke-width="2" stroke-linecap="round"/>' % INK)
    rump = '<path d="M55,30.5 C57.5,31.2 59.2,33 58.6,36.4 L54,37 Z" fill="#E6D0A6"/>'
    tail = outlined(['<path d="M55.6,32.4 C56.2,29.2 57.6,26.4 60.6,24.6 C61,27.4 60.2,30.4 '
                     '58.6,33 Z"/>'], "#9A6A3C")
    horn = outlined(['<path d="M14.2,18.6 C14.4,14.8 17,11.6 21.8,10.8 C19.4,12.6 18.2,15 '
                     '18.4,18.2 Z"/>'], "#8C5A30")
    rings = ('<path d="M15.3,15.6 L17.4,16.4 M16.6,13.4 L18.6,14.6" fill="none" stroke="#5E3A1E" '
             'stroke-width="0.7" stroke-linecap="round"/>')
    patches = ('<path d="M38,31.2 C42,30 47,30.8 48.5,33.5 C49.5,36.5 45.5,39 41.5,38.2 '
               'C38.5,37.6 36,34 38,31.2 Z" fill="#A9713F" opacity="0.9"/>'
               '<path d="M29,36.5 C31.5,35 34,36.5 33.5,39.5 C33,42 30,42.5 28.8,40.5 '
               'C28,39.2 28,37.3 29,36.5 Z" fill="#A9713F" opacity="0.9"/>'
               '<path d="M19,24 C21,22.5 23.6,24.5 23.8,27.5 C24,30.5 22,31.5 20.4,30 '
               'C19,28.6 18,25.5 19,24 Z" fill="#A9713F" opacity="0.9"/>'
               '<path d="M52,33 C54.5,32.5 56,34.5 55,37 C54,38.8 51.5,38.5 51,36.5 Z" '
               'fill="#A9713F" opacity="0.9"/>')
    beard = ('<path d="M9.2,27 C9.4,29.6 10,31.8 11,33.6 C11.5,31.6 12.4,29.4 13,27 Z" '
             'fill="#B89A6C" stroke="%s" stroke-width="1" stroke-linejoin="round"/>' % INK
             + '<path d="M10.6,28.2 L11,31.6 M11.8,28 L11.6,30.4" fill="none" stroke="#7A5E3A" '
             'stroke-width="0.6" stroke-linecap="round"/>')
    grin = ('<path d="M7.6,24.6 C8.8,25.8 10.6,25.8 12,24.8" fill="none" stroke="%s" '
            'stroke-width="1" stroke-linecap="round"/>' % INK
            + '<path d="M8.6,25.2 L8.9,26 M10,25.5 L10.1,26.3 M11.2,25.3 L11.3,26" '
            'stroke="%s" stroke-width="0.5"/>' % INK)
    eye = ('<ellipse cx="14.3" cy="20.4" rx="1.25" ry="1.05" fill="#F2D24B" stroke="%s" '
           'stroke-width="0.6"/><rect x="13.5" y="20.1" width="1.6" height="0.6" fill="%s"/>'
           % (INK, INK))
    nostril = '<circle cx="7.6" cy="22.4" r="0.55" fill="%s"/>' % INK
    return (tail + colour + rump + patches + beard + line + hind + horn + rings + grin + eye
            + nostril)


# --- cabbage -------------------------------------------------------------

def wavy_ellipse(cx, cy, rx, ry, waves, depth, phase=0.0, a0=0.0, a1=2 * math.pi, n=240):
    pts = []
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        r = 1.0 + depth * math.sin(waves * a + phase) ** 2
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def cabbage():
    """A round, pale yellow-green head of cabbage, wider than it is tall: a
    crown of tight inner leaves held by ruffled, wavy outer leaves."""
    outer = wavy_ellipse(36, 21, 33, 18.5, 8, 0.06, 0.4)
    body = outlined([polygon_path(outer)], "#B4D46A")
    veins = ('<path d="M36,38.5 C28,34 19,29 11,25 M36,38.5 C44,34 53,29 61,25 '
             'M36,38.5 C29,36 22,35 15,35 M36,38.5 C43,36 50,35 57,35" fill="none" '
             'stroke="#E6F2B8" stroke-width="1.4" stroke-linecap="round"/>')
    head = ('<path d="M15.5,19 C15.5,8 25,2.8 36,2.8 C47,2.8 56.5,8 56.5,19 C56.5,25 52,29 '
            '46,30.5 C40,31.5 32,31.5 26,30.5 C20,29 15.5,25 15.5,19 Z" fill="#DDEC9C" '
            'stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % INK)
    # The inner leaves wrap the head, their edges sweeping up over its top.
    crown = ('<path d="M17.5,21 C18.5,11 28,5.5 40.5,7.5 M54.5,21.5 C53.5,12 45,6.5 33,9.5 '
             'M24,29.5 C21.5,21 27,13 37,12.5 M48,29.5 C50,22 46.5,15.5 39,14.5" fill="none" '
             'stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % INK
             + '<path d="M36,30 C34.5,24 35.5,19 38,15.5 M30,29.5 C28.5,25 29,21 31,18 '
             'M42.5,29.5 C44,25 43.6,21 42,18.5" fill="none" stroke="#BCD677" stroke-width="1" '
             'stroke-linecap="round"/>')
    edges = ""
    for side in (-1, 1):
        pts = [(36 + side * (19 + 14 * t), 31 - 15 * t ** 1.2 + 0.9 * math.sin(t * 18))
               for t in [k / 40 for k in range(41)]]
        edges += ('<path d="M%s" fill="none" stroke="%s" stroke-width="1.1" '
                  'stroke-linecap="round"/>' % (" L".join("%.2f,%.2f" % p for p in pts), INK))
    return body + veins + head + crown + edges


# --- the application icon's goat head ------------------------------------

HEAD_EYE = (14.2, 20.4)  # the centre of the head's eye, which small icons keep


def goat_head(om):
    """The goat's head and neck in profile facing left, in a brown coat with
    a lighter muzzle, a yellow eye, striped horns sweeping back, a small beard
    and pale patches on the neck; the view box cuts it out of the body."""
    g = openmoji_groups(om + "/1F410.svg", {"#a57939": "#8A5526", "#6a462f": "#E3B93A"})
    # The muzzle is kept inside the head's outline.
    outline = re.search(r'<path fill="#8A5526" d="([^"]+)"', g["color"]).group(1)
    muzzle = ('<clipPath id="head"><path d="%s"/></clipPath>'
              '<path d="M6.2,22.6 C7,20.2 9.6,19.6 11.5,20.6 C12.6,22.6 12.4,25.6 10.6,26.8 '
              'C8.6,27.4 6,25.8 6.2,22.6 Z" fill="#C9975E" clip-path="url(#head)"/>' % outline)
    stripes = ('<path d="M17.6,16.6 L19.4,14.6 M20.2,16.3 L21.8,13.6 M22.8,16.2 L23.8,14.2 '
               'M25.2,16.6 L26.2,15.2" stroke="#7A4A1E" stroke-width="1.1" '
               'stroke-linecap="round"/>')
    patches = ('<path d="M22.5,27 C25,25.5 28,27.5 28.5,31 C29,34 26.5,35.5 24.5,34 '
               'C22.5,32.5 21,29 22.5,27 Z" fill="#EAD7B4"/>'
               '<path d="M28,34 C30.5,33 33,35 33,37 L28.5,37 Z" fill="#EAD7B4"/>')
    # One tapering tuft under the chin (two points read as fangs).
    beard = ('<path d="M9.8,27.2 C9.9,29.6 10.5,31.6 11.6,33.2 C11.8,31.2 12.3,29.2 12.6,27 Z" '
             'fill="#DCC7A0" stroke="%s" stroke-width="1" stroke-linejoin="round"/>' % INK)
    eye = ('<circle cx="%g" cy="%g" r="1.7" fill="#FFD800" stroke="%s" stroke-width="0.7"/>'
           '<rect x="13.3" y="20" width="1.8" height="0.8" fill="%s"/>' % (HEAD_EYE + (INK, INK)))
    return g["color"] + muzzle + patches + stripes + beard + g["line"] + eye
