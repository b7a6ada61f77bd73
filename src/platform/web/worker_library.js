// The page as the game sees it from its worker. The game runs in a dedicated
// worker, so that starting it (compiling the wasm, reading the pictures,
// composing the windows) never holds up the page; the page's own script
// (page_script.js) owns every element. What the game asks of the page goes there
// as commands, one message for all the commands of a step, in order; what it
// asks back (where a window stands, how large the desktop is) is answered from
// what the page last reported. Input comes the other way, already resolved by
// the page to a window and a point of its canvas.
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
            postMessage({commands: P.commands}, P.transfers);
            P.commands = [];
            P.transfers = [];
        },
        text: function (ptr, len) {
            return new TextDecoder('windows-1252').decode(HEAPU8.subarray(ptr, ptr + len));
        },
        // The page's reports and input. Input arrives only once the page has
        // the main window, which the desktop made first.
        listen: function () {
            const P = PasserivePage;
            self.onmessage = function (e) {
                const m = e.data;
                switch (m[0]) {
                case 'area':
                    P.area = {width: m[1], height: m[2]};
                    break;
                case 'placed':
                    P.left[m[1]] = m[2];
                    P.top[m[1]] = m[3];
                    break;
                case 'press':
                    _passerive_input_press(m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9]);
                    break;
                case 'move':
                    _passerive_input_move(m[1], m[2], m[3]);
                    break;
                case 'release':
                    _passerive_input_release(m[1], m[2], m[3], m[4]);
                    break;
                case 'wheel':
                    _passerive_input_wheel(m[1], m[2]);
                    break;
                case 'key':
                    _passerive_input_key(m[1], m[2], m[3], m[4], m[5]);
                    break;
                case 'focus':
                    _passerive_input_focus(m[1]);
                    break;
                case 'title-button':
                    _passerive_input_title_button(m[1], m[2]);
                    break;
                }
            };
        },
    },
    $PasserivePage__postset: 'PasserivePage.listen();',

    passerive_page_title__deps: ['$PasserivePage'],
    passerive_page_title: function (ptr, len) {
        PasserivePage.send(['title', PasserivePage.text(ptr, len)]);
    },

    passerive_page_window__deps: ['$PasserivePage'],
    passerive_page_window: function (index, namePtr, nameLen, capPtr, capLen, frame, title,
                                     width, height, minimise, maximise, close) {
        const P = PasserivePage;
        P.left[index] = P.top[index] = 0;
        P.send(['window', index, P.text(namePtr, nameLen), P.text(capPtr, capLen), frame, title,
                width, height, minimise, maximise, close]);
    },

    passerive_page_resize__deps: ['$PasserivePage'],
    passerive_page_resize: function (index, width, height) {
        PasserivePage.send(['resize', index, width, height]);
    },

    // The page may keep the window within a small screen and says where it
    // put it; until then the window stands where it was asked to.
    passerive_page_move__deps: ['$PasserivePage'],
    passerive_page_move: function (index, left, top) {
        PasserivePage.left[index] = left;
        PasserivePage.top[index] = top;
        PasserivePage.send(['move', index, left, top]);
    },

    passerive_page_left__deps: ['$PasserivePage'],
    passerive_page_left: function (index) {
        return PasserivePage.left[index] | 0;
    },

    passerive_page_top__deps: ['$PasserivePage'],
    passerive_page_top: function (index) {
        return PasserivePage.top[index] | 0;
    },

    passerive_page_page_width__deps: ['$PasserivePage'],
    passerive_page_page_width: function () {
        return PasserivePage.area.width;
    },

    passerive_page_page_height__deps: ['$PasserivePage'],
    passerive_page_page_height: function () {
        return PasserivePage.area.height;
    },

    passerive_page_set_maximised__deps: ['$PasserivePage'],
    passerive_page_set_maximised: function (index, on) {
        PasserivePage.send(['maximised', index, on]);
    },

    passerive_page_show__deps: ['$PasserivePage'],
    passerive_page_show: function (index, shown) {
        PasserivePage.send(['show', index, shown]);
    },

    passerive_page_minimised__deps: ['$PasserivePage'],
    passerive_page_minimised: function (index, minimised) {
        PasserivePage.send(['minimised', index, minimised]);
    },

    passerive_page_raise__deps: ['$PasserivePage'],
    passerive_page_raise: function (index) {
        PasserivePage.send(['raise', index]);
    },

    passerive_page_active__deps: ['$PasserivePage'],
    passerive_page_active: function (index, active) {
        PasserivePage.send(['active', index, active]);
    },

    // A rectangle of R, G, B, A bytes for the window's canvas, copied out of
    // the game's memory and handed over whole.
    passerive_page_put__deps: ['$PasserivePage'],
    passerive_page_put: function (index, ptr, x, y, width, height) {
        const bytes = HEAPU8.slice(ptr, ptr + width * height * 4).buffer;
        PasserivePage.send(['put', index, x, y, width, height, bytes], bytes);
    },

    passerive_page_cursor__deps: ['$PasserivePage'],
    passerive_page_cursor: function (index, hand) {
        PasserivePage.send(['cursor', index, hand]);
    },

    passerive_page_accessible__deps: ['$PasserivePage'],
    passerive_page_accessible: function (index, ptr, len) {
        PasserivePage.send(['accessible', index, PasserivePage.text(ptr, len)]);
    },

    passerive_page_error__deps: ['$PasserivePage'],
    passerive_page_error: function (titlePtr, titleLen, textPtr, textLen) {
        const P = PasserivePage;
        P.send(['error', P.text(titlePtr, titleLen), P.text(textPtr, textLen)]);
        return 1;
    },

    passerive_page_send__deps: ['$PasserivePage'],
    passerive_page_send: function () {
        PasserivePage.flush();
    },

    passerive_page_ended__deps: ['$PasserivePage'],
    passerive_page_ended: function () {
        PasserivePage.send(['ended']);
    },
});
