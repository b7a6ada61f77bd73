// What assistive technology is told. The canvases show nothing to a screen
// reader, so each window carries a layer of transparent elements over its
// canvas that neither show nor take the pointer, kept as the game describes the window after each step
// (WebWindow.cpp): a button for each element the player can click, named
// in French, a text for each label, a picture for what else the game
// names. The window is a region (the main one) or a dialog named by its
// title, and the active one is the current one. Activating a button is a
// click at its point, handed to the game as the mouse's are. The buttons
// are out of the browser's Tab order: the page moves the focus among them
// itself (page_focus.js), and otherwise the keys stay the game's. What the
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
    w.access.layer = layer;
}

function tellActive(w, active) {
    if (active) w.el.setAttribute('aria-current', 'true');
    else w.el.removeAttribute('aria-current');
}

// One item of the game's description: role, bounds, click point,
// announced, the game's focus, text.
function accessItem(fields) {
    const n = fields.slice(1, 9).map(Number);
    return {role: AccessRoles[fields[0]], left: n[0], top: n[1], width: n[2], height: n[3],
            x: n[4], y: n[5], announced: n[6] === 1, focused: n[7] === 1, text: fields.slice(9).join('\x1f')};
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
    if (!w) return;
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
    const said = new Set(before.filter(function (i) { return i.announced; })
        .map(function (i) { return i.text; }));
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
    toGame({op: 'press', window: w.index, onCanvas: 1, button: 0, clientX: x, clientY: y,
            x: item.x, y: item.y, timeMs: e.timeStamp, slop: doubleClickSlop()});
    toGame({op: 'release', window: w.index, button: 0, x: item.x, y: item.y});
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
