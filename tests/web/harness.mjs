// What the page's tests share: the tally of their checks, waiting for a
// condition, the native game's render the page is held to, a canvas's
// pixels and waiting for them, a suite's command line, the page's windows
// opened, clicked, tapped and placed, and the run of a suite's parts in each
// engine named.
//
//   const suite = suiteFrom('board', process.argv.slice(2));   // exits on a wrong line
//   await runInEngines(parts, suite);                          // prints, exits
import {enginesFrom, launch, startServer} from './browsers.mjs';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';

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

// --- The page's windows ------------------------------------------------------------

export async function canvasBox(page, id) {
    return page.evaluate(name => {
        const r = document.getElementById(name).getBoundingClientRect();
        return {x: r.left, y: r.top};
    }, id);
}

// Clicks client point (x, y) of a window's canvas. Clicks at one spot come
// more than the double-click time apart, so that no press pairs up.
let lastClick = {at: '', time: 0};
export async function clickAt(page, id, x, y) {
    const spot = `${id} ${x} ${y}`;
    const since = Date.now() - lastClick.time;
    if (lastClick.at === spot && since < 600) await sleep(600 - since);
    const box = await canvasBox(page, id);
    await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
    lastClick = {at: spot, time: Date.now()};
}

// Clicks the named elements of the main window, at their centres.
export async function clickElements(page, native, names) {
    for (const [x, y] of native.centres(names)) await clickAt(page, 'Form1', x, y);
}

// Taps client point (x, y) of a window's canvas, wherever the desktop's
// scale puts it; clicks it where the engine's driver has no touch. Taps near
// the last one wait out the double-click time.
let lastTap = {x: -1e9, y: -1e9, time: 0};
export async function tapAt(page, id, x, y) {
    const box = await page.evaluate(name => {
        const c = document.getElementById(name), r = c.getBoundingClientRect();
        return {x: r.left, y: r.top, scale: r.width / c.width};
    }, id);
    const at = {x: box.x + (x + 0.5) * box.scale, y: box.y + (y + 0.5) * box.scale};
    const since = Date.now() - lastTap.time;
    if (Math.hypot(at.x - lastTap.x, at.y - lastTap.y) < 40 && since < 600) await sleep(600 - since);
    if (page.touchscreen) await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
    lastTap = {...at, time: Date.now()};
}

export async function tapElements(page, native, names) {
    for (const [x, y] of native.centres(names)) await tapAt(page, 'Form1', x, y);
}

export async function windowShown(page, name) {
    return page.evaluate(n => {
        const el = document.getElementById(n + '-window');
        return !!el && getComputedStyle(el).display !== 'none';
    }, name);
}

export async function outerPosition(page, name) {
    return page.evaluate(n => {
        const el = document.getElementById(n + '-window');
        return [el.offsetLeft, el.offsetTop];
    }, name);
}

// Waits for the game's main window on a page just loaded: an engine started
// a moment ago on the busy machine may take several seconds. The page shows
// the start board in that window before the game is there; the game has
// taken it over once its first paint is marked and it has made its other
// windows, in the same start.
export function mainWindowShown(page) {
    return waitFor(() => page.evaluate(() => performance.getEntriesByName('passerive-first-paint').length > 0 &&
                                             !!document.getElementById('Form3-window')), 15000);
}

// Checks that the main window shows on a page just loaded, or says what the
// page shows instead.
export async function mainWindowOpens(page, at) {
    const shown = await mainWindowShown(page);
    const state = shown ? '' : await page.evaluate(() => `"${document.body.innerText.slice(0, 200)}", ` +
                                                         `${document.readyState}, ` +
                                                         `${navigator.serviceWorker.controller ? '' : 'not '}` +
                                                         `served by the service worker`);
    check(`the main window shows ${at}`, shown, `${state}; ${(await page.scriptErrors()).join('; ')}`);
}

// A desktop's page at a device pixel ratio, its main window shown.
export async function openPage(browser, url, ratio) {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 1024, deviceScaleFactor: ratio});
    await page.goto(url);
    await mainWindowOpens(page, `(ratio ${ratio})`);
    return page;
}

// A phone's and a tablet's screens, and the viewport of each, by touch.
export const devices = [
    {name: 'phone, portrait', width: 412, height: 915, ratio: 2.625},
    {name: 'phone, landscape', width: 915, height: 412, ratio: 2.625},
    {name: 'tablet', width: 768, height: 1024, ratio: 2},
];

export function touchViewport(device) {
    return {width: device.width, height: device.height, deviceScaleFactor: device.ratio,
            isMobile: true, hasTouch: true};
}

// --- The suite --------------------------------------------------------------------

// A suite's command line: the page's folder, the test renderer (the release
// build's render_board, with the winning clicks written beside it), then the
// arguments named in `more`, then the engines to play (all three unless
// named). A line that lacks one, or a renderer not built, ends the process
// with the usage.
export function suiteFrom(name, args, more = []) {
    const [pageDir, renderBoard, ...rest] = args;
    const extra = rest.slice(0, more.length), engineNames = rest.slice(more.length);
    if (!pageDir || !renderBoard || extra.length < more.length) {
        console.error(`usage: node ${name}_test.mjs PAGE_DIR RENDER_BOARD ${more.map(m => m + ' ').join('')}` +
                      '[chromium|firefox|webkit...]');
        process.exit(2);
    }
    if (!existsSync(renderBoard)) {
        console.error(`${name}: ${renderBoard} is missing; build it first ` +
                      '(cmake --preset release && cmake --build --preset release --target render_board)');
        process.exit(2);
    }
    const work = mkdtempSync(join(tmpdir(), `passerive-${name}-`));
    const win = readFileSync(join(dirname(renderBoard), 'winning-clicks.txt'), 'latin1').split('\n')
        .filter(element => element);
    return {pageDir, extra, engineNames, work, native: nativeRender(renderBoard, work), win};
}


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
