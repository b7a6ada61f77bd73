// The game's worker. It has no console of the page's: what the game reports
// as an error goes to the page, which says it there.
Module.printErr = function (text) {
    postMessage({error: text});
};
Module.onAbort = function (what) {
    postMessage({error: 'passerive: ' + what});
};

// The wasm is fetched when the page asks (['fetch']), once its loading line
// is on the screen, and compiled while it downloads; a host that does not
// serve it as application/wasm still gets the game, compiled once it is here.
Module.instantiateWasm = function (imports, done) {
    const load = function () {
        return fetch(wasmBinaryFile, {credentials: 'same-origin'}).then(function (response) {
            if (!response.ok) throw new Error('the wasm could not be fetched (' + response.status + ')');
            return WebAssembly.instantiateStreaming(response.clone(), imports).catch(function () {
                return response.arrayBuffer().then(function (bytes) {
                    return WebAssembly.instantiate(bytes, imports);
                });
            });
        });
    };
    addEventListener('message', function asked(e) {
        if (e.data[0] !== 'fetch') return;
        removeEventListener('message', asked);
        load().then(function (result) {
            done(result.instance, result.module);
        }, function (reason) {
            postMessage({error: 'passerive: the game cannot load: ' + reason});
        });
    });
    return {};
};
