// How the game's worker loads the game, and what it says when it cannot. It
// has no console of the page's: what the game reports as an error goes to
// the page, which says it there (`log`). That the game cannot load (`failed`)
// or has stopped (`stopped`: its program aborted) the page tells the player,
// with a way on. The worker's other messages are worker_messages.js.
Module.printErr = function (text) {
    postMessage({op: 'log', text: text});
};
Module.onAbort = function (what) {
    postMessage({op: 'stopped', reason: 'passerive: ' + what});
};

// The wasm is fetched when the page asks ({op: 'fetch', again}), once its
// page is on the screen, and compiled while it downloads; a host that does
// not serve it as application/wasm still gets the game, compiled once it is
// here. Asked again, after a load that failed, it is fetched past the
// browser's cache, which may keep a copy cut short. Its address carries the
// build's name, which the page's release puts there.
Module.instantiateWasm = function (imports, done) {
    const load = function (again) {
        const init = {credentials: 'same-origin', cache: again ? 'reload' : 'default'};
        return fetch('game.wasm?v={{{ BUILD }}}', init).then(function (response) {
            if (!response.ok) throw new Error('the wasm could not be fetched (' + response.status + ')');
            return WebAssembly.instantiateStreaming(response.clone(), imports).catch(function () {
                return response.arrayBuffer().then(function (bytes) {
                    return WebAssembly.instantiate(bytes, imports);
                });
            });
        });
    };
    // The page asks once; the worker's one switch (worker_messages.js) calls
    // Module.fetchGame.
    Module.fetchGame = function (again) {
        Module.fetchGame = function () {};
        load(again).then(function (result) {
            // The game starts here: what escapes its start would otherwise
            // end in a rejected promise, which the page never hears of.
            try {
                done(result.instance, result.module);
            } catch (error) {
                postMessage({op: 'stopped', reason: 'the game cannot start: ' + error});
            }
        }, function (reason) {
            postMessage({op: 'failed', reason: 'the game cannot load: ' + reason});
        });
    };
    return {};
};
