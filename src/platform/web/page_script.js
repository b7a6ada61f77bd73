// The page's desktop. The game runs in a worker of its own, so the
// page answers a finger or the mouse at once even while the game starts; this
// script owns the elements: each window is a frame element holding an
// optional title bar of our own and a canvas named after the form, exactly
// the client size in CSS pixels. The game decides everything and sends its
// commands a step at a time; this builds, moves, stacks and paints elements,
// drags windows by their title bars, fits the desktop to a small screen,
// shows the error box and the end of the game, and hands the game its input
// already resolved to a window and a point of its canvas. Before the game is
// there, it shows the game's first step as recorded when the page was built,
// and keeps the player's input for the game; where the game cannot load, or
// stops, it says so and offers a way on.
(function () {
    'use strict';
    const D = {
        windows: [],
        topZ: 1,
        iconUrl: '',
        modal: false,
        painted: false,
        // The game has made its main window and not ended: it takes input.
        running: false,
        // Input made before the game is ready, waiting for it in order; null
        // once it has gone to the game, or while the game cannot load.
        pending: [],
        // The game's files could not be loaded (until the player tries again).
        failed: false,
        // The game has ended or stopped: the page offers a new one.
        over: false,
        // How many times the player asked to try loading again.
        retries: 0,
        // CSS pixels to the game pixel: 1 unless the main window does not fit.
        scale: 1,
        // The kind of pointer that pressed last ('mouse', 'touch', 'pen').
        pointer: 'mouse',
        // The window whose canvas took the last press, which gets the pointer
        // until every button is up again.
        capture: -1,
        // The viewport in CSS pixels once known, and the desktop's size in
        // game pixels.
        viewport: null,
        area: {width: 0, height: 0},
        // The shown windows resized and not painted since, which keep the
        // page from being drawn between slices until they are painted again
        // (a window the game shows appears only with its first paint, or at
        // the end of the step).
        unpainted: new Set(),
        worker: null,
    };

    function desk() {
        return document.getElementById('desktop');
    }

    // The frame's outer size of a window, in game pixels.
    function outer(w) {
        return {width: w.canvas.width + 2 * w.frame, height: w.canvas.height + 2 * w.frame + w.title};
    }

    // The desktop's size in game pixels: the viewport, unscaled.
    function measureArea() {
        D.area = {width: Math.floor(D.viewport.width / D.scale), height: Math.floor(D.viewport.height / D.scale)};
        D.worker.postMessage(['area', D.area.width, D.area.height]);
    }

    // Puts a window at (left, top) and tells the game where it stands.
    function setPlace(w, left, top) {
        w.el.style.left = left + 'px';
        w.el.style.top = top + 'px';
        D.worker.postMessage(['placed', w.index, left, top]);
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

    // The desktop's own pixels (title bar and frame) are CSS; the client area
    // is the canvas, never scaled by anything but whole device pixels.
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
            if (!tapOnBoard(e)) toGame(['title-button', w.index, number]);
        });
    }

    // A title bar drags its window, by mouse, finger or pen. The game must be
    // there to hear where its window went: before, a drag is refused rather
    // than undone when the game places its window.
    function startDrag(w, e) {
        if (e.button !== 0 || e.target.closest('.caption-button') || w.maximised || !D.running)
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

    // --- Input, resolved here for the game -------------------------------

    // Whether the player's input goes to the game: at once while it runs, or
    // once it is ready while it loads.
    function takesInput() {
        return D.running || D.pending !== null;
    }

    // Input for the game. Until the game has made its main window, it waits
    // in order (the moves of the pointer only as the last of a run of them),
    // and goes to the game whole once the game has taken over the window the
    // page shows meanwhile (ready).
    function toGame(message) {
        if (D.running) {
            D.worker.postMessage(message);
            return;
        }
        if (D.pending === null) return;
        const last = D.pending[D.pending.length - 1];
        if (message[0] === 'move' && last && last[0] === 'move' && last[1] === message[1])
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

    function listen() {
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
        // Capturing, so that a press reaches its window before anything in
        // the page sees it. Positions are whole viewport pixels.
        document.addEventListener('mousedown', function (e) {
            if (otherButton(e)) return;
            const [x, y] = pointOf(e, 'down');
            const hit = hitAt(x, y);
            if (!hit) return;
            const [cx, cy] = canvasPoint(hit.index, x, y);
            if (hit.canvas) D.capture = hit.index;
            toGame(['press', hit.index, hit.canvas ? 1 : 0, e.button, x, y, cx, cy, e.timeStamp,
                    doubleClickSlop()]);
            // The page's own reaction (selecting text, dragging the canvas)
            // has no place in a desktop window; the title bar drags by itself.
            if (hit.canvas) e.preventDefault();
        }, true);
        document.addEventListener('mousemove', function (e) {
            const x = Math.trunc(e.clientX), y = Math.trunc(e.clientY);
            let index = D.capture;
            if (index < 0) {
                const hit = hitAt(x, y);
                if (!hit || !hit.canvas) return;
                index = hit.index;
            }
            if (!takesInput() || !D.windows[index]) return;
            const [cx, cy] = canvasPoint(index, x, y);
            toGame(['move', index, cx, cy]);
        }, true);
        document.addEventListener('mouseup', function (e) {
            if (otherButton(e)) return;
            const index = D.capture;
            if (index < 0 || !takesInput() || !D.windows[index]) return;
            if (e.buttons === 0) D.capture = -1;
            const [x, y] = pointOf(e, 'up');
            const [cx, cy] = canvasPoint(index, x, y);
            toGame(['release', index, e.button, cx, cy]);
            e.preventDefault();
        }, true);
        document.addEventListener('wheel', function (e) {
            const hit = hitAt(Math.trunc(e.clientX), Math.trunc(e.clientY));
            if (!hit || !hit.canvas || e.deltaY === 0) return;
            // A notch away from the player scrolls up, as the desktop's wheel does.
            toGame(['wheel', hit.index, e.deltaY < 0 ? 1 : -1]);
            e.preventDefault();
        }, {capture: true, passive: false});
        // Only the keys the game handles go to it, by their legacy key codes,
        // which are its virtual keys (PasserivePageTables, written into the
        // page from Input.h); every other key stays the browser's.
        const key = function (e) {
            const code = e.keyCode;
            // The browser's own shortcuts (reload, close the tab) keep working.
            if (!PasserivePageTables.handledKeys.has(code) || e.metaKey || !takesInput() || D.modal ||
                !document.querySelector('.window.active'))
                return;
            toGame(['key', e.type === 'keydown' ? 1 : 0, code, e.shiftKey ? 1 : 0, e.altKey ? 1 : 0,
                    e.ctrlKey ? 1 : 0]);
            if (!e.ctrlKey) e.preventDefault();
        };
        addEventListener('keydown', key);
        addEventListener('keyup', key);
        const focus = function (e) {
            toGame(['focus', e.type === 'focus' ? 1 : 0]);
        };
        addEventListener('focus', focus);
        addEventListener('blur', focus);
    }

    // --- What assistive technology is told ---------------------------------
    //
    // The canvases show nothing to a screen reader, so each window carries a
    // layer of transparent elements over its canvas that neither show nor
    // take the pointer, kept as the game describes the window after each step
    // (WebWindow.cpp): a button for each element the player can click, named
    // in French, a text for each label, a picture for what else the game
    // names. The window is a region (the main one) or a dialog named by its
    // title, and the active one is the current one. Activating a button is a
    // click at its point, handed to the game as the mouse's are; the keys stay
    // exactly the game's, so the buttons are out of the Tab order. What the
    // game marks as announced (the trip count, a loss, the win) is said once
    // through a polite live region when it appears or changes.

    const AccessRoles = {B: 'button', P: 'img', T: 'p'};

    function makeAccessible(w) {
        w.el.setAttribute('role', w.index === 0 ? 'region' : 'dialog');
        w.el.setAttribute('aria-label', w.caption);
        const layer = document.createElement('div');
        layer.className = 'access';
        layer.style.left = w.frame + 'px';
        layer.style.top = w.frame + w.title + 'px';
        w.el.appendChild(layer);
        w.access = {layer: layer, items: null};
    }

    function tellActive(w, active) {
        if (active) w.el.setAttribute('aria-current', 'true');
        else w.el.removeAttribute('aria-current');
    }

    // One item of the game's description: role, bounds, click point,
    // announced, text.
    function accessItem(fields) {
        const n = fields.slice(1, 8).map(Number);
        return {role: AccessRoles[fields[0]], left: n[0], top: n[1], width: n[2], height: n[3],
                x: n[4], y: n[5], announced: n[6] === 1, text: fields.slice(8).join('\x1f')};
    }

    function accessElement(w, item) {
        let el;
        if (item.role === 'button') {
            el = document.createElement('button');
            el.type = 'button';
            el.tabIndex = -1;
            // A reader may still act on a button the board has just let go.
            el.addEventListener('click', function (e) { if (el.isConnected) activate(w, el.item, e); });
        } else {
            el = document.createElement(item.role === 'img' ? 'div' : 'p');
            if (item.role === 'img') el.setAttribute('role', 'img');
        }
        if (item.role === 'p') el.textContent = item.text;
        else el.setAttribute('aria-label', item.text);
        el.dataset.key = accessKey(item);
        return el;
    }

    function accessKey(item) {
        return item.role + ' ' + item.text;
    }

    function placeItem(el, item) {
        el.item = item;
        el.style.left = item.left + 'px';
        el.style.top = item.top + 'px';
        el.style.width = item.width + 'px';
        el.style.height = item.height + 'px';
    }

    // The window's description. An element stands for one item, by its role
    // and its words, as long as the item lasts: what a reader holds is either
    // still what it says or gone, never another element's.
    function describe(index, text) {
        const w = D.windows[index];
        if (!w || !w.access) return;
        const parts = text.split('\x1e');
        w.el.setAttribute('aria-label', parts[0]);
        const items = parts.slice(1).map(function (p) { return accessItem(p.split('\x1f')); });
        const layer = w.access.layer;
        const kept = new Map();
        for (const el of layer.children) kept.set(el.dataset.key, el);
        items.forEach(function (item, k) {
            const key = accessKey(item);
            let el = kept.get(key);
            if (el) kept.delete(key);
            else el = accessElement(w, item);
            placeItem(el, item);
            if (layer.children[k] !== el) layer.insertBefore(el, layer.children[k] || null);
        });
        for (const el of kept.values()) el.remove();
        const before = w.access.items;
        w.access.items = items;
        if (!before) return;
        const said = new Set(before.filter(function (i) { return i.announced; }).map(function (i) { return i.text; }));
        const news = items.filter(function (i) { return i.announced && !said.has(i.text); });
        if (news.length) announce(news.map(function (i) { return i.text; }).join(' '));
    }

    // A new element each time, so that the same words said again (a second
    // game's "1 voyage") are said again.
    function announce(text) {
        const p = document.createElement('p');
        p.textContent = text;
        D.spoken.replaceChildren(p);
    }

    // A click at the button's point, through the same messages as the mouse's.
    function activate(w, item, e) {
        if (!takesInput() || D.modal || !D.windows[w.index]) return;
        const r = w.canvas.getBoundingClientRect();
        const x = Math.trunc(r.left + (item.x + 0.5) * D.scale);
        const y = Math.trunc(r.top + (item.y + 0.5) * D.scale);
        toGame(['press', w.index, 1, 0, x, y, item.x, item.y, e.timeStamp, doubleClickSlop()]);
        toGame(['release', w.index, 0, item.x, item.y]);
    }

    function startAccessibility() {
        D.spoken = document.createElement('div');
        D.spoken.id = 'spoken';
        D.spoken.className = 'unseen';
        D.spoken.setAttribute('aria-live', 'polite');
        document.body.appendChild(D.spoken);
        // A screen reader may press a button with a mouse's press and release
        // of its own before the click: those are not the player's pointer, and
        // the click alone plays.
        for (const type of ['mousedown', 'mousemove', 'mouseup'])
            addEventListener(type, function (e) {
                if (e.target instanceof Element && e.target.closest('.access')) e.stopPropagation();
            }, true);
    }

    // --- The game's commands ----------------------------------------------

    function makeWindow(index, name, caption, frame, title, width, height, minimise, maximise, close) {
        const el = document.createElement('div');
        el.className = 'window' + (title ? ' titled' : '');
        el.id = name + '-window';
        el.style.display = 'none';
        el.style.padding = frame + 'px';
        const w = {index: index, el: el, name: name, caption: caption, maximised: false, frame: frame,
                   title: title, fitWidth: width + 2 * frame, fitHeight: height + 2 * frame + title};
        if (title) {
            const bar = document.createElement('div');
            bar.className = 'title-bar';
            bar.style.height = (title - 1) + 'px';
            const icon = document.createElement('img');
            icon.className = 'title-icon';
            icon.alt = '';
            if (D.iconUrl) icon.src = D.iconUrl;
            const text = document.createElement('span');
            text.className = 'title-text';
            text.textContent = caption;
            bar.append(icon, text);
            const add = function (on, action, label) {
                if (!on) return;
                const b = button(name + '-' + action, action, label);
                onTitleButton(b, w, action);
                bar.appendChild(b);
            };
            add(minimise, 'minimise', 'Réduire');
            add(maximise, 'maximise', 'Agrandir');
            add(close, 'close', 'Fermer');
            bar.addEventListener('pointerdown', function (e) { startDrag(w, e); });
            el.appendChild(bar);
            w.bar = bar;
        }
        const canvas = document.createElement('canvas');
        canvas.id = name;
        canvas.dataset.window = index;
        el.dataset.window = index;
        el.appendChild(canvas);
        w.canvas = canvas;
        makeAccessible(w);
        D.windows[index] = w;
        desk().appendChild(el);
        // The task-bar button that brings back a minimised window.
        const task = document.createElement('button');
        task.id = name + '-restore';
        task.className = 'task-button';
        task.style.display = 'none';
        const taskIcon = document.createElement('img');
        taskIcon.alt = '';
        if (D.iconUrl) taskIcon.src = D.iconUrl;
        task.append(taskIcon, document.createTextNode(caption));
        onTitleButton(task, w, 'restore');
        document.getElementById('taskbar').appendChild(task);
        w.task = task;
        resize(index, width, height);
        if (index === 0) {
            watchRatio();
            fit();
        }
        return w;
    }

    function removeWindow(w) {
        w.el.remove();
        w.task.remove();
    }

    // The game makes a window. Its main window is on the screen already, as
    // the page's start showed it (showStart): the game takes that one over,
    // made as the game makes it, and from then on has the input.
    function gameWindow(c) {
        const w = D.windows[c[1]];
        if (!w || w.made !== JSON.stringify(c)) {
            if (w) removeWindow(w);
            windowFrom(c);
        }
        if (c[1] === 0) ready();
    }

    // A window made from the command that makes it, which it remembers, so
    // that the game making the same window again can be told.
    function windowFrom(c) {
        const w = makeWindow(c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]);
        w.made = JSON.stringify(c);
        return w;
    }

    // The game is ready: the input made while it loaded goes to it, in order.
    function ready() {
        const waiting = D.pending || [];
        D.running = true;
        D.pending = null;
        for (const message of waiting) D.worker.postMessage(message);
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

    // The game's icon for the title bars and the task bar, from the page's
    // start (the page's own icon is the same art, a file of the page).
    function setIcon(url) {
        D.iconUrl = url;
        for (const img of document.querySelectorAll('.title-icon, .task-button img')) img.src = D.iconUrl;
    }

    // The page's files are kept for playing without the network. The
    // service worker fetches them once the game is on the screen, so that on
    // a slow network it never competes with the game's own download, and
    // finds the game's files in the browser's cache.
    function keepForOffline() {
        if ('serviceWorker' in navigator && location.protocol !== 'file:')
            navigator.serviceWorker.register('sw.js');
    }

    // Pixels for a window's canvas. The game's first paint covers the whole
    // main window (make_page_start makes sure of it); were it to leave some of
    // the start's picture, the canvas would take the picture's pixels first,
    // in the same task, so that the swap changed nothing on the screen but
    // what the game paints. Only then is the picture decoded on the page's
    // thread (a data: picture is there as soon as it is asked for).
    function put(index, x, y, width, height, bytes) {
        const w = D.windows[index];
        if (!w.context) {
            w.context = w.canvas.getContext('2d', {alpha: false});
            if (w.start) {
                if (x > 0 || y > 0 || width < w.canvas.width || height < w.canvas.height) {
                    const picture = new Image();
                    picture.src = w.start;
                    w.context.drawImage(picture, 0, 0);
                }
                w.start = null;
                w.canvas.style.background = '';
            }
        }
        w.context.putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), x, y);
        D.unpainted.delete(index);
        if (w.showing) reveal(w);
        // The game's first paint of the board is marked for the start-up
        // figures.
        if (index === 0 && !D.painted) {
            D.painted = true;
            performance.mark('passerive-first-paint');
            keepForOffline();
        }
    }

    // The error box: modal within the page, closed by its button, Enter,
    // space or Escape.
    function errorBox(titleText, text) {
        const shade = document.createElement('div');
        shade.className = 'modal-shade';
        const box = document.createElement('div');
        box.className = 'window titled active error-box';
        box.setAttribute('role', 'alertdialog');
        const bar = document.createElement('div');
        bar.className = 'title-bar';
        const title = document.createElement('span');
        title.className = 'title-text';
        title.textContent = titleText;
        bar.appendChild(title);
        const body = document.createElement('div');
        body.className = 'error-body';
        const sign = document.createElement('span');
        sign.className = 'error-sign';
        sign.textContent = '\u2715';
        const message = document.createElement('p');
        message.textContent = text;
        body.append(sign, message);
        const ok = document.createElement('button');
        ok.className = 'push-button';
        ok.textContent = 'OK';
        box.append(bar, body, ok);
        shade.appendChild(box);
        document.body.appendChild(shade);
        D.modal = true;
        const close = function () {
            shade.remove();
            D.modal = !!document.querySelector('.modal-shade');
        };
        ok.addEventListener('click', close);
        ok.addEventListener('keydown', function (e) {
            if (e.key === 'Enter' || e.key === ' ' || e.key === 'Escape') {
                e.preventDefault();
                e.stopPropagation();
                close();
            }
        });
        ok.focus();
    }

    // The main window was closed, or the game stopped (`text` says so): the
    // game is over, the page offers a new one.
    function ended(text) {
        if (D.over) return;
        D.over = true;
        D.running = false;
        D.pending = null;
        D.capture = -1;
        for (const w of D.windows)
            if (w) removeWindow(w);
        D.windows = [];
        D.unpainted.clear();
        queue.length = 0;
        if (text) document.getElementById('ended-text').textContent = text;
        document.getElementById('ended').hidden = false;
    }

    function run(c) {
        const w = D.windows[c[1]];
        switch (c[0]) {
        case 'title': document.title = c[1]; break;
        case 'window': gameWindow(c); break;
        case 'resize': resize(c[1], c[2], c[3]); break;
        case 'move': place(w, c[2], c[3]); break;
        case 'maximised':
            w.maximised = !!c[2];
            w.el.classList.toggle('maximised', !!c[2]);
            break;
        case 'show':
            w.showing = !!c[2];
            if (!c[2]) {
                w.el.style.display = 'none';
                D.unpainted.delete(c[1]);
            }
            break;
        case 'minimised':
            w.el.classList.toggle('minimised', !!c[2]);
            w.task.style.display = c[2] ? 'inline-flex' : 'none';
            break;
        case 'raise': raise(w); break;
        case 'active': w.el.classList.toggle('active', !!c[2]); tellActive(w, !!c[2]); break;
        case 'put': put(c[1], c[2], c[3], c[4], c[5], c[6]); break;
        case 'cursor': w.canvas.style.cursor = c[2] ? 'pointer' : 'default'; break;
        case 'accessible': describe(c[1], c[2]); break;
        case 'error': errorBox(c[1], c[2]); break;
        case 'ended': ended(); break;
        }
    }

    // --- The board at once ---------------------------------------------------

    // Every game starts from the same board, so the page shows it before the
    // game has loaded: the game's first step, recorded when the page was
    // built (PasseriveStart, by make_page_start), is run as the game's own
    // commands are, making, placing, showing and activating the main window,
    // whose canvas shows the pixels of the game's first paint as its
    // background. The game takes the window over (gameWindow), and its first
    // paint puts the same pixels into the canvas (put). The picture is in the
    // page itself, so it shows with the page's first paint.
    function showStart() {
        setIcon(PasseriveStart.icon);
        for (const c of PasseriveStart.commands) {
            if (c[0] === 'window') windowFrom(c);
            else run(c);
        }
        const w = D.windows[0];
        w.start = PasseriveStart.board;
        w.canvas.style.background = 'url("' + PasseriveStart.board + '") 0 0 / 100% 100% no-repeat';
        w.canvas.setAttribute('elementtiming', 'start-board');
        reveal(w);
    }

    // --- The game's worker ------------------------------------------------------

    // The worker starts at once, and fetches the game's wasm once the page
    // is on the screen, so that a slow network shows the page at once rather
    // than after the download. A hidden page paints nothing: it asks at once.
    // Asked again, it fetches past any copy the browser kept.
    function fetchGame(again) {
        D.worker.postMessage(['fetch', again ? 1 : 0]);
    }

    function fetchGameOncePainted(again) {
        if (document.visibilityState === 'hidden') fetchGame(again);
        else requestAnimationFrame(function () { setTimeout(function () { fetchGame(again); }, 0); });
    }

    // Starts the game's worker, at an address with the build's name, which
    // the page's release puts there; `again` when the player asks to try
    // again, whose worker script is asked for at an address of its own, past
    // any copy the browser kept of one that failed.
    function startGame(again) {
        const url = new URL('game.js?v={{{ BUILD }}}', location.href);
        if (again) url.searchParams.set('again', ++D.retries);
        const worker = D.worker = new Worker(url);
        worker.onmessage = function (e) {
            if (worker !== D.worker) return;
            const m = e.data;
            if (m.commands) {
                queue.push(...m.commands);
                if (!slicing) runSlice();
            } else if (m.failed) {
                loadFailed(m.failed);
            } else if (m.stopped) {
                stopped(m.stopped);
            } else if (m.error) {
                console.error(m.error);
            }
        };
        // A script that does not come or does not compile, or an error that
        // escapes a step of the game (a trap in the wasm among them).
        worker.onerror = function (e) {
            if (worker !== D.worker) return;
            e.preventDefault();
            stopped(e.message || 'the game\'s script could not be loaded');
        };
        if (D.viewport) measureArea();
        fetchGameOncePainted(again);
    }

    // --- When the game cannot load, or stops ---------------------------------

    // The game's files could not be had (one missing or cut short, the
    // network gone): the page says so over the board, and its button asks
    // for the game's files again. Input made while the game loaded is
    // dropped, the player being told.
    function loadFailed(reason) {
        console.error('passerive: the game could not be loaded: ' + reason);
        if (D.running || D.failed || D.over) return;
        D.failed = true;
        D.pending = null;
        D.worker.terminate();
        document.getElementById('failed').hidden = false;
        document.getElementById('retry').focus();
    }

    function tryAgain() {
        document.getElementById('failed').hidden = true;
        D.failed = false;
        D.pending = [];
        startGame(true);
    }

    // The game stopped on its way (its program ended, or a step failed):
    // before it was ready it could not load; once running, its windows go and
    // the page offers a new game, as when the main window is closed.
    function stopped(reason) {
        if (!D.running) {
            loadFailed(reason);
            return;
        }
        console.error('passerive: the game stopped: ' + reason);
        D.worker.terminate();
        ended('Le jeu s’est arrêté.');
    }

    // The game's commands are run in slices of a few milliseconds, so that a
    // large step (the start, with every window made and painted) never holds
    // the page for long. Between slices the page may be drawn: a window the
    // game shows stays hidden until it is painted, and no slice ends while a
    // shown window is resized and not painted again, which would show its
    // canvas black for a frame.
    const SliceMs = 6;
    const queue = [];
    let slicing = false;
    const nextSlice = new MessageChannel();
    nextSlice.port1.onmessage = runSlice;
    function runSlice() {
        slicing = false;
        const start = performance.now();
        while (queue.length) {
            run(queue.shift());
            if (queue.length && D.unpainted.size === 0 && performance.now() - start > SliceMs) {
                slicing = true;
                nextSlice.port2.postMessage(0);
                return;
            }
        }
        // A window shown with nothing to paint appears all the same.
        for (const w of D.windows)
            if (w && w.showing) reveal(w);
    }

    startGame(false);
    showStart();
    watchViewport();
    listen();
    startAccessibility();
    document.getElementById('retry').addEventListener('click', tryAgain);
})();
