// Plays the page while the game loads, and when it cannot, in Debian's
// Chromium, Firefox ESR and WebKitGTK, one engine after the other. The start
// board shows before the game is there, equal to the native render, and the
// game's own first paint changes no pixel of the screen, at device pixel
// ratios 1 and 2 and on a fitted phone; clicks and taps made meanwhile reach
// the game in order once it is ready. Each way the load can fail (a file
// missing or cut in half, the network dropping in the middle of the wasm, a
// first visit offline) is said in the page with a button that loads the game
// again; a game that stops offers a new one. The mouse's other buttons do
// nothing, and taps on the board beside the fitted title bar's close box are
// the board's. What an engine's driver cannot do is skipped there, with the
// reason printed.
//
//   node loading_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]
import {canvasPixels, check, difference, nativeRender, noScriptErrors, runInEngines, settlesTo, skip, sleep,
        waitFor} from './harness.mjs';
import {startServer} from './browsers.mjs';
import {appendFileSync, cpSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {extname, join} from 'node:path';

const [pageDir, renderBoard, ...engineNames] = process.argv.slice(2);
if (!pageDir || !renderBoard) {
    console.error('usage: node loading_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]');
    process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), 'passerive-loading-'));
const {boardAfter: renderBoardAfter, centres} = nativeRender(renderBoard, work);
const start = renderBoardAfter([]);

// --- Hosts: the page's own server, and one whose network drops -------------

// The page's folder served as a static host serves it, stopped by stop().
async function serveStatic(dir) {
    const server = await startServer(dir);
    return {url: server.url, stop: () => process.kill(server.pid)};
}

// Serves `dir` plainly, as a slow or failing network would: the file whose
// name ends with `holding` waits until host.release(), and while
// `host.dropping` only the first half of the wasm is sent, announced whole,
// before the connection is cut.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
function startHost(dir, {holding = '', dropping = false} = {}) {
    let release;
    const released = new Promise(r => { release = r; });
    const host = {holding, dropping, release: () => { host.holding = ''; release(); }};
    const server = createServer(async (request, response) => {
        const path = new URL(request.url, 'http://host').pathname.replace(/^\/$/, '/index.html');
        let data;
        try {
            data = readFileSync(join(dir, path));
        } catch {
            response.writeHead(404).end();
            return;
        }
        if (host.holding && path.endsWith(host.holding)) await released;
        response.writeHead(200, {'Content-Type': types[extname(path)] || 'application/octet-stream',
                                 'Content-Length': data.length, 'Cache-Control': 'no-cache'});
        if (host.dropping && path.endsWith('.wasm')) {
            response.write(data.subarray(0, data.length >> 1), () => response.socket.destroy());
            return;
        }
        response.end(data);
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => {
        resolve(Object.assign(host, {url: `http://127.0.0.1:${server.address().port}/`,
                                     stop: () => { release(); server.closeAllConnections(); server.close(); }}));
    }));
}

// --- The page ---------------------------------------------------------------

const desktop = {name: 'ratio 1', width: 1280, height: 1024, deviceScaleFactor: 1};
const desktop2 = {name: 'ratio 2', width: 1280, height: 1024, deviceScaleFactor: 2};
const phone = {name: 'phone', width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true,
               hasTouch: true};

// A page at `device` on a first visit (no cache, no service worker).
async function openPage(browser, url, device) {
    const page = await browser.newPage({fresh: true});
    await page.setViewport(device);
    await page.goto(url);
    await frames(page);
    return page;
}

// From now on, the messages the page posts to the game's worker are kept in
// window.sent.
async function watchSent(page) {
    await page.evaluate(() => {
        const post = Worker.prototype.postMessage;
        window.sent = [];
        Worker.prototype.postMessage = function (message, transfer) {
            window.sent.push(message);
            return post.call(this, message, transfer);
        };
    });
}

async function frames(page) {
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The game has taken its main window over: its first paint is marked.
async function gameShown(page) {
    return page.evaluate(() => performance.getEntriesByName('passerive-first-paint').length > 0);
}

// The start board's picture in the page, decoded as the browser decodes it.
async function startPicture(page) {
    const got = await page.evaluate(async () => {
        const image = new Image();
        image.src = PasseriveStart.board;
        await image.decode();
        const c = new OffscreenCanvas(image.width, image.height), g = c.getContext('2d');
        g.drawImage(image, 0, 0);
        const bytes = g.getImageData(0, 0, c.width, c.height).data;
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return {width: c.width, height: c.height, data: btoa(text)};
    });
    return {...got, data: Buffer.from(got.data, 'base64')};
}

// The whole viewport's pixels on the screen.
async function screen(page) {
    const size = await page.evaluate(() => ({width: innerWidth, height: innerHeight}));
    return page.screenPixels({x: 0, y: 0, ...size});
}

// How many screen pixels of the main window's canvas differ from the
// reference, each of its pixels a square of whole device pixels.
async function boardOnScreen(page, reference) {
    const box = await page.$eval('#Form1', c => {
        const r = c.getBoundingClientRect();
        return {x: r.left, y: r.top, width: r.width, height: r.height};
    });
    const pixels = await page.screenPixels(box), k = pixels.width / reference.width;
    if (!Number.isInteger(k) || pixels.height !== k * reference.height) return Infinity;
    let differ = 0;
    for (let y = 0; y < pixels.height; y++)
        for (let x = 0; x < pixels.width; x++) {
            const i = (y * pixels.width + x) * 4, j = (Math.floor(y / k) * reference.width + Math.floor(x / k)) * 3;
            if (pixels.data[i] !== reference.rgb[j] || pixels.data[i + 1] !== reference.rgb[j + 1] ||
                pixels.data[i + 2] !== reference.rgb[j + 2])
                differ++;
        }
    return differ;
}

// How many pixels of two screen captures (RGBA) differ.
function screenDifference(a, b) {
    if (a.width !== b.width || a.height !== b.height) return Infinity;
    let differ = 0;
    for (let i = 0; i < a.data.length; i += 4)
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2])
            differ++;
    return differ;
}

// Clicks, or taps, each element's centre on the main window's canvas, wherever
// the desktop's scale puts it (a tap is a click where the driver has no
// touch); two at one spot come apart by more than the double-click's time.
async function playOn(page, names, how) {
    for (const [x, y] of centres(names)) {
        const at = await page.evaluate((x, y) => {
            const c = document.getElementById('Form1'), r = c.getBoundingClientRect(), s = r.width / c.width;
            return {x: r.left + (x + 0.5) * s, y: r.top + (y + 0.5) * s};
        }, x, y);
        if (how === 'tap' && page.touchscreen) await page.touchscreen.tap(at.x, at.y);
        else await page.mouse.click(at.x, at.y);
        await sleep(600);
    }
}

// --- The board at once ----------------------------------------------------------

// The start board shows while the game's wasm is held back, equal to the
// native render; once the game has painted, the screen has not changed.
async function boardAtOnce(browser, device) {
    const at = `(${device.name})`;
    const host = await startHost(pageDir, {holding: '.wasm'});
    const page = await openPage(browser, host.url, device);
    let diff = difference(await startPicture(page), start);
    check(`the page's start board equals the native render ${at}`, diff === 0, `${diff} pixels differ`);
    const early = !(await gameShown(page));
    diff = await boardOnScreen(page, start);
    check(`the start board is on the screen before the game is there ${at}`, early && diff === 0,
          early ? `${diff} screen pixels differ` : 'the game was there before');
    const before = await screen(page);
    host.release();
    const ready = await waitFor(() => gameShown(page), 15000);
    await frames(page);
    const after = await screen(page);
    diff = ready ? screenDifference(before, after) : Infinity;
    check(`the game's first paint changes no pixel of the screen ${at}`, diff === 0,
          ready ? `${diff} screen pixels differ` : 'the game never painted');
    diff = await settlesTo(page, 'Form1', start);
    check(`the game's board equals the native render ${at}`, diff === 0, `${diff} pixels differ`);
    await noScriptErrors(page, at);
    await page.close();
    host.stop();
}

// Clicks or taps made while the game loads reach it in order once it is
// ready; a title bar does not drag its window before then.
const playedWhileLoading = [
    {device: desktop, how: 'click', names: ['chevred', 'Image1']},
    {device: phone, how: 'tap', names: ['chevred', 'Image1']},
];

async function inputWhileLoading(browser, {device, how, names}) {
    const host = await startHost(pageDir, {holding: '.wasm'});
    const page = await openPage(browser, host.url, device);
    if (how === 'tap' && !page.touchscreen) how = 'click';
    const at = `(${how}s, ${device.name})`;
    await playOn(page, names, how);
    const bar = await page.$eval('#Form1-window .title-bar', e => {
        const r = e.getBoundingClientRect();
        return {x: r.left + r.width / 3, y: r.top + r.height / 2};
    });
    await page.mouse.move(bar.x, bar.y);
    await page.mouse.down();
    await page.mouse.move(bar.x + 60, bar.y + 40, {steps: 4});
    await page.mouse.up();
    const early = !(await gameShown(page));
    host.release();
    const diff = await settlesTo(page, 'Form1', renderBoardAfter(names), 15000);
    check(`${names.join(' then ')} while the game loads, played once it is ready ${at}`,
          early && diff === 0, early ? `${diff} pixels differ` : 'the game was ready before');
    const place = await page.$eval('#Form1-window', e => [e.offsetLeft, e.offsetTop]);
    check(`the title bar drags nothing while the game loads ${at}`,
          JSON.stringify(place) === '[19,12]', JSON.stringify(place));
    await noScriptErrors(page, at);
    await page.close();
    host.stop();
}

// --- Input the game does not read ---------------------------------------------------

// The mouse's back and forward buttons on a piece and on "Rejouer": nothing
// goes to the game and the board stays.
async function otherButtons(browser, url) {
    if (!browser.can.sideButtons) {
        skip('the mouse\'s back and forward buttons do nothing', 'the driver has no back or forward button');
        return;
    }
    const page = await openPage(browser, url, desktop);
    await waitFor(() => gameShown(page), 15000);
    await watchSent(page);
    const box = await page.$eval('#Form1', e => {
        const r = e.getBoundingClientRect();
        return {x: r.left, y: r.top};
    });
    const cases = [[[], 'chevred'], [['chevred'], 'Button1']];
    for (const [played, target] of cases) {
        await playOn(page, played, 'click');
        const board = renderBoardAfter(played);
        await settlesTo(page, 'Form1', board);
        const [[x, y]] = centres([target]);
        await page.evaluate(() => { window.sent.length = 0; });
        for (const button of ['back', 'forward']) {
            await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5, {button});
            await sleep(300);
        }
        const sent = await page.evaluate(() => window.sent.filter(m => m.op === 'press' || m.op === 'release'));
        const diff = difference(await canvasPixels(page, 'Form1'), board);
        check(`the mouse's back and forward buttons on ${target} do nothing`,
              sent.length === 0 && diff === 0 && (await page.url()).startsWith(url),
              `${JSON.stringify(sent)}, ${diff} pixels differ`);
    }
    await noScriptErrors(page, '(other buttons)');
    await page.close();
}

// On a phone, taps on the board a few CSS pixels beside the fitted title
// bar's close box are the board's, and the close box still closes by a tap.
const besideClose = [[0, 4], [0, 5], [0, 6], ['left', 4], ['left', 6], ['right', 5]];

async function tapsBesideClose(browser, url) {
    if (!browser.can.touch) {
        // Only a tap's mouse events are moved to a nearby target: a click
        // beside the close box lands where it is, and would not show it.
        skip('taps beside the close box are the board\'s', 'the driver has no touch');
        return;
    }
    const page = await openPage(browser, url, phone);
    await waitFor(() => gameShown(page), 15000);
    await watchSent(page);
    const box = await page.$eval('#Form1-close', e => {
        const r = e.getBoundingClientRect();
        return {left: r.left, right: r.right, centre: (r.left + r.right) / 2, bottom: r.bottom,
                middle: (r.top + r.bottom) / 2};
    });
    const canvasTop = await page.$eval('#Form1', e => e.getBoundingClientRect().top);
    for (const [across, below] of besideClose) {
        const x = across === 'left' ? box.left - 1 : across === 'right' ? box.right - 1 : box.centre + across;
        const y = box.bottom + below;
        await page.evaluate(() => { window.sent.length = 0; });
        await page.touchscreen.tap(x, y);
        await sleep(650);
        const got = await page.evaluate(() => ({
            ended: !document.getElementById('ended').hidden,
            sent: window.sent.filter(m => m.op === 'press' || m.op === 'title-button'),
        }));
        const board = got.sent.length === 1 && got.sent[0].op === 'press' && got.sent[0].window === 0 &&
                      got.sent[0].onCanvas === 1;
        check(`a tap ${below} px below the close box (${across}) is the board's`,
              y > canvasTop && board && !got.ended, JSON.stringify(got));
    }
    await page.touchscreen.tap(box.centre, box.middle);
    check('a tap on the close box closes the game',
          await waitFor(() => page.evaluate(() => !document.getElementById('ended').hidden)));
    await noScriptErrors(page, '(taps beside the close box)');
    await page.close();
}

// --- Never stuck ----------------------------------------------------------------

// A copy of the page with a file of it broken; `mend` puts it back.
function brokenCopy(name, file, how) {
    const dir = join(work, name.replace(/\W+/g, '-'));
    cpSync(pageDir, dir, {recursive: true});
    const path = join(dir, file), whole = readFileSync(path);
    // The precompressed twins would be served in its place.
    for (const twin of ['.br', '.gz']) rmSync(path + twin, {force: true});
    if (how === 'missing') renameSync(path, path + '.kept');
    else writeFileSync(path, whole.subarray(0, whole.length >> 1));
    return {dir, mend: () => writeFileSync(path, whole)};
}

// How each failure is made, served and mended. The first visit offline: the
// page has come, and the network goes before the game's script has.
const failures = [
    {name: 'game.wasm missing', file: 'game.wasm', how: 'missing'},
    {name: 'game.wasm cut in half', file: 'game.wasm', how: 'cut'},
    {name: 'game.js missing', file: 'game.js', how: 'missing'},
    {name: 'game.js cut in half', file: 'game.js', how: 'cut'},
    {name: 'the network dropping in the middle of game.wasm', dropping: true},
    {name: 'a first visit offline', offline: true},
];

async function failedLoad(browser, failure) {
    const at = `(${failure.name})`;
    const page = await browser.newPage({fresh: true});
    // The page has to be taken offline by the browser, which puppeteer's
    // engines do.
    const offline = failure.offline && page.puppeteer;
    if (failure.offline && !offline) {
        skip(`a failed load is said in the page, and trying again loads the game ${at}`,
             'the driver cannot take the browser offline');
        await page.close();
        return;
    }
    let dir = pageDir, mend = () => {};
    if (failure.file) ({dir, mend} = brokenCopy(failure.name, failure.file, failure.how));
    const host = failure.file ? await serveStatic(dir) :
        await startHost(dir, {dropping: !!failure.dropping, holding: failure.offline ? 'game.js' : ''});
    await page.setViewport(desktop);
    const loaded = page.goto(host.url);
    if (offline) {
        // Firefox holds the page's load until the game's script has come:
        // the page is there once its start board is.
        await waitFor(() => page.evaluate(() => !!document.getElementById('Form1-window')).catch(() => false));
        await frames(page);
        await offline.setOfflineMode(true);
        host.release();
    }
    await loaded;
    await frames(page);
    const said = await waitFor(() => page.evaluate(() => {
        const box = document.getElementById('failed');
        return !box.hidden && box.getBoundingClientRect().width > 0;
    }), 10000);
    const text = await page.$eval('#failed', e => e.innerText);
    check(`a failed load is said in the page, with a button to try again ${at}`,
          said && /pas pu être chargé/.test(text) && /Réessayer/.test(text) &&
          !(await gameShown(page)), text);
    mend();
    host.dropping = false;
    if (offline) await offline.setOfflineMode(false);
    await page.click('#retry');
    const diff = await settlesTo(page, 'Form1', start, 15000);
    const hidden = await page.$eval('#failed', e => e.hidden);
    check(`trying again loads the game ${at}`, diff === 0 && hidden, `${diff} pixels differ`);
    await page.close();
    host.stop();
}

// A copy of the page whose game, asked to turn the wheel, meets `failure`
// (the error a trap throws, the program's end or abort) in its worker.
const stops = [
    {name: 'a step traps', code: "throw new WebAssembly.RuntimeError('unreachable')"},
    {name: 'the program ends', code: 'exit(3)'},
    {name: 'the program aborts', code: "abort('out of memory')"},
];

async function stoppedGame(browser, stop) {
    const at = `(${stop.name})`;
    const dir = join(work, stop.name.replace(/\W+/g, '-'));
    cpSync(pageDir, dir, {recursive: true});
    for (const twin of ['.br', '.gz']) rmSync(join(dir, 'game.js' + twin), {force: true});
    appendFileSync(join(dir, 'game.js'),
                   `\naddEventListener('message', function (e) { if (e.data.op === 'wheel') ${stop.code}; });\n`);
    const host = await serveStatic(dir);
    const page = await openPage(browser, host.url, desktop);
    await waitFor(() => gameShown(page), 15000);
    const box = await page.$eval('#Form1', e => {
        const r = e.getBoundingClientRect();
        return {x: r.left + 300, y: r.top + 300};
    });
    await page.mouse.move(box.x, box.y);
    await page.mouse.wheel({deltaY: 100});
    const said = await waitFor(() => page.evaluate(() => !document.getElementById('ended').hidden &&
                                                         !document.getElementById('Form1')), 10000);
    const text = await page.$eval('#ended', e => e.innerText);
    check(`a game that stops says so and offers a new one ${at}`,
          said && /s’est arrêté/.test(text) && /Rejouer/.test(text), text);
    // The new game is a new page: the old one is marked, to tell them apart.
    await page.evaluate(() => { window.stoppedPage = true; });
    await page.click('#ended button');
    const newGame = () => page.evaluate(() => !window.stoppedPage &&
        performance.getEntriesByName('passerive-first-paint').length > 0).catch(() => false);
    check(`the new game starts ${at}`, await waitFor(newGame, 15000));
    await page.close();
    host.stop();
}

// Each part, run in each engine; a part that throws fails, and the next part
// runs.
const parts = [
    ['the phone\'s ratio', browser => {
        if (!browser.can.ratio(phone.deviceScaleFactor))
            console.log(`     ${browser.engine} shows the phone at ratio ${Math.round(phone.deviceScaleFactor)}, ` +
                        `its scale being whole`);
    }],
    ...[desktop, desktop2, phone].map(device => [`the board at once (${device.name})`,
                                                 browser => boardAtOnce(browser, device)]),
    ...playedWhileLoading.map(played => [`input while loading (${played.how}s, ${played.device.name})`,
                                         browser => inputWhileLoading(browser, played)]),
    ['the other buttons', otherButtons],
    ['taps beside the close box', tapsBesideClose],
    ...failures.map(failure => [`a failed load (${failure.name})`, browser => failedLoad(browser, failure)]),
    ...stops.map(stop => [`a stopped game (${stop.name})`, browser => stoppedGame(browser, stop)]),
];

await runInEngines(parts, {pageDir, engineNames, work});
