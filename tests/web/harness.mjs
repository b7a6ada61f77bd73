// What the page's tests share: the tally of their checks, waiting for a
// condition, the native game's render the page is held to, a canvas's
// pixels and waiting for them, and the run of a suite's parts in each engine named.
//
//   const native = nativeRender(RENDER_BOARD, work);
//   await runInEngines(parts, {pageDir, engineNames, work});  // prints, exits
import {enginesFrom, launch, startServer} from './browsers.mjs';
import {execFileSync} from 'node:child_process';
import {readFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';

// --- The tally ------------------------------------------------------------------

// The engine being played names each check's line, where there is one.
const tally = {engine: '', passed: 0, failed: 0, skipped: 0};

function line(word, name) {
    return `${word} ${tally.engine ? tally.engine + ': ' : ''}${name}`;
}

export function check(name, ok, detail = '') {
    if (ok) {
        tally.passed++;
        console.log(line('ok  ', name));
    } else {
        tally.failed++;
        console.log(line('FAIL', name) + (detail ? ': ' + detail : ''));
    }
}

export function skip(name, reason) {
    tally.skipped++;
    console.log(line('skip', name) + ': ' + reason);
}

// Prints the tally and ends the process, failing if any check failed.
export function finish() {
    console.log(`${tally.passed} passed, ${tally.failed} failed, ${tally.skipped} skipped`);
    process.exit(tally.failed === 0 ? 0 : 1);
}

export const sleep = ms => new Promise(r => setTimeout(r, ms));

export async function waitFor(condition, timeoutMs = 5000) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
        if (await condition()) return true;
        await sleep(50);
    }
    return false;
}

// --- The native reference -------------------------------------------------------

function readPpm(path) {
    const data = readFileSync(path);
    const header = data.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
    return {width: Number(header[1]), height: Number(header[2]), rgb: data.subarray(header[0].length)};
}

// The native game's in-memory render (tests/render_board): the main window's
// board after clicks on the named elements, the solution's composed frame,
// and the elements' centres in client pixels.
export function nativeRender(renderBoard, work) {
    let renders = 0;
    const picture = (command, ...args) => {
        const out = join(work, `${command}${renders++}.ppm`);
        execFileSync(renderBoard, [command, out, ...args]);
        return readPpm(out);
    };
    return {
        boardAfter: clicks => picture('picture', ...clicks),
        solutionFrame: frame => picture('solution', String(frame)),
        centres: names => {
            if (!names.length) return [];
            const text = execFileSync(renderBoard, ['centre', ...names], {encoding: 'latin1'});
            return text.trim().split('\n').map(l => l.split(' ').map(Number));
        },
    };
}

// How many pixels (RGBA) differ from the reference (RGB); every one where
// there are none or their size differs.
export function difference(pixels, reference) {
    if (!pixels || pixels.width !== reference.width || pixels.height !== reference.height) return Infinity;
    let differ = 0;
    for (let i = 0, j = 0; j < reference.rgb.length; i += 4, j += 3)
        if (pixels.data[i] !== reference.rgb[j] || pixels.data[i + 1] !== reference.rgb[j + 1] ||
            pixels.data[i + 2] !== reference.rgb[j + 2])
            differ++;
    return differ;
}

// The canvas's pixels as R, G, B, A bytes, or null while it is not shown.
export async function canvasPixels(page, id) {
    const got = await page.evaluate(name => {
        const c = document.getElementById(name);
        if (!c || c.offsetParent === null) return null;
        const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return {width: c.width, height: c.height, data: btoa(text)};
    }, id);
    return got && {...got, data: Buffer.from(got.data, 'base64')};
}

// Waits until the canvas equals the reference; returns the pixels that differ.
export async function settlesTo(page, id, reference, timeoutMs = 5000) {
    let diff = Infinity;
    await waitFor(async () => (diff = difference(await canvasPixels(page, id), reference)) === 0, timeoutMs);
    return diff;
}

// The page's uncaught errors and console errors since it loaded: none.
export async function noScriptErrors(page, at) {
    const errors = await page.scriptErrors();
    check(`no script errors ${at}`, errors.length === 0, errors.join('; '));
}

// --- The suite --------------------------------------------------------------------

// Serves the page's folder and runs each part of a suite ([name, (browser,
// url) => ...]) in each engine named (all three unless named), one engine
// after the other; a part that throws fails, and the next part runs. Then
// prints the tally and ends the process.
export async function runInEngines(parts, {pageDir, engineNames, work}) {
    const server = await startServer(pageDir);
    try {
        for (tally.engine of enginesFrom(engineNames)) {
            const started = Date.now();
            let browser;
            try {
                browser = await launch(tally.engine, {work});
                for (const [name, run] of parts) {
                    try {
                        await run(browser, server.url);
                    } catch (e) {
                        check(`${name} ran to the end`, false, e.stack || String(e));
                    }
                }
            } catch (e) {
                check('the browser started', false, e.stack || String(e));
            } finally {
                if (browser) await browser.close();
            }
            console.log(`     ${tally.engine} took ${Math.round((Date.now() - started) / 1000)} s`);
        }
    } finally {
        process.kill(server.pid);
        rmSync(work, {recursive: true, force: true});
    }
    finish();
}
