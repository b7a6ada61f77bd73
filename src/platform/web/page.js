// The page's side of the web desktop: each window is a frame element holding
// an optional title bar of our own and a canvas named after the form, exactly
// the client size in CSS pixels. The C++ side decides everything; this only
// builds, moves, stacks and paints elements, drags windows by their title
// bars, and shows the error box and the end of the game.
mergeInto(LibraryManager.library, {
    $PasseriveDesk: {
        windows: [],
        topZ: 1,
        iconUrl: '',
        modal: false,
        painted: false,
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
        startDrag: function (w, e) {
            if (e.button !== 0 || e.target.closest('.caption-button') || w.maximised) return;
            const dx = e.clientX - w.el.offsetLeft, dy = e.clientY - w.el.offsetTop;
            const move = function (m) {
                // The title bar stays within the page: never left of it or above it.
                w.el.style.left = Math.max(0, m.clientX - dx) + 'px';
                w.el.style.top = Math.max(0, m.clientY - dy) + 'px';
            };
            const up = function () {
                document.removeEventListener('mousemove', move, true);
                document.removeEventListener('mouseup', up, true);
            };
            document.addEventListener('mousemove', move, true);
            document.addEventListener('mouseup', up, true);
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
        const w = {el: el, name: name, caption: caption, maximised: false};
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
            bar.addEventListener('mousedown', function (e) { D.startDrag(w, e); });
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
        const el = PasseriveDesk.windows[index].el;
        el.style.left = left + 'px';
        el.style.top = top + 'px';
    },

    passerive_page_left__deps: ['$PasseriveDesk'],
    passerive_page_left: function (index) {
        return parseInt(PasseriveDesk.windows[index].el.style.left, 10) || 0;
    },

    passerive_page_top__deps: ['$PasseriveDesk'],
    passerive_page_top: function (index) {
        return parseInt(PasseriveDesk.windows[index].el.style.top, 10) || 0;
    },

    passerive_page_page_width: function () {
        return document.documentElement.clientWidth;
    },

    passerive_page_page_height: function () {
        return document.documentElement.clientHeight;
    },

    passerive_page_set_maximised__deps: ['$PasseriveDesk'],
    passerive_page_set_maximised: function (index, on) {
        const w = PasseriveDesk.windows[index];
        w.maximised = !!on;
        w.el.classList.toggle('maximised', !!on);
    },

    passerive_page_show__deps: ['$PasseriveDesk'],
    passerive_page_show: function (index, shown) {
        PasseriveDesk.windows[index].el.style.display = shown ? 'block' : 'none';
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

    passerive_page_canvas_x__deps: ['$PasseriveDesk'],
    passerive_page_canvas_x: function (index, clientX) {
        return clientX - Math.round(PasseriveDesk.windows[index].canvas.getBoundingClientRect().left);
    },

    passerive_page_canvas_y__deps: ['$PasseriveDesk'],
    passerive_page_canvas_y: function (index, clientY) {
        return clientY - Math.round(PasseriveDesk.windows[index].canvas.getBoundingClientRect().top);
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
