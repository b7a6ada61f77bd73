// The page as the game sees it from its worker: every message the worker
// sends and reads (PageProtocol.h declares them; the build checks this file
// against it). The game runs in a dedicated worker, so that starting it
// (compiling the wasm, reading the pictures, composing the windows) never
// holds up the page; the page's own script owns every element. What the game
// asks of the page goes there as commands, one message for all the commands
// of a step, in order; what it asks back (where a window stands, how large
// the desktop is) is answered from what the page last reported. Input comes
// the other way, already resolved by the page to a window and a point of its
// canvas. How the worker loads the game's wasm is worker_loading.js.
mergeInto(LibraryManager.library, {
    $PasserivePage: {
        // The step's commands, and the pixels they hand over.
        commands: [],
        transfers: [],
        // Where the page last put each window, and the desktop's size, both
        // in game pixels.
        left: [],
        top: [],
        area: {width: 0, height: 0},
        send: function (command, transfer) {
            const P = PasserivePage;
            if (P.commands.length === 0) queueMicrotask(P.flush);
            P.commands.push(command);
            if (transfer) P.transfers.push(transfer);
        },
        flush: function () {
            const P = PasserivePage;
            if (P.commands.length === 0) return;
            postMessage({op: 'commands', commands: P.commands}, P.transfers);
            P.commands = [];
            P.transfers = [];
        },
        text: function (ptr, len) {
            return new TextDecoder('windows-1252').decode(HEAPU8.subarray(ptr, ptr + len));
        },
        // The page's reports and input, in one switch. Input arrives only
        // once the page has the main window, which the desktop made first.
        receive: function (m) {
            const P = PasserivePage;
            switch (m.op) {
            case 'fetch': Module.fetchGame(m.again); break;
            case 'area': P.area = {width: m.width, height: m.height}; break;
            case 'placed':
                P.left[m.window] = m.left;
                P.top[m.window] = m.top;
                break;
            case 'press':
                _passerive_input_press(m.window, m.onCanvas, m.button, m.clientX, m.clientY,
                                       m.x, m.y, m.timeMs, m.slop);
                break;
            case 'move': _passerive_input_move(m.window, m.x, m.y); break;
            case 'release': _passerive_input_release(m.window, m.button, m.x, m.y); break;
            case 'wheel': _passerive_input_wheel(m.window, m.notches); break;
            case 'key': _passerive_input_key(m.down, m.key, m.shift, m.alt, m.ctrl); break;
            case 'focus': _passerive_input_focus(m.focused); break;
            case 'title-button': _passerive_input_title_button(m.window, m.action); break;
            }
        },
    },
    $PasserivePage__postset: 'self.onmessage = function (e) { PasserivePage.receive(e.data); };',

    passerive_page_title__deps: ['$PasserivePage'],
    passerive_page_title: function (ptr, len) {
        PasserivePage.send({op: 'title', text: PasserivePage.text(ptr, len)});
    },

    passerive_page_window__deps: ['$PasserivePage'],
    passerive_page_window: function (index, namePtr, nameLen, capPtr, capLen, frame, title,
                                     width, height, minimise, maximise, close) {
        const P = PasserivePage;
        P.left[index] = P.top[index] = 0;
        P.send({op: 'window', window: index, name: P.text(namePtr, nameLen),
                caption: P.text(capPtr, capLen), frame: frame, title: title, width: width,
                height: height, minimise: minimise, maximise: maximise, close: close});
    },

    passerive_page_resize__deps: ['$PasserivePage'],
    passerive_page_resize: function (index, width, height) {
        PasserivePage.send({op: 'resize', window: index, width: width, height: height});
    },

    // The page may keep the window within a small screen and says where it
    // put it; until then the window stands where it was asked to.
    passerive_page_place__deps: ['$PasserivePage'],
    passerive_page_place: function (index, left, top) {
        PasserivePage.left[index] = left;
        PasserivePage.top[index] = top;
        PasserivePage.send({op: 'place', window: index, left: left, top: top});
    },

    passerive_page_left__deps: ['$PasserivePage'],
    passerive_page_left: function (index) {
        return PasserivePage.left[index] | 0;
    },

    passerive_page_top__deps: ['$PasserivePage'],
    passerive_page_top: function (index) {
        return PasserivePage.top[index] | 0;
    },

    passerive_page_area_width__deps: ['$PasserivePage'],
    passerive_page_area_width: function () {
        return PasserivePage.area.width;
    },

    passerive_page_area_height__deps: ['$PasserivePage'],
    passerive_page_area_height: function () {
        return PasserivePage.area.height;
    },

    passerive_page_set_maximised__deps: ['$PasserivePage'],
    passerive_page_set_maximised: function (index, on) {
        PasserivePage.send({op: 'maximised', window: index, maximised: on});
    },

    passerive_page_show__deps: ['$PasserivePage'],
    passerive_page_show: function (index, shown) {
        PasserivePage.send({op: 'show', window: index, shown: shown});
    },

    passerive_page_minimised__deps: ['$PasserivePage'],
    passerive_page_minimised: function (index, minimised) {
        PasserivePage.send({op: 'minimised', window: index, minimised: minimised});
    },

    passerive_page_raise__deps: ['$PasserivePage'],
    passerive_page_raise: function (index) {
        PasserivePage.send({op: 'raise', window: index});
    },

    passerive_page_active__deps: ['$PasserivePage'],
    passerive_page_active: function (index, active) {
        PasserivePage.send({op: 'active', window: index, active: active});
    },

    // A rectangle of R, G, B, A bytes for the window's canvas, copied out of
    // the game's memory and handed over whole.
    passerive_page_put__deps: ['$PasserivePage'],
    passerive_page_put: function (index, ptr, x, y, width, height) {
        const pixels = HEAPU8.slice(ptr, ptr + width * height * 4).buffer;
        PasserivePage.send({op: 'put', window: index, pixels: pixels, x: x, y: y, width: width,
                            height: height}, pixels);
    },

    passerive_page_pointer_shape__deps: ['$PasserivePage'],
    passerive_page_pointer_shape: function (index, hand) {
        PasserivePage.send({op: 'pointer-shape', window: index, hand: hand});
    },

    passerive_page_accessible__deps: ['$PasserivePage'],
    passerive_page_accessible: function (index, ptr, len) {
        PasserivePage.send({op: 'accessible', window: index, text: PasserivePage.text(ptr, len)});
    },

    passerive_page_error__deps: ['$PasserivePage'],
    passerive_page_error: function (titlePtr, titleLen, textPtr, textLen) {
        const P = PasserivePage;
        P.send({op: 'error', title: P.text(titlePtr, titleLen), text: P.text(textPtr, textLen)});
        return 1;
    },

    passerive_page_send__deps: ['$PasserivePage'],
    passerive_page_send: function () {
        PasserivePage.flush();
    },

    passerive_page_ended__deps: ['$PasserivePage'],
    passerive_page_ended: function () {
        PasserivePage.send({op: 'ended'});
    },
});
