"""The wolf, drawn anew: a grey wolf trotting to the right in profile, with a
long muzzle, an open pink mouth showing its teeth, a black nose, an amber
eye, upright pointed ears, a ruff at the throat and a bushy tail raised in an
upward curve. Units are openmoji's 72-unit space; the ground is at y 54."""

import math

from shapes import INK, catmull_rom, outlined, path, taper

GREY = "#A9AEB3"
FAR_GREY = "#8A8F95"
SADDLE = "#7D8288"
PALE = "#DEDCD4"
MOUTH = "#EE7F96"
EAR_INSIDE = "#C4959A"
EYE = "#E8B33A"

# Back, rump, belly and chest, clockwise from the withers.
BODY = ("M46,16.5 C40,18.5 30,18.8 21,19.5 C17.5,20 15.8,23.5 16.5,27.5 C17.2,31 19,33 21.5,34 "
        "C26,35.5 33,34.2 38,34 C42,34 44,36.5 47,37.5 L48.6,35.8 L49.6,37.2 L50.8,35 L52,35.8 "
        "L52.6,33.2 C54,31 55.5,28.5 56,26.5 Z")
# Neck and head with the jaws apart: forehead, muzzle, nose, the upper jaw
# back to the corner of the mouth, the lower jaw out to the chin, the throat.
HEAD = ("M45,18 C47,14 49,10.5 52.5,9.5 C55.5,8.6 58.5,9.5 60.5,11.5 C63.5,12.8 67,13.6 70,14.3 "
        "C71.4,14.6 71.6,16.6 70.6,17.6 L69.6,18.2 C66.8,18.6 63.5,19.4 60,21.2 "
        "C62.8,23.2 65.4,25 67.4,26.2 C68.2,27 67.8,28.2 66.4,28.3 C63,28.4 60.2,27.6 57.8,26.6 "
        "L58,28.2 L56.2,27.8 L56.4,29.4 L54.2,28.2 C52,29 50.5,30 50,31 Z")
NEAR_EAR = "M53.6,11 L55.2,2.8 C56.6,5 58.2,7.6 59.2,10.6 Z"
FAR_EAR = "M50.6,12 L51.4,4.2 C52.8,6.2 54.4,8.4 55.4,10.8 Z"


def leg(points, widths):
    return taper(catmull_rom(points, 6), widths, 6)


def tail():
    """Bushy and raised: from the rump it sweeps back and up to a dark tip."""
    centre = catmull_rom([(19, 23), (12.5, 21.5), (7.5, 16), (5.5, 9.5), (7, 3.5)], 8)
    n = len(centre)
    along = [i / (n - 1) for i in range(n)]
    widths = [5.2 + 2.0 * math.sin(math.pi * min(1.0, t * 1.3)) - 4.6 * t ** 3 for t in along]
    return taper(centre, widths, 1, tufts=0.6)


def wolf():
    """The wolf, facing right."""
    near_front = leg([(47.5, 30), (49.5, 40), (53, 47), (57, 53)], (7, 4, 2.8, 2.6))
    near_hind = leg([(21.5, 27), (25, 38.5), (18.5, 45.5), (14.5, 53)], (9, 4.4, 2.6, 2.6))
    far_front = leg([(43.5, 31), (43.5, 41.5), (41.5, 47.5), (43, 53.5)], (6, 3.6, 2.6, 2.6))
    far_hind = leg([(27, 29), (30, 39), (27.5, 46), (29.5, 53.5)], (7, 3.8, 2.5, 2.5))
    far = outlined([path(far_front), path(far_hind),
                    '<ellipse cx="44.2" cy="53.8" rx="1.8" ry="1.35"/>',
                    '<ellipse cx="30.6" cy="53.8" rx="1.8" ry="1.35"/>'], FAR_GREY)
    near_paws = ['<ellipse cx="57.8" cy="53.4" rx="1.9" ry="1.35"/>',
                 '<ellipse cx="15.3" cy="53.4" rx="1.9" ry="1.35"/>']
    mouth = ('<path d="M59.3,21.2 L70.5,17.4 L67.8,26.6 Z" fill="%s"/>' % MOUTH
             + '<path d="M70.2,17.8 C70.2,20.5 69.4,23.6 67.6,26.2" fill="none" stroke="%s" '
             'stroke-width="1"/>' % INK)
    teeth = ('<path d="M69.2,18.1 L68.5,21 L67.6,18.4 Z M65.8,18.9 L65.4,20.6 L64.7,19.2 Z '
             'M66.9,25.7 L66.3,22.9 L65.6,25.2 Z M63.9,23.9 L63.6,22.6 L63,23.5 Z" '
             'fill="#FFFFFF" stroke="%s" stroke-width="0.3" stroke-linejoin="round"/>' % INK)
    silhouette = [path(BODY), path(HEAD), path(near_front), path(near_hind), path(tail()),
                  path(NEAR_EAR)] + near_paws
    body = outlined(silhouette, GREY)
    clip = '<clipPath id="wolf-body">%s</clipPath>' % "".join(silhouette)
    inside = '<g clip-path="url(#wolf-body)">'
    markings = (clip + inside
                # the dark saddle along the back and the dark tail tip
                + '<path d="M22,19 C30,18.4 40,18.4 46.5,16.6 L49,14 C50,17.5 48,21.5 44,22.8 '
                'C37,24.5 28,24 21,23.2 Z" fill="%s"/>' % SADDLE
                + '<path d="M2,0 L12,0 C10,5 8.5,8 7,10 C5,9 3.5,8 2,7 Z" fill="%s"/>' % SADDLE
                # pale muzzle, cheek, throat, chest and belly
                + '<path d="M60,16 C63.5,16.5 67,16.4 70.6,16.2 L70.6,17.7 C66.8,18.6 63.5,19.3 '
                '60.6,20.8 C57.5,20.5 56,19 57,17 Z" fill="%s"/>' % PALE
                + '<path d="M58,27.4 C60,28 64,28.4 66.6,28.2 L66.2,27 C63,27 60.5,26.4 '
                '58.5,25.8 Z" fill="%s"/>' % PALE
                + '<path d="M50,31 C52.5,29.5 54.5,28 56.6,27 L56,30 C55,32 53.5,34.6 52,36 '
                'C50.5,36.5 49,36 48,34.5 Z" fill="%s"/>' % PALE
                + '<path d="M23,33.8 C28,35 34,34 38,33.6 C40,33.6 41,34 42,34.6 L41,31.8 '
                'C35,32.4 28,32.4 22,31 Z" fill="%s"/>' % PALE
                # the inside of the near ear
                + '<path d="M55.2,5.4 C56.2,7 57.2,8.6 57.8,10.4 L55,10.8 Z" fill="%s"/>'
                % EAR_INSIDE
                + '</g>')
    far_ear = outlined([path(FAR_EAR)], FAR_GREY)
    face = ('<path d="M70.2,13.8 C71.6,14.1 72,16.4 70.8,17.5 C70,17.3 69.4,16.2 69.6,15 Z" '
            'fill="%s"/>' % INK  # nose
            + '<path d="M55.6,13.6 C56.8,12.3 58.8,12.1 60.4,12.9 C59.2,14.4 57.2,14.7 '
            '55.6,13.6 Z" fill="%s" stroke="%s" stroke-width="0.7"/>' % (EYE, INK)
            + '<circle cx="58.3" cy="13.4" r="0.75" fill="%s"/>' % INK
            # brow, the line of the cheek, and the fur of the ruff and thigh
            + '<path d="M55.4,11.2 C57.2,10.3 59.4,10.4 61,11.4 '
            'M57.5,19.8 C56,21 55.2,22.6 55.8,24.6 '
            'M22.6,28 C23.8,31 24.8,33.6 25.5,36.5 M49,29.5 C49.8,32 50.2,34 50.3,36" fill="none" '
            'stroke="%s" stroke-width="1" stroke-linecap="round"/>' % INK)
    return far + mouth + far_ear + body + markings + teeth + face
