// The game's load and life, from the page: the board shown at once from the
// page's own start, the game's worker started and its wasm fetched once the
// page is on the screen, the game taking over its main window, and what the
// page says when the game cannot load or stops. The last lines start it all.

// The game is ready: the input made while it loaded goes to it, in order.
function ready() {
    if (!enter('running')) return;
    const waiting = D.pending;
    D.pending = [];
    for (const message of waiting) D.worker.postMessage(message);
}

// The page's files are kept for playing without the network. The service
// worker fetches them once the game is on the screen, so that on a slow
// network it never competes with the game's own download, and finds the
// game's files in the browser's cache.
function keepForOffline() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('sw.js');
}

// Every game starts from the same board, so the page shows it before the
// game has loaded: the game's first step, recorded when the page was built
// (PasseriveStart, by record_first_step), is run as the game's own commands
// are, making, placing, showing and activating the main window, whose
// canvas shows the pixels of the game's first paint as its background. The
// game takes the window over (gameWindow), and its first paint puts the
// same pixels into the canvas (put). The picture is in the page itself, so
// it shows with the page's first paint.
function showStart() {
    setIcon(PasseriveStart.icon);
    for (const c of PasseriveStart.commands) {
        if (c.op === 'window') windowFrom(c);
        else receive(c);
    }
    const w = D.windows[0];
    w.start = PasseriveStart.board;
    w.canvas.style.background = 'url("' + PasseriveStart.board + '") 0 0 / 100% 100% no-repeat';
    w.canvas.setAttribute('elementtiming', 'start-board');
    reveal(w);
}

// The worker starts at once, and fetches the game's wasm once the page is
// on the screen, so that a slow network shows the page at once rather than
// after the download. A hidden page paints nothing: it asks at once. Asked
// again, it fetches past any copy the browser kept.
function fetchGame(again) {
    D.worker.postMessage({op: 'fetch', again: again ? 1 : 0});
}

function fetchGameOncePainted(again) {
    if (document.visibilityState === 'hidden') fetchGame(again);
    else requestAnimationFrame(function () { setTimeout(function () { fetchGame(again); }, 0); });
}

// Starts the game's worker, at an address with the build's name, which the
// page's release puts there; `again` when the player asks to try again,
// whose worker script is asked for at an address of its own, past any copy
// the browser kept of one that failed.
function startGame(again) {
    const url = new URL('game.js?v={{{ BUILD }}}', location.href);
    if (again) url.searchParams.set('again', ++D.retries);
    const worker = D.worker = new Worker(url);
    worker.onmessage = function (e) {
        if (worker === D.worker) receive(e.data);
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

// The game's files could not be had (one missing or cut short, the
// network gone): the page says so over the board, and its button asks for
// the game's files again. Input made while the game loaded is dropped, the
// player being told.
function loadFailed(reason) {
    console.error('passerive: the game could not be loaded: ' + reason);
    if (!enter('failed')) return;
    D.pending = [];
    D.worker.terminate();
    document.getElementById('failed').hidden = false;
    document.getElementById('retry').focus();
}

function tryAgain() {
    document.getElementById('failed').hidden = true;
    enter('loading');
    startGame(true);
}

// The game stopped on its way (its program ended, or a step failed):
// before it was ready it could not load; once running, its windows go and
// the page offers a new game, as when the main window is closed.
function stopped(reason) {
    if (D.phase !== 'running') {
        loadFailed(reason);
        return;
    }
    console.error('passerive: the game stopped: ' + reason);
    D.worker.terminate();
    ended('Le jeu s’est arrêté.');
}

startGame(false);
showStart();
watchViewport();
listen();
startAccessibility();
startFocus();
document.getElementById('retry').addEventListener('click', tryAgain);
