// The page's state, declared in one place: the page's script is these files
// joined in one closure, in the order src/platform/web/CMakeLists.txt gives
// (page_state.js, page_windows.js, page_input.js, page_accessible.js,
// page_focus.js, page_commands.js, page_loading.js). The game runs in a worker of its own
// (worker_messages.js, worker_loading.js), so the page answers a finger or
// the mouse at once even while the game starts; this script owns the
// elements: each window is a frame element holding an optional title bar of
// our own and a canvas named after the form, exactly the client size in CSS
// pixels. Before the game is there, the page shows the game's first step as
// recorded when the page was built, and keeps the player's input for the
// game; where the game cannot load, or stops, it says so and offers a way on.

// Where the page is with the game: its files loading (input waits for it),
// running (input goes to it), failed to load (until the player tries again)
// or over (ended or stopped: the page offers a new one). Each phase names the
// phases it may go on to.
const LoadPhases = {loading: ['running', 'failed'], running: ['over'], failed: ['loading'], over: []};

const D = {
    phase: 'loading',
    // Input made while the game loads, waiting for it in order.
    pending: [],
    // How many times the player asked to try loading again.
    retries: 0,
    worker: null,
    // The windows by the game's index (null where the game has let one go),
    // and the z-index of the topmost.
    windows: [],
    topZ: 1,
    // The game's icon for the title bars and the task bar, a data: address.
    iconUrl: '',
    // The error box is open: the windows take no input.
    modal: false,
    // The game has painted its main window once.
    painted: false,
    // CSS pixels to the game pixel: 1 unless the main window does not fit.
    scale: 1,
    // The viewport in CSS pixels once known, and the desktop's size in game
    // pixels.
    viewport: null,
    area: {width: 0, height: 0},
    // The kind of pointer that pressed last ('mouse', 'touch', 'pen'), and
    // for a finger or pen where it last went down and up in the viewport
    // ({down: {x, y}, up: {x, y}}; null for the mouse).
    pointer: 'mouse',
    finger: null,
    // The window whose canvas took the last press, which gets the pointer
    // until every button is up again.
    capture: -1,
    // The shown windows resized and not painted since, which keep the page
    // from being drawn between slices until they are painted again (a window
    // the game shows appears only with its first paint, or at the end of the
    // step).
    unpainted: new Set(),
    // The game's commands not yet run, and whether a slice is to come.
    commands: [],
    slicing: false,
    // The live region that says what the game announces.
    spoken: null,
    // The control the keyboard's focus is on ({button, window, item}), or
    // null while it is on the game; the button the page's focus rests on
    // meanwhile; the ring drawn around the control; and the keys whose
    // press the focus took, whose release it takes too.
    focus: null,
    resting: null,
    ring: null,
    keysTaken: new Set(),
};

// Goes on to phase `next`, where the phase now leads there.
function enter(next) {
    if (!LoadPhases[D.phase].includes(next)) return false;
    D.phase = next;
    return true;
}

// A window of the page, as its `window` command makes it (the command kept
// whole, so that the game making the same window again can be told).
function windowRecord(c) {
    return {
        index: c.window, name: c.name, caption: c.caption, frame: c.frame, title: c.title,
        made: c,
        // The frame's size at creation, which the desktop is fitted to.
        fitWidth: c.width + 2 * c.frame, fitHeight: c.height + 2 * c.frame + c.title,
        maximised: false,
        // Shown by the game and not yet painted: it appears with its paint.
        showing: false,
        // The frame, its title bar (null without), canvas and task-bar button.
        el: null, bar: null, canvas: null, task: null,
        // The canvas's 2D context once painted, and the start's picture
        // until the game's first paint replaces it.
        context: null, start: null,
        // The accessible layer and the items it last showed.
        access: {layer: null, items: null},
    };
}

function desk() {
    return document.getElementById('desktop');
}
