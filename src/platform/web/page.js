// The page's side of the web desktop: each window is a frame element holding
// an optional title bar of our own and a canvas named after the form, exactly
// the client size in CSS pixels. The C++ side decides everything; this only
// builds, moves, stacks and paints elements, drags windows by their title
// bars, fits the desktop to a small screen, and shows the error box and the
// end of the game.
mergeInto(LibraryManager.library, {
    $PasseriveDesk: {
        windows: [],
        topZ: 1,
        iconUrl: '',
        modal: false,
        painted: false,
        // CSS pixels to the game pixel: 1 unless the main window does not fit.
        scale: 1,
        // The kind of pointer that pressed last ('mouse', 'touch', 'pen').
        pointer: 'mouse',
        // The frame's outer size of a window, in game pixels.
        outer: function (w) {
            return {width: w.canvas.width + 2 * w.frame, height: w.canvas.height + 2 * w.frame + w.title};
        },
        // The desktop's size in game pixels: the viewport, unscaled.
        area: function () {
            const D = PasseriveDesk, root = document.documentElement;
            return {width: Math.floor(root.clientWidth / D.scale), height: Math.floor(root.clientHeight / D.scale)};
        },
        // Where the main window's frame (its size at creation) does not fit
        // the viewport, the desktop is scaled down until it does: by a whole
        // number of device pixels to the game pixel while one at least fits,
        // and smoothly below that.
        fit: function () {
            const D = PasseriveDesk, main = D.windows[0];
            if (!main) return;
            const root = document.documentElement, ratio = window.devicePixelRatio || 1;
            const fit = Math.min(root.clientWidth / main.fitWidth, root.clientHeight / main.fitHeight);
            const whole = fit * ratio >= 1;
            let scale = 1;
            if (fit < 1) scale = whole ? Math.floor(fit * ratio + 1e-9) / ratio : fit;
            D.scale = scale;
            const fitted = scale !== 1;
            root.classList.toggle('fitted', fitted);
            root.classList.toggle('smooth', !whole);
            const desk = D.desk(), bar = document.getElementById('taskbar');
            desk.style.transform = bar.style.transform = fitted ? 'scale(' + scale + ')' : '';
            desk.style.width = bar.style.width = fitted ? root.clientWidth / scale + 'px' : '';
            desk.style.height = fitted ? root.clientHeight / scale + 'px' : '';
            for (const w of D.windows)
                if (w) D.place(w, parseInt(w.el.style.left, 10) || 0, parseInt(w.el.style.top, 10) || 0);
        },
        // Puts a window at (left, top), moved into the desktop where it would
        // stand partly outside it.
        place: function (w, left, top) {
            const D = PasseriveDesk, area = D.area(), size = D.outer(w);
            if (!w.maximised) {
                left = Math.max(0, Math.min(left, area.width - size.width));
                top = Math.max(0, Math.min(top, area.height - size.height));
            }
            w.el.style.left = left + 'px';
            w.el.style.top = top + 'px';
        },
        watch: function () {
            const D = PasseriveDesk;
            addEventListener('resize', D.fit);
            // A change of device pixel ratio (another screen, the browser's
            // zoom) changes what a whole device pixel is.
            const ratio = function () {
                matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
                    .addEventListener('change', function () { D.fit(); ratio(); }, {once: true});
            };
            ratio();
            document.addEventListener('pointerdown', function (e) { D.pointer = e.pointerType; }, true);
            document.addEventListener('contextmenu', function (e) {
                if (e.target.closest('#desktop, #taskbar')) e.preventDefault();
            });
        },
        text: function (ptr, len) {
            return new TextDecoder('windows-1252').decode(HEAPU8.subarray(ptr, ptr + len));
        },
        desk: function () {
            return document.getElementById('desktop');
        },
        // The desktop's own pixels (title bar and frame) are CSS; the client
        // area is the canvas, never scaled by anything but whole device pixels.
        button: function (id, cls, label) {
            const b = document.createElement('button');
            b.id = id;
            b.className = 'caption-button ' + cls;
            b.tabIndex = -1;
            b.setAttribute('aria-label', label);
            return b;
        },
        // A title bar drags its window, by mouse, finger or pen.
        startDrag: function (w, e) {
            if (e.button !== 0 || e.target.closest('.caption-button') || w.maximised) return;
            const D = PasseriveDesk, bar = e.currentTarget, id = e.pointerId;
            const dx = e.clientX / D.scale - w.el.offsetLeft, dy = e.clientY / D.scale - w.el.offsetTop;
            const move = function (m) {
                if (m.pointerId !== id) return;
                const left = Math.round(m.clientX / D.scale - dx), top = Math.round(m.clientY / D.scale - dy);
                if (D.scale !== 1) {
                    // On a fitted desktop the window stays whole within it.
                    D.place(w, left, top);
                } else {
                    // The title bar stays within the page: never left of it or above it.
                    w.el.style.left = Math.max(0, left) + 'px';
                    w.el.style.top = Math.max(0, top) + 'px';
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
        },
    },

    passerive_page_setup__deps: ['$PasseriveDesk'],
    passerive_page_setup: function (iconPtr, width, height) {
        if (width > 0 && height > 0) {
            const c = document.createElement('canvas');
            c.width = width;
            c.height = height;
            const pixels = new Uint8ClampedArray(HEAPU8.subarray(iconPtr, iconPtr + width * height * 4));
            c.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
            PasseriveDesk.iconUrl = c.toDataURL('image/png');
            let link = document.querySelector('link[rel="icon"]');
            if (!link) {
                link = document.createElement('link');
                link.rel = 'icon';
                document.head.appendChild(link);
            }
            link.href = PasseriveDesk.iconUrl;
        }
    },

    passerive_page_title__deps: ['$PasseriveDesk'],
    passerive_page_title: function (ptr, len) {
        document.title = PasseriveDesk.text(ptr, len);
    },

    passerive_page_window__deps: ['$PasseriveDesk'],
    passerive_page_window: function (index, namePtr, nameLen, capPtr, capLen, frame, title,
                                     width, height, minimise, maximise, close) {
        const D = PasseriveDesk;
        const name = D.text(namePtr, nameLen);
        const caption = D.text(capPtr, capLen);
        const el = document.createElement('div');
        el.className = 'window' + (title ? ' titled' : '');
        el.id = name + '-window';
        el.style.display = 'none';
        el.style.padding = frame + 'px';
        const w = {el: el, name: name, caption: caption, maximised: false, frame: frame, title: title,
                   fitWidth: width + 2 * frame, fitHeight: height + 2 * frame + title};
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
            if (minimise) bar.appendChild(D.button(name + '-minimise', 'minimise', 'Réduire'));
            if (maximise) bar.appendChild(D.button(name + '-maximise', 'maximise', 'Agrandir'));
            if (close) bar.appendChild(D.button(name + '-close', 'close', 'Fermer'));
            bar.addEventListener('pointerdown', function (e) { D.startDrag(w, e); });
            el.appendChild(bar);
            w.bar = bar;
        }
        const canvas = document.createElement('canvas');
        canvas.id = name;
        canvas.dataset.window = index;
        el.dataset.window = index;
        el.appendChild(canvas);
        w.canvas = canvas;
        w.context = null;
        D.windows[index] = w;
        D.desk().appendChild(el);
        // The task-bar button that brings back a minimised window.
        const task = document.createElement('button');
        task.id = name + '-restore';
        task.className = 'task-button';
        task.style.display = 'none';
        const taskIcon = document.createElement('img');
        taskIcon.alt = '';
        if (D.iconUrl) taskIcon.src = D.iconUrl;
        task.append(taskIcon, document.createTextNode(caption));
        document.getElementById('taskbar').appendChild(task);
        w.task = task;
        _passerive_page_resize(index, width, height);
        if (index === 0) {
            const loading = document.getElementById('loading');
            if (loading) loading.remove();
            D.watch();
            D.fit();
        }
    },

    passerive_page_resize__deps: ['$PasseriveDesk'],
    passerive_page_resize: function (index, width, height) {
        const w = PasseriveDesk.windows[index];
        w.canvas.width = width;
        w.canvas.height = height;
        w.canvas.style.width = width + 'px';
        w.canvas.style.height = height + 'px';
        w.context = w.canvas.getContext('2d', {alpha: false});
    },

    passerive_page_move__deps: ['$PasseriveDesk'],
    passerive_page_move: function (index, left, top) {
        PasseriveDesk.place(PasseriveDesk.windows[index], left, top);
    },

    passerive_page_left__deps: ['$PasseriveDesk'],
    passerive_page_left: function (index) {
        return parseInt(PasseriveDesk.windows[index].el.style.left, 10) || 0;
    },

    passerive_page_top__deps: ['$PasseriveDesk'],
    passerive_page_top: function (index) {
        return parseInt(PasseriveDesk.windows[index].el.style.top, 10) || 0;
    },

    passerive_page_page_width__deps: ['$PasseriveDesk'],
    passerive_page_page_width: function () {
        return PasseriveDesk.area().width;
    },

    passerive_page_page_height__deps: ['$PasseriveDesk'],
    passerive_page_page_height: function () {
        return PasseriveDesk.area().height;
    },

    passerive_page_set_maximised__deps: ['$PasseriveDesk'],
    passerive_page_set_maximised: function (index, on) {
        const w = PasseriveDesk.windows[index];
        w.maximised = !!on;
        w.el.classList.toggle('maximised', !!on);
    },

    passerive_page_show__deps: ['$PasseriveDesk'],
    passerive_page_show: function (index, shown) {
        const w = PasseriveDesk.windows[index];
        w.el.style.display = shown ? 'block' : 'none';
        if (shown) PasseriveDesk.place(w, parseInt(w.el.style.left, 10) || 0, parseInt(w.el.style.top, 10) || 0);
    },

    passerive_page_minimised__deps: ['$PasseriveDesk'],
    passerive_page_minimised: function (index, minimised) {
        const w = PasseriveDesk.windows[index];
        w.el.classList.toggle('minimised', !!minimised);
        w.task.style.display = minimised ? 'inline-flex' : 'none';
    },

    passerive_page_raise__deps: ['$PasseriveDesk'],
    passerive_page_raise: function (index) {
        PasseriveDesk.windows[index].el.style.zIndex = ++PasseriveDesk.topZ;
    },

    passerive_page_active__deps: ['$PasseriveDesk'],
    passerive_page_active: function (index, active) {
        PasseriveDesk.windows[index].el.classList.toggle('active', !!active);
    },

    // Copies a rectangle of R, G, B, A bytes onto the window's canvas.
    passerive_page_put__deps: ['$PasseriveDesk'],
    passerive_page_put: function (index, ptr, x, y, width, height) {
        const w = PasseriveDesk.windows[index];
        const bytes = new Uint8ClampedArray(HEAPU8.buffer, ptr, width * height * 4);
        w.context.putImageData(new ImageData(bytes, width, height), x, y);
        // The board's first paint, for the start-up figures.
        if (index === 0 && !PasseriveDesk.painted) {
            PasseriveDesk.painted = true;
            performance.mark('passerive-first-paint');
        }
    },

    passerive_page_cursor__deps: ['$PasseriveDesk'],
    passerive_page_cursor: function (index, hand) {
        PasseriveDesk.windows[index].canvas.style.cursor = hand ? 'pointer' : 'default';
    },

    // The window under a point of the viewport, as index * 2 + 1 over its
    // canvas and index * 2 over its frame; -1 over the bare page or while the
    // error box is open.
    passerive_page_hit__deps: ['$PasseriveDesk'],
    passerive_page_hit: function (x, y) {
        if (PasseriveDesk.modal) return -1;
        const el = document.elementFromPoint(x, y);
        const win = el && el.closest('.window');
        if (!win) return -1;
        return Number(win.dataset.window) * 2 + (el.tagName === 'CANVAS' ? 1 : 0);
    },

    // A point of the viewport in a window's client pixels.
    passerive_page_canvas_x__deps: ['$PasseriveDesk'],
    passerive_page_canvas_x: function (index, clientX) {
        const left = PasseriveDesk.windows[index].canvas.getBoundingClientRect().left, scale = PasseriveDesk.scale;
        return scale === 1 ? clientX - Math.round(left) : Math.floor((clientX - left) / scale);
    },

    passerive_page_canvas_y__deps: ['$PasseriveDesk'],
    passerive_page_canvas_y: function (index, clientY) {
        const top = PasseriveDesk.windows[index].canvas.getBoundingClientRect().top, scale = PasseriveDesk.scale;
        return scale === 1 ? clientY - Math.round(top) : Math.floor((clientY - top) / scale);
    },

    // How far apart, in viewport pixels, the two presses of a double-click
    // may be: a mouse's two pixels, or a finger's width for a finger or pen.
    passerive_page_double_click_slop__deps: ['$PasseriveDesk'],
    passerive_page_double_click_slop: function () {
        return PasseriveDesk.pointer === 'mouse' ? 2 : 12;
    },

    passerive_page_modal__deps: ['$PasseriveDesk'],
    passerive_page_modal: function () {
        return PasseriveDesk.modal ? 1 : 0;
    },

    // The error box: modal within the page, closed by its button, Enter,
    // space or Escape.
    passerive_page_error__deps: ['$PasseriveDesk'],
    passerive_page_error: function (titlePtr, titleLen, textPtr, textLen) {
        const D = PasseriveDesk;
        const shade = document.createElement('div');
        shade.className = 'modal-shade';
        const box = document.createElement('div');
        box.className = 'window titled active error-box';
        box.setAttribute('role', 'alertdialog');
        const bar = document.createElement('div');
        bar.className = 'title-bar';
        const title = document.createElement('span');
        title.className = 'title-text';
        title.textContent = D.text(titlePtr, titleLen);
        bar.appendChild(title);
        const body = document.createElement('div');
        body.className = 'error-body';
        const sign = document.createElement('span');
        sign.className = 'error-sign';
        sign.textContent = '\u2715';
        const message = document.createElement('p');
        message.textContent = D.text(textPtr, textLen);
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
        return 1;
    },

    // The main window was closed: the game is over, the page offers a new one.
    passerive_page_ended__deps: ['$PasseriveDesk'],
    passerive_page_ended: function () {
        for (const w of PasseriveDesk.windows) {
            if (!w) continue;
            w.el.remove();
            w.task.remove();
        }
        PasseriveDesk.windows = [];
        document.getElementById('ended').hidden = false;
    },
});
