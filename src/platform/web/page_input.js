// The player's input, resolved here for the game: the window under the
// pointer and the point of its canvas in client pixels, the keys the game
// handles, and the page's focus. While the game loads, input waits for it.

// Whether the player's input goes to the game: at once while it runs, or
// once it is ready while it loads.
function takesInput() {
    return D.phase === 'running' || D.phase === 'loading';
}

// Input for the game. Until the game has made its main window, it waits
// in order (the moves of the pointer only as the last of a run of them),
// and goes to the game whole once the game has taken over the window the
// page shows meanwhile (ready).
function toGame(message) {
    if (D.phase === 'running') {
        D.worker.postMessage(message);
        return;
    }
    if (D.phase !== 'loading') return;
    const last = D.pending[D.pending.length - 1];
    if (message.op === 'move' && last && last.op === 'move' && last.window === message.window)
        D.pending[D.pending.length - 1] = message;
    else
        D.pending.push(message);
}

// The window under a point of the viewport, and whether over its canvas;
// null over the bare page or while the error box is open.
function hitAt(x, y) {
    if (D.modal || !takesInput()) return null;
    const el = document.elementFromPoint(x, y);
    const win = el && el.closest('.window');
    if (!win || win.dataset.window === undefined) return null;
    return {index: Number(win.dataset.window), canvas: el.tagName === 'CANVAS'};
}

// A point of the viewport in a window's client pixels.
function canvasPoint(index, clientX, clientY) {
    const r = D.windows[index].canvas.getBoundingClientRect(), scale = D.scale;
    if (scale === 1) return [clientX - Math.round(r.left), clientY - Math.round(r.top)];
    return [Math.floor((clientX - r.left) / scale), Math.floor((clientY - r.top) / scale)];
}

// Where a finger (or pen) touched the screen and where it left it. The
// browser puts a tap's mouse events on what it takes for the nearest
// target, which beside the board of a fitted desktop is a title-bar button
// a few pixels wide; the page takes a tap where the finger was, so that a
// tap on the board is the board's, and a title-bar button has the taps
// around it off the board only.
function pointOf(e, which) {
    const f = D.pointer !== 'mouse' && D.finger && D.finger[which];
    return f ? [Math.trunc(f.x), Math.trunc(f.y)] : [Math.trunc(e.clientX), Math.trunc(e.clientY)];
}

// Whether a title-bar button's click is a tap the browser moved there from
// a window's canvas.
function tapOnBoard(e) {
    const touch = e.pointerType ? e.pointerType !== 'mouse' : D.pointer !== 'mouse';
    if (!touch || !D.finger) return false;
    const el = document.elementFromPoint(D.finger.down.x, D.finger.down.y);
    return !!el && el.tagName === 'CANVAS';
}

// The mouse's other buttons (back, forward and beyond) mean nothing to the
// game, as on the desktop, and on its desktop they do nothing at all: the
// game hears nothing, and the browser neither goes back nor forward.
function otherButton(e) {
    if (e.button <= 2) return false;
    if (e.target.closest && e.target.closest('#desktop, #taskbar')) e.preventDefault();
    return true;
}

// How far apart, in viewport pixels, a double-click's presses may be: a
// mouse's two pixels, or a finger's width for a finger or pen.
function doubleClickSlop() {
    return D.pointer === 'mouse' ? 2 : 12;
}

// The kind of pointer, and where a finger or pen went down and up.
function watchFinger() {
    document.addEventListener('pointerdown', function (e) {
        D.pointer = e.pointerType;
        const at = {x: e.clientX, y: e.clientY};
        D.finger = e.pointerType === 'mouse' ? null : {down: at, up: at};
    }, true);
    document.addEventListener('pointerup', function (e) {
        if (e.pointerType !== 'mouse' && D.finger) D.finger.up = {x: e.clientX, y: e.clientY};
    }, true);
    document.addEventListener('contextmenu', function (e) {
        if (e.target.closest('#desktop, #taskbar')) e.preventDefault();
    });
}

// A press goes to the window under it. Positions are whole viewport pixels.
function onPress(e) {
    if (otherButton(e)) return;
    const [x, y] = pointOf(e, 'down');
    const hit = hitAt(x, y);
    if (!hit) return;
    const [cx, cy] = canvasPoint(hit.index, x, y);
    if (hit.canvas) D.capture = hit.index;
    // A press on the board takes the keyboard's focus back to the game.
    if (hit.canvas && D.focus) focusGame();
    toGame({op: 'press', window: hit.index, onCanvas: hit.canvas ? 1 : 0, button: e.button,
            clientX: x, clientY: y, x: cx, y: cy, timeMs: e.timeStamp, slop: doubleClickSlop()});
    // The page's own reaction (selecting text, dragging the canvas) has no
    // place in a desktop window; the title bar drags by itself.
    if (hit.canvas) e.preventDefault();
}

function onPointerMove(e) {
    const x = Math.trunc(e.clientX), y = Math.trunc(e.clientY);
    let index = D.capture;
    if (index < 0) {
        const hit = hitAt(x, y);
        if (!hit || !hit.canvas) return;
        index = hit.index;
    }
    if (!takesInput() || !D.windows[index]) return;
    const [cx, cy] = canvasPoint(index, x, y);
    toGame({op: 'move', window: index, x: cx, y: cy});
}

function onRelease(e) {
    if (otherButton(e)) return;
    const index = D.capture;
    if (index < 0 || !takesInput() || !D.windows[index]) return;
    if (e.buttons === 0) D.capture = -1;
    const [x, y] = pointOf(e, 'up');
    const [cx, cy] = canvasPoint(index, x, y);
    toGame({op: 'release', window: index, button: e.button, x: cx, y: cy});
    e.preventDefault();
}

function onWheel(e) {
    const hit = hitAt(Math.trunc(e.clientX), Math.trunc(e.clientY));
    if (!hit || !hit.canvas || e.deltaY === 0) return;
    // A notch away from the player scrolls up, as the desktop's wheel does.
    toGame({op: 'wheel', window: hit.index, notches: e.deltaY < 0 ? 1 : -1});
    e.preventDefault();
}

// Only the keys the game handles go to it, by their legacy key codes,
// which are its virtual keys (PasserivePageTables, written into the
// page from Input.h); every other key stays the browser's.
function onKey(e) {
    if (focusKey(e)) return;
    const code = e.keyCode;
    // The browser's own shortcuts (reload, close the tab) keep working.
    if (!PasserivePageTables.handledKeys.has(code) || e.metaKey || !takesInput() || D.modal ||
        !document.querySelector('.window.active'))
        return;
    toGame({op: 'key', down: e.type === 'keydown' ? 1 : 0, key: code, shift: e.shiftKey ? 1 : 0,
            alt: e.altKey ? 1 : 0, ctrl: e.ctrlKey ? 1 : 0});
    if (!e.ctrlKey) e.preventDefault();
}

function onFocus(e) {
    toGame({op: 'focus', focused: e.type === 'focus' ? 1 : 0});
}

// Capturing, so that a press reaches its window before anything in the
// page sees it.
function listen() {
    watchFinger();
    document.addEventListener('mousedown', onPress, true);
    document.addEventListener('mousemove', onPointerMove, true);
    document.addEventListener('mouseup', onRelease, true);
    document.addEventListener('wheel', onWheel, {capture: true, passive: false});
    addEventListener('keydown', onKey);
    addEventListener('keyup', onKey);
    addEventListener('focus', onFocus);
    addEventListener('blur', onFocus);
}
