// The game's worker has no console of the page's: what the game reports as an
// error goes to the page, which says it there.
Module.printErr = function (text) {
    postMessage({error: text});
};
Module.onAbort = function (what) {
    postMessage({error: 'passerive: ' + what});
};
