// The keyboard's focus. It is on the game, where every key is the game's and
// the page's own focus rests on the button the game has focused (the one
// Enter presses, so that a screen reader says so), or on one of the
// accessible buttons of the active window, which Tab and Shift+Tab reach in
// the order a reader goes, the game coming after the last; Enter and the
// space bar there are a click at its point, and a ring that the page draws
// over the canvas shows it. As the board changes, the focus follows it: to
// the same piece where it went, to the arrow that rows back, to the game's
// own focus when nothing takes its place, and to the window below when its
// window goes.

const TabKey = 9, EnterKey = 13, SpaceKey = 32;

// The two arrows: after one has taken the boat across, the other brings it
// back.
const RowsBack = {
    'Traverser la rivi\u00e8re': 'Revenir \u00e0 la rive de d\u00e9part',
    'Revenir \u00e0 la rive de d\u00e9part': 'Traverser la rivi\u00e8re',
};

function activeWindow() {
    const el = document.querySelector('#desktop .window.active');
    return el ? D.windows[Number(el.dataset.window)] || null : null;
}

function windowOf(el) {
    const win = el.closest('.window');
    return win ? D.windows[Number(win.dataset.window)] || null : null;
}

function buttonsOf(w) {
    return w ? Array.from(w.access.layer.querySelectorAll('button')) : [];
}

// The button the game has focused in a window, where it shows one.
function gameFocusOf(w) {
    return buttonsOf(w).find(function (b) { return b.item.focused; }) || null;
}

// Tab (or Shift+Tab): the next (or previous) control, the game after the
// last and before the first.
function stepFocus(back) {
    const list = buttonsOf(activeWindow());
    const at = D.focus ? list.indexOf(D.focus.button) : -1;
    const next = at < 0 ? (back ? list.length - 1 : 0) : at + (back ? -1 : 1);
    if (next < 0 || next >= list.length) focusGame();
    else focusControl(list[next]);
}

function focusControl(b) {
    D.focus = {button: b, window: windowOf(b), item: b.item};
    b.focus({preventScroll: true});
    drawRing();
}

function focusGame() {
    D.focus = null;
    drawRing();
    restOnGame();
}

// While the focus is on the game, the page's focus rests on the game's
// focused button, unless something else of the page holds it (a button a
// screen reader focused by itself, the error box).
function restOnGame() {
    const b = gameFocusOf(activeWindow());
    const now = document.activeElement;
    const free = !now || now === document.body || now === D.resting || !now.isConnected;
    if (!b || !free || now === b) return;
    D.resting = b;
    b.focus({preventScroll: true});
}

// Where the focus goes when its control is gone from the active window, or
// its window is no longer the active one; null while nothing takes its
// place yet.
function successor(was, w) {
    const list = buttonsOf(w);
    if (was.window !== w) return gameFocusOf(w) || list[0] || null;
    const stem = was.item.text.split(', ')[0];
    const named = function (text) { return list.find(function (b) { return b.item.text === text; }); };
    const same = list.find(function (b) { return b.item.text.split(', ')[0] === stem; });
    return same || named(RowsBack[was.item.text]) || gameFocusOf(w);
}

// After each step of the game: the focus follows the board, and its ring
// where the control now stands.
function followFocus() {
    if (D.focus) {
        const b = D.focus.button, w = activeWindow();
        if (!b.isConnected || windowOf(b) !== w) {
            const next = w && successor(D.focus, w);
            if (next) focusControl(next);
            else if (!w) D.focus = null;
        }
    }
    drawRing();
    if (!D.focus) restOnGame();
}

// The ring: black within white, each at least 2 CSS pixels wide, so that
// one of them stands out by 3:1 or more against whatever the board shows
// around the control. It is in the window's frame, so that it scales and
// moves with the desktop, and surrounds the control without covering it.
function drawRing() {
    const f = D.focus, ring = D.ring;
    if (!ring) return;
    if (!f || !f.button.isConnected) {
        ring.hidden = true;
        return;
    }
    const w = f.window, item = f.button.item, r = Math.max(2, Math.ceil(2 / D.scale));
    ring.style.setProperty('--ring', r + 'px');
    ring.style.left = w.frame + item.left - r + 'px';
    ring.style.top = w.frame + w.title + item.top - r + 'px';
    ring.style.width = item.width + 2 * r + 'px';
    ring.style.height = item.height + 2 * r + 'px';
    if (ring.parentNode !== w.el) w.el.appendChild(ring);
    ring.hidden = false;
}

// The keys the focus takes: Tab, and Enter and the space bar on a control
// (their release too, whatever has the focus by then). It says whether it
// took the key.
function focusKey(e) {
    const code = e.keyCode;
    if (e.type === 'keyup' && D.keysTaken.delete(code)) {
        e.preventDefault();
        return true;
    }
    if (e.type !== 'keydown' || e.metaKey || e.ctrlKey || e.altKey || !takesInput() || D.modal ||
        !activeWindow())
        return false;
    if (code === TabKey) {
        stepFocus(e.shiftKey);
    } else if ((code === EnterKey || code === SpaceKey) && D.focus) {
        // A control gone a moment (its place not yet shown) takes the key
        // all the same: it is not the game's.
        if (!e.repeat && D.focus.button.isConnected) activate(D.focus.window, D.focus.button.item, e);
    } else {
        // A native click of the button the page's focus rests on is not
        // the game's key.
        if ((code === EnterKey || code === SpaceKey) && document.activeElement === D.resting) e.preventDefault();
        return false;
    }
    D.keysTaken.add(code);
    e.preventDefault();
    return true;
}

function startFocus() {
    D.ring = document.createElement('div');
    D.ring.id = 'focus-ring';
    D.ring.hidden = true;
}
