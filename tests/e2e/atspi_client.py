#!/usr/bin/python3
"""A screen reader's view of the running game, through Debian's AT-SPI2
client (pyatspi): reads the program's accessible tree, checks it against the
toolkit's description and the windows' places on the screen, and presses its
push buttons by their one action. Run by atspi_test.sh; each command waits a
few seconds for the tree to come true, as a client hears of changes by events.

  atspi_client.py tree X Y W H DESCRIPTION   the main window, at client
                                              rectangle X Y W H, against
                                              describe_board's output
  atspi_client.py press NAME...               presses the buttons so named
  atspi_client.py act NAME                    presses the button so named,
                                              changes or not
  atspi_client.py press-at X Y PX PY...       presses the main window's buttons
                                              under client points PX PY
  atspi_client.py dialog TITLE X Y W H        a dialog so named and placed
  atspi_client.py gone TITLE                  no window so named
  atspi_client.py random COUNT SEED           presses COUNT push buttons drawn
                                              at random, reading every window
                                              whole now and then
  atspi_client.py said TEXT                   a notification says TEXT, among
                                              what else the step announced
"""
import sys
import time

import pyatspi

ROLES = {'button': 'push button', 'picture': 'image', 'text': 'label'}


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'Passerive':
            return app
    return None


def windows():
    app = application()
    return [w for w in app if w is not None] if app else []


def window(name=None):
    for w in windows():
        if (name is None and w.getRoleName() == 'frame') or (name is not None and w.name == name):
            return w
    return None


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def until(what, check, seconds=10):
    """Waits for check() to return None (true) and fails with its last word."""
    word = 'nothing seen'
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            word = check()
        except Exception as e:  # an object gone between two calls: look again
            word = '%s: %s' % (type(e).__name__, e)
        if word is None:
            return
        time.sleep(0.1)
    fail('%s: %s' % (what, word))


def items(w):
    return [c for c in w if c is not None and c.getRoleName() != 'notification']


def tree_matches(x, y, width, height, description):
    lines = open(description, encoding='utf-8').read().splitlines()
    title, expected = lines[0], [line.split('\t') for line in lines[1:]]

    def check():
        w = window()
        if w is None:
            return 'no frame'
        if w.name != title:
            return 'the frame is named %r, not %r' % (w.name, title)
        if extents(w) != (x, y, width, height):
            return 'the frame is at %s, the window at %s' % (extents(w), (x, y, width, height))
        if not {'active', 'showing', 'visible', 'enabled'} <= states(w):
            return 'the frame is %s' % sorted(states(w))
        got = items(w)
        if len(got) != len(expected):
            return '%d objects, %d items: %s' % (len(got), len(expected), [o.name for o in got])
        for obj, (role, bounds, _, text) in zip(got, expected):
            bx, by, bw, bh = map(int, bounds.split())
            want = (role, text, (x + bx, y + by, bw, bh))
            seen = (obj.getRoleName(), obj.name, extents(obj))
            if seen != (ROLES[role], text, want[2]):
                return 'object %s, item %s' % (seen, want)
            if not {'showing', 'visible', 'enabled', 'sensitive'} <= states(obj):
                return '%r is %s' % (obj.name, sorted(states(obj)))
            if role == 'button':
                action = obj.queryAction()
                if action.nActions != 1:
                    return '%r has %d actions' % (obj.name, action.nActions)
                if 'focusable' not in states(obj):
                    return '%r is not focusable' % obj.name
            if role == 'text' and obj.queryText().getText(0, -1) != text:
                return '%r reads %r' % (obj.name, obj.queryText().getText(0, -1))
        focused = [o.name for o in got if 'focused' in states(o)]
        if focused != ['Rejouer']:
            return 'the focus is on %s' % focused
        return None

    until('the main window', check)


def snapshot():
    return [(o.name, extents(o)) for w in windows() for o in w]


def press(button):
    before = snapshot()
    if not button.queryAction().doAction(0):
        fail('%r refused its action' % button.name)
    until('after pressing %r' % button.name,
          lambda: None if snapshot() != before else 'nothing changed', 5)


def find_button(name):
    found = []

    def check():
        found[:] = [o for w in windows() for o in w
                    if o is not None and o.name == name and o.getRoleName() == 'push button']
        return None if found else 'no push button named %r' % name

    until('pressing %r' % name, check, 5)
    return found[0]


def find_button_at(x, y):
    found = []

    def check():
        w = window()
        found[:] = [o for o in items(w) if o.getRoleName() == 'push button'
                    and extents(o)[0] <= x < extents(o)[0] + extents(o)[2]
                    and extents(o)[1] <= y < extents(o)[1] + extents(o)[3]]
        return None if found else 'no push button at %d %d' % (x, y)

    until('pressing at %d %d' % (x, y), check, 5)
    return found[-1]


def dialog(title, x, y, width, height):
    def check():
        w = window(title)
        if w is None:
            return 'no window named %r among %s' % (title, [w.name for w in windows()])
        if w.getRoleName() != 'dialog':
            return '%r is a %s' % (title, w.getRoleName())
        if extents(w) != (x, y, width, height):
            return '%r is at %s, the window at %s' % (title, extents(w), (x, y, width, height))
        if not items(w) or any(not o.name for o in items(w)):
            return '%r holds %s' % (title, [o.name for o in items(w)])
        if 'active' not in states(w):
            return '%r is not active' % title
        return None

    until('the window %r' % title, check)


def said(text):
    def check():
        notes = [o for w in windows() for o in w
                 if o is not None and o.getRoleName() == 'notification']
        if any(text in o.name and 'showing' in states(o) for o in notes):
            return None
        return 'notifications %s' % [o.name for o in notes]

    until('the notification %r' % text, check, 5)


def read_whole():
    for w in windows():
        w.name, states(w), extents(w)
        for o in w:
            if o is not None:
                o.name, o.getRoleName(), states(o), extents(o)
                if o.getRoleName() == 'label':
                    o.queryText().getText(0, -1)


def press_at_random(count, seed):
    """Presses buttons as a player who cannot see might, quickly and in any
    window; an object that goes between the listing and the press is passed
    over, as a reader would."""
    import random
    draw = random.Random(seed)
    pressed = 0
    for n in range(count):
        try:
            buttons = [o for w in windows() for o in w
                       if o is not None and o.getRoleName() == 'push button']
            if buttons:
                pressed += bool(draw.choice(buttons).queryAction().doAction(0))
            if n % 25 == 0:
                read_whole()
        except Exception:
            pass
        time.sleep(draw.choice((0, 0.02, 0.1)))
    if pressed < count // 2:
        fail('only %d of %d presses were taken' % (pressed, count))


def main(args):
    command, rest = args[0], args[1:]
    until('the application on the accessibility bus',
          lambda: None if window() is not None else 'not there', 30)
    if command == 'tree':
        tree_matches(*map(int, rest[:4]), rest[4])
    elif command == 'press':
        for name in rest:
            press(find_button(name))
    elif command == 'press-at':
        x0, y0 = int(rest[0]), int(rest[1])
        points = list(map(int, rest[2:]))
        for px, py in zip(points[::2], points[1::2]):
            press(find_button_at(x0 + px, y0 + py))
    elif command == 'dialog':
        dialog(rest[0], *map(int, rest[1:5]))
    elif command == 'gone':
        until('%r gone' % rest[0], lambda: None if window(rest[0]) is None else 'still there')
    elif command == 'act':
        if not find_button(rest[0]).queryAction().doAction(0):
            fail('%r refused its action' % rest[0])
    elif command == 'random':
        press_at_random(int(rest[0]), int(rest[1]))
    elif command == 'said':
        said(rest[0])
    else:
        fail('no command ' + command)


if __name__ == '__main__':
    main(sys.argv[1:])
