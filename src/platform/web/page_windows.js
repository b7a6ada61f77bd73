// The page's windows: making them from the game's command, placing them
// within the desktop, fitting the desktop to a small screen, and dragging
// them by their title bars. The desktop's own pixels (title bar and frame)
// are CSS; the client area is the canvas, never scaled by anything but whole
// device pixels.

// The frame's outer size of a window, in game pixels.
function outer(w) {
    return {width: w.canvas.width + 2 * w.frame, height: w.canvas.height + 2 * w.frame + w.title};
}

// The desktop's size in game pixels: the viewport, unscaled.
function measureArea() {
    D.area = {width: Math.floor(D.viewport.width / D.scale), height: Math.floor(D.viewport.height / D.scale)};
    D.worker.postMessage({op: 'area', width: D.area.width, height: D.area.height});
}

// Puts a window at (left, top) and tells the game where it stands.
function setPlace(w, left, top) {
    w.el.style.left = left + 'px';
    w.el.style.top = top + 'px';
    D.worker.postMessage({op: 'placed', window: w.index, left: left, top: top});
}

// Puts a window at (left, top), moved into the desktop where it would
// stand partly outside it.
function place(w, left, top) {
    const a = D.area, size = outer(w);
    if (!w.maximised && D.viewport) {
        left = Math.max(0, Math.min(left, a.width - size.width));
        top = Math.max(0, Math.min(top, a.height - size.height));
    }
    setPlace(w, left, top);
}

function placeAgain(w) {
    place(w, parseInt(w.el.style.left, 10) || 0, parseInt(w.el.style.top, 10) || 0);
}

// Where the main window's frame (its size at creation) does not fit the
// viewport, the desktop is scaled down until it does: by a whole number
// of device pixels to the game pixel while one at least fits, and
// smoothly below that.
function fit() {
    const main = D.windows[0];
    if (!D.viewport) return;
    if (!main) {
        measureArea();
        return;
    }
    const root = document.documentElement, view = D.viewport, ratio = window.devicePixelRatio || 1;
    const f = Math.min(view.width / main.fitWidth, view.height / main.fitHeight);
    const whole = f * ratio >= 1;
    let scale = 1;
    if (f < 1) scale = whole ? Math.floor(f * ratio + 1e-9) / ratio : f;
    D.scale = scale;
    const fitted = scale !== 1;
    root.classList.toggle('fitted', fitted);
    root.classList.toggle('smooth', !whole);
    const bar = document.getElementById('taskbar');
    desk().style.transform = bar.style.transform = fitted ? 'scale(' + scale + ')' : '';
    desk().style.width = bar.style.width = fitted ? view.width / scale + 'px' : '';
    desk().style.height = fitted ? view.height / scale + 'px' : '';
    measureArea();
    for (const w of D.windows)
        if (w) placeAgain(w);
    drawRing();
}

// The viewport's size, as the root element's box (html fills it): a
// ResizeObserver says it once the page is laid out and whenever it
// changes (a resize, a turn, scroll bars coming or going), so that the
// page never has to be laid out early to learn it.
function watchViewport() {
    new ResizeObserver(function (entries) {
        const box = entries[entries.length - 1].contentRect;
        D.viewport = {width: box.width, height: box.height};
        fit();
    }).observe(document.documentElement);
}

function watchRatio() {
    // A change of device pixel ratio (another screen, the browser's zoom)
    // changes what a whole device pixel is.
    const ratio = function () {
        matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
            .addEventListener('change', function () { fit(); ratio(); }, {once: true});
    };
    ratio();
}

function button(id, cls, label) {
    const b = document.createElement('button');
    b.id = id;
    b.className = 'caption-button ' + cls;
    b.tabIndex = -1;
    b.setAttribute('aria-label', label);
    return b;
}

// The title bar's buttons and the task-bar button, by the game's numbers
// for them (PasserivePageTables, written into the page from WebPage.h).
function onTitleButton(b, w, action) {
    const number = PasserivePageTables.titleAction[action];
    b.addEventListener('click', function (e) {
        e.preventDefault();
        if (!tapOnBoard(e)) toGame({op: 'title-button', window: w.index, action: number});
    });
}

// A title bar drags its window, by mouse, finger or pen. The game must be
// there to hear where its window went: before, a drag is refused rather
// than undone when the game places its window.
function startDrag(w, e) {
    if (e.button !== 0 || e.target.closest('.caption-button') || w.maximised || D.phase !== 'running')
        return;
    const bar = e.currentTarget, id = e.pointerId;
    const dx = e.clientX / D.scale - w.el.offsetLeft, dy = e.clientY / D.scale - w.el.offsetTop;
    const move = function (m) {
        if (m.pointerId !== id) return;
        const left = Math.round(m.clientX / D.scale - dx), top = Math.round(m.clientY / D.scale - dy);
        if (D.scale !== 1) {
            // On a fitted desktop the window stays whole within it.
            place(w, left, top);
        } else {
            // The title bar stays within the page: never left of it or above it.
            setPlace(w, Math.max(0, left), Math.max(0, top));
        }
    };
    const up = function (u) {
        if (u.pointerId !== id) return;
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', up);
        bar.removeEventListener('pointercancel', up);
    };
    bar.setPointerCapture(id);
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', up);
    bar.addEventListener('pointercancel', up);
}

// The title bar: the icon, the caption and the buttons the command asks for.
function titleBar(w, c) {
    const bar = document.createElement('div');
    bar.className = 'title-bar';
    bar.style.height = (c.title - 1) + 'px';
    const icon = document.createElement('img');
    icon.className = 'title-icon';
    icon.alt = '';
    if (D.iconUrl) icon.src = D.iconUrl;
    const text = document.createElement('span');
    text.className = 'title-text';
    text.textContent = c.caption;
    bar.append(icon, text);
    const add = function (on, action, label) {
        if (!on) return;
        const b = button(c.name + '-' + action, action, label);
        onTitleButton(b, w, action);
        bar.appendChild(b);
    };
    add(c.minimise, 'minimise', 'Réduire');
    add(c.maximise, 'maximise', 'Agrandir');
    add(c.close, 'close', 'Fermer');
    bar.addEventListener('pointerdown', function (e) { startDrag(w, e); });
    return bar;
}

// The task-bar button that brings back a minimised window.
function taskButton(w) {
    const task = document.createElement('button');
    task.id = w.name + '-restore';
    task.className = 'task-button';
    task.style.display = 'none';
    const taskIcon = document.createElement('img');
    taskIcon.alt = '';
    if (D.iconUrl) taskIcon.src = D.iconUrl;
    task.append(taskIcon, document.createTextNode(w.caption));
    onTitleButton(task, w, 'restore');
    return task;
}

// A window made, hidden, from the command that makes it.
function windowFrom(c) {
    const w = windowRecord(c);
    w.el = document.createElement('div');
    w.el.className = 'window' + (c.title ? ' titled' : '');
    w.el.id = c.name + '-window';
    w.el.style.display = 'none';
    w.el.style.padding = c.frame + 'px';
    if (c.title) w.el.appendChild(w.bar = titleBar(w, c));
    w.canvas = document.createElement('canvas');
    w.canvas.id = c.name;
    w.canvas.dataset.window = c.window;
    w.el.dataset.window = c.window;
    w.el.appendChild(w.canvas);
    makeAccessible(w);
    D.windows[c.window] = w;
    desk().appendChild(w.el);
    w.task = taskButton(w);
    document.getElementById('taskbar').appendChild(w.task);
    resize(c.window, c.width, c.height);
    if (c.window === 0) {
        watchRatio();
        fit();
    }
    return w;
}

// Whether two `window` commands make the same window, field by field.
function sameWindow(a, b) {
    return PasseriveProtocol.commands.window.every(function (field) { return a[field] === b[field]; });
}

function removeWindow(w) {
    w.el.remove();
    w.task.remove();
}

function resize(index, width, height) {
    const w = D.windows[index];
    w.canvas.width = width;
    w.canvas.height = height;
    w.canvas.style.width = width + 'px';
    w.canvas.style.height = height + 'px';
    if (w.el.style.display !== 'none') D.unpainted.add(index);
}

// A window goes to the top; the one on top already stays as it is, not
// drawn again (the game raises its main window, which the page's start
// has raised, as it takes it over).
function raise(w) {
    if (Number(w.el.style.zIndex) !== D.topZ) w.el.style.zIndex = ++D.topZ;
}

// A window the game has shown appears, painted.
function reveal(w) {
    w.showing = false;
    w.el.style.display = 'block';
    placeAgain(w);
}

function show(index, shown) {
    const w = D.windows[index];
    w.showing = !!shown;
    if (!shown) {
        w.el.style.display = 'none';
        D.unpainted.delete(index);
    }
}

function setMaximised(w, on) {
    w.maximised = !!on;
    w.el.classList.toggle('maximised', !!on);
}

function setMinimised(w, on) {
    w.el.classList.toggle('minimised', !!on);
    w.task.style.display = on ? 'inline-flex' : 'none';
}

// The game's icon for the title bars and the task bar, from the page's
// start (the page's own icon is the same art, a file of the page).
function setIcon(url) {
    D.iconUrl = url;
    for (const img of document.querySelectorAll('.title-icon, .task-button img')) img.src = D.iconUrl;
}
