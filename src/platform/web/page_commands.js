// What the game's worker sends the page, in one switch: a step's commands,
// which the page runs in slices, and the worker's own messages (its error
// output, a game that cannot load or has stopped). Each message is
// {op, ...fields}, as PageProtocol.h declares it.

function receive(m) {
    const w = D.windows[m.window];
    switch (m.op) {
    case 'commands': runCommands(m.commands); break;
    case 'log': console.error(m.text); break;
    case 'failed': loadFailed(m.reason); break;
    case 'stopped': stopped(m.reason); break;
    case 'title': document.title = m.text; break;
    case 'window': gameWindow(m); break;
    case 'resize': resize(m.window, m.width, m.height); break;
    case 'place': place(w, m.left, m.top); break;
    case 'maximised': setMaximised(w, m.maximised); break;
    case 'show': show(m.window, m.shown); break;
    case 'minimised': setMinimised(w, m.minimised); break;
    case 'raise': raise(w); break;
    case 'active': w.el.classList.toggle('active', !!m.active); tellActive(w, !!m.active); break;
    case 'put': put(m.window, m.x, m.y, m.width, m.height, m.pixels); break;
    case 'pointer-shape': w.canvas.style.cursor = m.hand ? 'pointer' : 'default'; break;
    case 'accessible': describe(m.window, m.text); break;
    case 'error': errorBox(m.title, m.text); break;
    case 'ended': ended(); break;
    }
}

// The game makes a window. Its main window is on the screen already, as
// the page's start showed it (showStart): the game takes that one over,
// made as the game makes it, and from then on has the input.
function gameWindow(c) {
    const w = D.windows[c.window];
    if (!w || !sameWindow(w.made, c)) {
        if (w) removeWindow(w);
        windowFrom(c);
    }
    if (c.window === 0) ready();
}

// Pixels for a window's canvas. The game's first paint covers the whole
// main window (record_first_step makes sure of it); were it to leave some
// of the start's picture, the canvas would take the picture's pixels first,
// in the same task, so that the swap changed nothing on the screen but what
// the game paints. Only then is the picture decoded on the page's thread (a
// data: picture is there as soon as it is asked for).
function put(index, x, y, width, height, pixels) {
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
    w.context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), x, y);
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
    const ok = document.createElement('button');
    ok.className = 'push-button';
    ok.textContent = 'OK';
    box.append(errorTitle(titleText), errorBody(text), ok);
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

function errorTitle(titleText) {
    const bar = document.createElement('div');
    bar.className = 'title-bar';
    const title = document.createElement('span');
    title.className = 'title-text';
    title.textContent = titleText;
    bar.appendChild(title);
    return bar;
}

function errorBody(text) {
    const body = document.createElement('div');
    body.className = 'error-body';
    const sign = document.createElement('span');
    sign.className = 'error-sign';
    sign.textContent = '\u2715';
    const message = document.createElement('p');
    message.textContent = text;
    body.append(sign, message);
    return body;
}

// The main window was closed, or the game stopped (`text` says so): the
// game is over, the page offers a new one.
function ended(text) {
    if (!enter('over')) return;
    D.capture = -1;
    for (const w of D.windows)
        if (w) removeWindow(w);
    D.windows = [];
    D.unpainted.clear();
    D.commands.length = 0;
    if (text) document.getElementById('ended-text').textContent = text;
    document.getElementById('ended').hidden = false;
}

// The game's commands are run in slices of a few milliseconds, so that a
// large step (the start, with every window made and painted) never holds
// the page for long. Between slices the page may be drawn: a window the
// game shows stays hidden until it is painted, and no slice ends while a
// shown window is resized and not painted again, which would show its
// canvas black for a frame.
const SliceMs = 6;
const nextSlice = new MessageChannel();
nextSlice.port1.onmessage = runSlice;

function runCommands(commands) {
    D.commands.push(...commands);
    if (!D.slicing) runSlice();
}

function runSlice() {
    D.slicing = false;
    const start = performance.now();
    while (D.commands.length) {
        receive(D.commands.shift());
        if (D.commands.length && D.unpainted.size === 0 && performance.now() - start > SliceMs) {
            D.slicing = true;
            nextSlice.port2.postMessage(0);
            return;
        }
    }
    // A window shown with nothing to paint appears all the same.
    for (const w of D.windows)
        if (w && w.showing) reveal(w);
    followFocus();
}
