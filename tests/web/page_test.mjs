// Plays the browser build in Debian's Chromium, Firefox ESR and WebKitGTK,
// one engine after the other, and holds it to the native game: the main
// window's canvas must equal, pixel for pixel, the in-memory render of the
// same board (render_board) at the start, after the seven-crossing win,
// after a loss, at device pixel ratios 1 and 2; the question mark opens the
// information window, its button the solution window, which shows the
// composed frame for the time elapsed; the keys replay. At a phone's and a
// tablet's viewport, by touch, the page fits and plays the same; the
// manifest and its icons hold, within 200 KB together; after one visit it
// plays offline; a new build never mixes with the open page's. What an
// engine's driver cannot do is skipped there, with the reason printed.
//
//   node page_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]
import {check, nativeRender, noScriptErrors, runInEngines, settlesTo, skip, waitFor} from './harness.mjs';
import {startServer} from './browsers.mjs';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';

const [pageDir, renderBoard, ...engineNames] = process.argv.slice(2);
if (!pageDir || !renderBoard) {
    console.error('usage: node page_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]');
    process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), 'passerive-web-'));
const {boardAfter: renderBoardAfter, solutionFrame: renderSolutionFrame, centres} = nativeRender(renderBoard, work);

// --- The page ---------------------------------------------------------------

const webRelease = new URL('../../scripts/web_release.py', import.meta.url).pathname;
const swTemplate = new URL('../../src/platform/web/sw.js', import.meta.url).pathname;

// A 32-bit FNV-1a hash of the R, G, B bytes of RGBA (step 4) or RGB (step 3)
// pixels; the page's copy runs in the page, next to its clock.
function hashPixels(bytes, step) {
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i += step)
        for (let k = 0; k < 3; k++) h = Math.imul(h ^ bytes[i + k], 0x01000193) >>> 0;
    return h;
}

// The canvas's hash and the page's time when it was read.
async function canvasHashNow(page, id) {
    return page.evaluate((name, hashText) => {
        const hash = new Function('return ' + hashText)();
        const c = document.getElementById(name);
        const t = performance.now();
        return {t, hash: hash(c.getContext('2d').getImageData(0, 0, c.width, c.height).data, 4)};
    }, id, hashPixels.toString());
}

async function canvasBox(page, id) {
    return page.evaluate(name => {
        const r = document.getElementById(name).getBoundingClientRect();
        return {x: r.left, y: r.top};
    }, id);
}

// Clicks client point (x, y) of a window's canvas. Clicks at one spot come
// more than the double-click time apart, so that no press pairs up.
let lastClick = {at: '', time: 0};
async function clickAt(page, id, x, y) {
    const spot = `${id} ${x} ${y}`;
    const since = Date.now() - lastClick.time;
    if (lastClick.at === spot && since < 600) await new Promise(r => setTimeout(r, 600 - since));
    const box = await canvasBox(page, id);
    await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
    lastClick = {at: spot, time: Date.now()};
}

async function clickElements(page, names) {
    for (const [x, y] of centres(names)) await clickAt(page, 'Form1', x, y);
}

async function windowShown(page, name) {
    return page.evaluate(n => {
        const el = document.getElementById(n + '-window');
        return !!el && getComputedStyle(el).display !== 'none';
    }, name);
}

// Waits for the game's main window on a page just loaded: an engine started
// a moment ago on the busy machine may take several seconds. The page shows
// the start board in that window before the game is there; the game has
// taken it over once its first paint is marked and it has made its other
// windows, in the same start.
function mainWindowShown(page) {
    return waitFor(() => page.evaluate(() => performance.getEntriesByName('passerive-first-paint').length > 0 &&
                                             !!document.getElementById('Form3-window')), 15000);
}

// Checks that the main window shows on a page just loaded, or says what the
// page shows instead.
async function mainWindowOpens(page, at) {
    const shown = await mainWindowShown(page);
    const state = shown ? '' : await page.evaluate(() => `"${document.body.innerText.slice(0, 200)}", ` +
                                                         `${document.readyState}, ` +
                                                         `${navigator.serviceWorker.controller ? '' : 'not '}` +
                                                         `served by the service worker`);
    check(`the main window shows ${at}`, shown, `${state}; ${(await page.scriptErrors()).join('; ')}`);
}

async function outerPosition(page, name) {
    return page.evaluate(n => {
        const el = document.getElementById(n + '-window');
        return [el.offsetLeft, el.offsetTop];
    }, name);
}

// The winning clicks, written beside the test renderer by the native build.
const win = readFileSync(join(dirname(renderBoard), 'winning-clicks.txt'), 'latin1').split('\n')
    .filter(name => name);

async function openPage(browser, url, ratio) {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 1024, deviceScaleFactor: ratio});
    await page.goto(url);
    await mainWindowOpens(page, `(ratio ${ratio})`);
    return page;
}

// The board at one device pixel ratio: the start, the win, a replay by
// click, a loss, a replay by each of the keys.
async function boardAt(browser, url, ratio) {
    const page = await openPage(browser, url, ratio);
    const at = `(ratio ${ratio})`;
    check(`the page is titled with the main window's caption ${at}`,
          (await page.title()) === 'Passerive et plus...', await page.title());
    const paint = await page.evaluate(() => {
        const m = performance.getEntriesByName('passerive-first-paint')[0];
        return m ? Math.round(m.startTime) : -1;
    });
    console.log(`     first paint of the board ${Math.max(paint, 0)} ms after navigation ${at}`);
    check(`Form1 at its defined place ${at}`,
          JSON.stringify(await outerPosition(page, 'Form1')) === '[19,12]');
    const css = await page.evaluate(() => {
        const c = document.getElementById('Form1');
        const r = c.getBoundingClientRect();
        return [r.width, r.height, c.width, c.height];
    });
    check(`Form1's canvas is its client size in CSS pixels ${at}`,
          JSON.stringify(css) === '[757,529,757,529]', JSON.stringify(css));
    const start = renderBoardAfter([]);
    let diff = await settlesTo(page, 'Form1', start);
    check(`start board equals the native render ${at}`, diff === 0, `${diff} pixels differ`);
    if (ratio === 2) await crispAtTwo(page, start);
    const [[px, py]] = centres(['batond']);
    const box = await canvasBox(page, 'Form1');
    await page.mouse.move(box.x + px + 0.5, box.y + py + 0.5);
    // The game answers the move from its worker, a moment later.
    const cursor = () => page.evaluate(() => document.getElementById('Form1').style.cursor);
    await waitFor(async () => (await cursor()) === 'pointer', 2000);
    const hand = await cursor();
    check(`the pointer over a piece is the hand ${at}`, hand === 'pointer', hand);

    await clickElements(page, win);
    diff = await settlesTo(page, 'Form1', renderBoardAfter(win));
    check(`won board after the seven crossings by clicks ${at}`, diff === 0, `${diff} pixels differ`);

    await clickElements(page, ['Button1']);
    diff = await settlesTo(page, 'Form1', start);
    check(`"Rejouer" starts over ${at}`, diff === 0, `${diff} pixels differ`);
    await clickElements(page, ['Image1']);
    diff = await settlesTo(page, 'Form1', renderBoardAfter(['Image1']));
    check(`lost board after crossing alone ${at}`, diff === 0, `${diff} pixels differ`);

    const pointer = await page.evaluate(() => document.getElementById('Form1').style.cursor);
    check(`the pointer over a frozen picture is the arrow ${at}`, pointer !== 'pointer', pointer);

    const crossed = renderBoardAfter(['chevred', 'Image1']);
    for (const [key, modifier] of [['Enter'], ['Space'], ['KeyR'], ['KeyR', 'Alt']]) {
        await clickElements(page, ['chevred', 'Image1']);
        await settlesTo(page, 'Form1', crossed);
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        if (modifier) await page.keyboard.up(modifier);
        diff = await settlesTo(page, 'Form1', start);
        check(`${modifier ? modifier + '+' : ''}${key} replays ${at}`, diff === 0,
              `${diff} pixels differ`);
    }
    if (ratio === 1) await keysKept(page);
    await noScriptErrors(page, at);
    await page.close();
}

// Whether the page keeps each key from the browser (prevents its default):
// the keys the game handles, each run at both ends, are kept; every other
// key is the browser's, and with Ctrl a key is the browser's as well.
const keyCases = [
    ...['KeyA', 'KeyZ', 'Digit0', 'Digit9', 'Backspace', 'Tab', 'Enter', 'NumpadEnter', 'Escape',
        'Space', 'ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown'].map(keys => [keys, true]),
    ...['Slash', 'Comma', 'Minus', 'F2', 'Delete', 'Home', 'ShiftLeft', 'Control+KeyA']
        .map(keys => [keys, false]),
];

async function keysKept(page) {
    // Heard after the page's own listener, which decides.
    await page.evaluate(() => addEventListener('keydown', e => { window.keyKept = e.defaultPrevented; }));
    const wrong = [];
    for (const [keys, kept] of keyCases) {
        const held = keys.split('+'), key = held.pop();
        for (const k of held) await page.keyboard.down(k);
        await page.keyboard.press(key);
        for (const k of held) await page.keyboard.up(k);
        if ((await page.evaluate(() => window.keyKept)) !== kept) wrong.push(keys);
    }
    check('the page keeps from the browser exactly the keys the game handles', wrong.length === 0,
          `wrong for ${wrong.join(', ')}`);
}

// At two device pixels to the CSS pixel, every pixel of the board is a 2 x 2
// block of its own colour on the screen: no blur, no seam.
async function crispAtTwo(page, reference) {
    const box = await page.evaluate(() => {
        const r = document.getElementById('Form1').getBoundingClientRect();
        return {x: r.left, y: r.top, width: r.width, height: r.height};
    });
    const pixels = await page.screenPixels(box);
    let differ = 0;
    if (pixels.width !== 2 * reference.width || pixels.height !== 2 * reference.height) {
        differ = Infinity;
    } else {
        for (let y = 0; y < pixels.height; y++)
            for (let x = 0; x < pixels.width; x++) {
                const i = (y * pixels.width + x) * 4;
                const j = ((y >> 1) * reference.width + (x >> 1)) * 3;
                if (pixels.data[i] !== reference.rgb[j] || pixels.data[i + 1] !== reference.rgb[j + 1] ||
                    pixels.data[i + 2] !== reference.rgb[j + 2])
                    differ++;
            }
    }
    check('the board on the screen is scaled by whole device pixels (ratio 2)', differ === 0,
          `${differ} screen pixels differ (${pixels.width} x ${pixels.height})`);
}

// WebKitGTK's page, starved on the busy machine (its page and its window
// each get a fraction of a core there), shows the solution's frames up to
// seconds after the game composed them, where Chromium and Firefox show each
// within the quarter of a second allowed: there the frames are held to their
// order and to never coming early.
function lateFrames(browser) {
    return browser.engine === 'webkit';
}

// The information and solution windows: opening, placement, the frame for
// the time elapsed, the exit icon, the keys.
async function secondaryWindows(browser, url) {
    const page = await openPage(browser, url, 1);
    // The main window dragged by its title bar 100 pixels right and 50 down.
    await page.mouse.move(19 + 200, 12 + 10);
    await page.mouse.down();
    await page.mouse.move(19 + 250, 12 + 35, {steps: 4});
    await page.mouse.move(19 + 300, 12 + 60, {steps: 4});
    await page.mouse.up();
    check('the title bar drags the main window',
          JSON.stringify(await outerPosition(page, 'Form1')) === '[119,62]',
          JSON.stringify(await outerPosition(page, 'Form1')));
    await clickElements(page, ['Image3']);
    check('the question mark opens Form2', await waitFor(() => windowShown(page, 'Form2')));
    check('Form2 is centred on the main window where it is, at its first showing',
          JSON.stringify(await outerPosition(page, 'Form2')) === '[218,211]',
          JSON.stringify(await outerPosition(page, 'Form2')));
    const bare = await page.evaluate(() => !document.querySelector('#Form2-window .title-bar'));
    check('Form2 is a bare pop-up', bare);

    const frames = [];
    for (let k = 0; k <= 3; k++) frames.push(renderSolutionFrame(k));
    const hashes = frames.map(f => hashPixels(f.rgb, 3));
    // The page notes when the button is released, which is when it is pressed.
    await page.evaluate(() => document.addEventListener('mouseup', e => {
        window.releasedAt = performance.now();
    }, {capture: true, once: true}));
    await clickAt(page, 'Form2', 449 + 53, 226 + 12);
    check('its button opens Form3', await waitFor(() => windowShown(page, 'Form3')));
    check('Form3 is centred on the main window at its first showing',
          JSON.stringify(await outerPosition(page, 'Form3')) === '[119,77]',
          JSON.stringify(await outerPosition(page, 'Form3')));
    // Each sample must show the frame for the time since the button was
    // pressed, by the page's clock; a sample within a quarter of a second
    // after a change of frame may still show the frame before.
    const released = await page.evaluate(() => window.releasedAt);
    let lastShown = 0;
    for (const at of [400, 1500, 2500]) {
        const now = await page.evaluate(() => performance.now());
        if (released + at > now) await new Promise(r => setTimeout(r, released + at - now));
        let sample = await canvasHashNow(page, 'Form3');
        // WebKit, slow to put a frame, may be read in the middle of it.
        for (let i = 0; i < 5 && lateFrames(browser) && !hashes.includes(sample.hash); i++) {
            await new Promise(r => setTimeout(r, 50));
            sample = await canvasHashNow(page, 'Form3');
        }
        const elapsed = Math.round(sample.t - released);
        const shown = hashes.indexOf(sample.hash);
        const early = Math.floor((elapsed - 250) / 1000), late = Math.floor(elapsed / 1000);
        if (lateFrames(browser)) {
            check(`Form3 shows a composed frame, in order and never early, at ${elapsed} ms`,
                  shown >= Math.max(lastShown, 0) && shown <= late, `frame ${shown}`);
            lastShown = shown;
        } else {
            check(`Form3 shows the composed frame for ${elapsed} ms`,
                  shown >= Math.max(early, 0) && shown <= late, `frame ${shown}`);
        }
    }
    if (lateFrames(browser))
        skip('Form3 shows each frame in its time', 'WebKitGTK on a busy machine shows the frames ' +
             '0.5 to 2 s late');
    await clickAt(page, 'Form3', 116 + 16, 2 + 16);
    check('its exit icon hides Form3', await waitFor(async () => !(await windowShown(page, 'Form3'))));

    // Form2 is active again: S reopens the solution, which starts over at
    // frame 0 after more than the last frame's two seconds.
    await new Promise(r => setTimeout(r, 2100));
    await page.keyboard.press('KeyS');
    check('S in Form2 reopens Form3', await waitFor(() => windowShown(page, 'Form3')));
    const zero = await settlesTo(page, 'Form3', frames[0], 700);
    check('reopened after two seconds, the solution starts over at frame 0', zero === 0,
          `${zero} pixels differ`);
    await page.click('#Form3-close');
    check("Form3's title-bar close hides it", await waitFor(async () => !(await windowShown(page, 'Form3'))));
    // The main window's maximise fills the page; pressed again, it gives the
    // window back its place and size.
    const bounds = () => page.evaluate(() => {
        const el = document.getElementById('Form1-window'), c = document.getElementById('Form1');
        return JSON.stringify([el.offsetLeft, el.offsetTop, c.width, c.height]);
    });
    await page.click('#Form1-maximise');
    const full = await waitFor(async () => JSON.parse(await bounds())[2] > 757);
    check('the title bar maximises the main window to the page', full &&
          (await bounds()).startsWith('[0,0,'), await bounds());
    await page.click('#Form1-maximise');
    check('pressed again, maximise gives the main window back',
          await waitFor(async () => (await bounds()) === '[119,62,757,529]'), await bounds());
    // Minimising the main window takes the information window along; the
    // task-bar button brings both back.
    await page.click('#Form1-minimise');
    const mainShown = () => page.$eval('#Form1-window', e => e.offsetParent !== null);
    const gone = await waitFor(async () => !(await windowShown(page, 'Form2')) && !(await mainShown()));
    check('minimising the main window takes Form2 along', gone);
    await page.click('#Form1-restore');
    check('restoring brings both back',
          await waitFor(async () => await windowShown(page, 'Form2') && await mainShown()));
    await page.click('#Form1-close');
    check('closing the main window ends the game and offers a new one',
          await waitFor(() => page.evaluate(() => !document.getElementById('ended').hidden &&
                                                  !document.getElementById('Form1'))));
    await noScriptErrors(page, '(windows)');
    await page.close();
}

// --- On a phone and a tablet, by touch ---------------------------------------

const devices = [
    {name: 'phone, portrait', width: 412, height: 915, ratio: 2.625},
    {name: 'phone, landscape', width: 915, height: 412, ratio: 2.625},
    {name: 'tablet', width: 768, height: 1024, ratio: 2},
];

function touchViewport(device) {
    return {width: device.width, height: device.height, deviceScaleFactor: device.ratio,
            isMobile: true, hasTouch: true};
}

// Taps client point (x, y) of a window's canvas, wherever the desktop's
// scale puts it; clicks it where the engine's driver has no touch. Taps near
// the last one wait out the double-click time.
let lastTap = {x: -1e9, y: -1e9, time: 0};
async function tapAt(page, id, x, y) {
    const box = await page.evaluate(name => {
        const c = document.getElementById(name), r = c.getBoundingClientRect();
        return {x: r.left, y: r.top, scale: r.width / c.width};
    }, id);
    const at = {x: box.x + (x + 0.5) * box.scale, y: box.y + (y + 0.5) * box.scale};
    const since = Date.now() - lastTap.time;
    if (Math.hypot(at.x - lastTap.x, at.y - lastTap.y) < 40 && since < 600)
        await new Promise(r => setTimeout(r, 600 - since));
    if (page.touchscreen) await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
    lastTap = {...at, time: Date.now()};
}

async function tapElements(page, names) {
    for (const [x, y] of centres(names)) await tapAt(page, 'Form1', x, y);
}

// How the page sits in the viewport: zoom, sideways scroll, the windows'
// frames, and the game pixel's size in device pixels. The hidden windows'
// frames are made in slices after the main window shows, and may not be
// there yet.
async function fitOf(page) {
    return page.evaluate(() => {
        const rect = n => {
            const el = document.getElementById(n + '-window');
            if (!el) return {shown: false};
            const r = el.getBoundingClientRect();
            return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                    shown: getComputedStyle(el).display !== 'none'};
        };
        const c = document.getElementById('Form1');
        return {zoom: visualViewport.scale, wide: document.documentElement.scrollWidth,
                scrollX: scrollX, width: innerWidth, height: innerHeight,
                client: [c.width, c.height], pixel: c.getBoundingClientRect().width / c.width * devicePixelRatio,
                smooth: document.documentElement.classList.contains('smooth'),
                windows: {Form1: rect('Form1'), Form2: rect('Form2'), Form3: rect('Form3')}};
    });
}

function inside(r, fit) {
    return r.shown && r.left >= 0 && r.top >= 0 && r.right <= fit.width + 0.01 && r.bottom <= fit.height + 0.01;
}

function checkFits(fit, at) {
    check(`the page fits without zoom or sideways scroll ${at}`,
          fit.zoom === 1 && fit.wide <= fit.width && fit.scrollX === 0,
          `scale ${fit.zoom}, ${fit.wide} wide in ${fit.width}`);
    check(`the main window is inside the viewport ${at}`, inside(fit.windows.Form1, fit),
          JSON.stringify(fit.windows.Form1));
    const whole = Math.abs(fit.pixel - Math.round(fit.pixel)) < 1e-3 && Math.round(fit.pixel) >= 1 && !fit.smooth;
    check(`a game pixel is whole device pixels, the client size kept ${at}`,
          whole && JSON.stringify(fit.client) === '[757,529]', `${fit.pixel} device pixels, ${fit.client}`);
}

// One device: the fit, the win played by taps, a double tap, the two other
// windows opening inside the viewport, a title bar dragged by a finger. An
// engine without touch plays the same by clicks, on a screen of the device's
// size.
async function byTouch(browser, url, device) {
    const at = `(${device.name})`;
    if (!browser.can.ratio(device.ratio))
        console.log(`     ${browser.engine} shows the ${device.name} at ratio ${Math.round(device.ratio)}, ` +
                    `its scale being whole`);
    const page = await browser.newPage();
    await page.setViewport(touchViewport(device));
    await page.goto(url);
    await mainWindowOpens(page, at);
    checkFits(await fitOf(page), at);

    await tapElements(page, win);
    let diff = await settlesTo(page, 'Form1', renderBoardAfter(win));
    check(`won board after the seven crossings by ${page.touchscreen ? 'taps' : 'clicks'} ${at}`, diff === 0,
          `${diff} pixels differ`);
    await tapElements(page, ['Button1']);
    if (device === devices[0] && !page.touchscreen) {
        skip(`two quick taps on a piece, a finger on the title bar ${at}`, 'the driver has no touch');
    } else if (device === devices[0]) {
        // Two quick taps on a piece are a click and a double-click: one move.
        const [[x, y]] = centres(['chevred']);
        const box = await canvasBox(page, 'Form1');
        const scale = await page.evaluate(() => {
            const c = document.getElementById('Form1');
            return c.getBoundingClientRect().width / c.width;
        });
        await page.touchscreen.tap(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
        await page.touchscreen.tap(box.x + (x + 2.5) * scale, box.y + (y + 1.5) * scale);
        diff = await settlesTo(page, 'Form1', renderBoardAfter(['chevred']));
        check(`two quick taps on a piece make one move ${at}`, diff === 0, `${diff} pixels differ`);
        await tapElements(page, ['chevred']);
    }
    await tapElements(page, ['Image3']);
    check(`the question mark opens Form2 inside the viewport ${at}`,
          await waitFor(async () => inside((await fitOf(page)).windows.Form2, await fitOf(page)), 10000),
          JSON.stringify((await fitOf(page)).windows));
    await tapAt(page, 'Form2', 449 + 53, 226 + 12);
    check(`its button opens Form3 inside the viewport ${at}`,
          await waitFor(async () => inside((await fitOf(page)).windows.Form3, await fitOf(page)), 10000));
    if (device === devices[0] && !browser.can.turn) {
        skip('turning the phone', 'the engine\'s viewport is its screen, fixed while the page is open');
    } else if (device === devices[0]) {
        // Turned to landscape, the page fits again.
        await page.setViewport(touchViewport(devices[1]));
        await new Promise(r => setTimeout(r, 200));
        const fit = await fitOf(page);
        checkFits(fit, '(phone, turned to landscape)');
        check('after turning, the windows are inside the viewport',
              inside(fit.windows.Form2, fit) && inside(fit.windows.Form3, fit), JSON.stringify(fit.windows));
    }
    if (device === devices[0] && page.touchscreen) await dragByFinger(page, url, device, at);
    await noScriptErrors(page, at);
    await page.close();
}

// A finger drags the main window by its title bar, on a page loaded anew:
// nothing is tapped after the drag, since a tap hard on a drag's heels can be
// taken by a loaded browser as part of the drag's gesture.
async function dragByFinger(page, url, device, at) {
    await page.setViewport(touchViewport(device));
    await page.goto(url);
    await mainWindowOpens(page, `(${device.name}, loaded anew)`);
    const bar = await page.$eval('#Form1-window .title-bar', e => {
        const r = e.getBoundingClientRect();
        return {x: r.left + r.width / 3, y: r.top + r.height / 2};
    });
    const before = await outerPosition(page, 'Form1');
    await page.touchscreen.touchStart(bar.x, bar.y);
    await page.touchscreen.touchMove(bar.x + 20, bar.y + 30);
    await page.touchscreen.touchMove(bar.x + 40, bar.y + 60);
    await page.touchscreen.touchEnd();
    // Pointer moves are delivered with the next frames: the last one lands
    // before the window's place is read.
    const moved = await waitFor(async () => (await outerPosition(page, 'Form1'))[1] > before[1], 5000);
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
    const after = await outerPosition(page, 'Form1'), fit = await fitOf(page);
    check(`a finger drags the main window by its title bar ${at}`, moved && inside(fit.windows.Form1, fit),
          `${before} to ${after}`);
}

// --- Installing and playing offline -------------------------------------------

async function manifestAndIcons(browser, url) {
    const page = await browser.newPage();
    await page.goto(url);
    const got = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const manifest = await (await fetch(link.href)).json();
        const sizes = [];
        // Each icon file once, by address: the manifest's and the page's own.
        const bytes = new Map();
        for (const icon of manifest.icons) {
            const href = new URL(icon.src, link.href).href;
            const blob = await (await fetch(href)).blob();
            bytes.set(href, blob.size);
            const bitmap = await createImageBitmap(blob);
            sizes.push({declared: icon.sizes, purpose: icon.purpose || 'any',
                        real: `${bitmap.width}x${bitmap.height}`});
        }
        for (const icon of document.querySelectorAll('link[rel~="icon"]')) {
            bytes.set(icon.href, (await (await fetch(icon.href)).blob()).size);
        }
        return {manifest, sizes, bytes: Object.fromEntries(bytes)};
    });
    const m = got.manifest;
    check('the manifest names the game, in French, standalone, with the page\'s colours and a start',
          m.name === 'Passerive' && m.lang === 'fr' && m.display === 'standalone' &&
          m.background_color === '#008080' && m.theme_color === '#008080' && !!m.start_url,
          JSON.stringify(m));
    const has = (size, purpose) => got.sizes.some(i => i.declared === size && i.real === size &&
                                                       i.purpose.split(' ').includes(purpose));
    check('its icons are of their stated sizes: 192, 512 and a maskable one',
          got.sizes.every(i => i.declared === i.real) && has('192x192', 'any') && has('512x512', 'any') &&
          got.sizes.some(i => i.purpose.includes('maskable') && i.declared === i.real),
          JSON.stringify(got.sizes));
    // Every icon goes into the offline cache with the game: the painting's
    // grain makes them heavier than the wasm unless make-art keeps the large
    // ones on a palette.
    const iconBytes = Object.values(got.bytes).reduce((sum, n) => sum + n, 0);
    check('its icons and the favicon weigh 200 KB at most together', iconBytes <= 200000,
          JSON.stringify(got.bytes));
    await page.close();
}

// After one visit the page loads and plays to a win with the server gone.
async function offline(browser) {
    const server = await startServer(pageDir);
    const page = await browser.newPage();
    await page.setViewport(touchViewport(devices[0]));
    await page.goto(server.url);
    await mainWindowShown(page);
    const kept = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const names = await caches.keys();
        return names.length === 1 ? (await (await caches.open(names[0])).keys()).length : -names.length;
    });
    process.kill(server.pid);
    await new Promise(r => server.process.on('exit', r));
    await page.reload();
    const shown = await mainWindowShown(page);
    check('after one visit, the page loads with the network cut', shown, `${kept} files kept`);
    if (shown) {
        await tapElements(page, win);
        const diff = await settlesTo(page, 'Form1', renderBoardAfter(win));
        check('offline, it plays to the win', diff === 0, `${diff} pixels differ`);
        await tapElements(page, ['Image3']);
        await waitFor(() => windowShown(page, 'Form2'));
        await tapAt(page, 'Form2', 449 + 53, 226 + 12);
        const frame = await settlesTo(page, 'Form3', renderSolutionFrame(0), 900);
        check('offline, the solution window shows its animation at once', frame === 0, `${frame} pixels differ`);
    }
    await noScriptErrors(page, '(offline)');
    await page.close();
}

// A new build on the host: the open page stays whole on its own build while
// the new one is fetched beside it; the next visit gets the new build alone.
async function nextBuild(browser) {
    const dir = join(work, 'host');
    cpSync(pageDir, dir, {recursive: true});
    const buildOf = () => readFileSync(join(dir, 'sw.js'), 'utf8').match(/passerive-([0-9a-f]+)/)[1];
    const first = buildOf();
    const server = await startServer(dir);
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const html = readFileSync(join(dir, 'index.html'), 'utf8');
    writeFileSync(join(dir, 'index.html'), html.replace('</body>', '<p id="next-build" hidden></p>\n</body>'));
    execFileSync('python3', [webRelease, dir, swTemplate]);
    const next = buildOf();
    const state = p => p.evaluate(async () => ({
        next: !!document.getElementById('next-build'),
        game: (document.documentElement.innerHTML.match(/game\.js\?v=[0-9a-f]+/) || [''])[0],
        caches: await caches.keys(),
    }));
    await page.reload();
    await mainWindowShown(page);
    const waiting = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        for (let i = 0; i < 100 && !registration.waiting; i++) await new Promise(r => setTimeout(r, 100));
        return !!registration.waiting;
    });
    const old = await state(page);
    check('an open page stays on its build while the next one is fetched beside it',
          first !== next && waiting && !old.next && old.game === `game.js?v=${first}` &&
          old.caches.length === 2, JSON.stringify({first, next, waiting, ...old}));
    await page.close();
    const visit = await browser.newPage();
    let now;
    for (let i = 0; i < 10; i++) {
        await visit.goto(server.url);
        now = await state(visit);
        if (now.next) break;
        await new Promise(r => setTimeout(r, 300));
    }
    check('the next visit gets the new build, and the old cache is gone',
          now.next && now.game === `game.js?v=${next}` &&
          JSON.stringify(now.caches) === JSON.stringify([`passerive-${next}`]), JSON.stringify(now));
    await visit.close();
    process.kill(server.pid);
}

// Each part of the suite, run in each engine; a part that throws fails, and
// the next part runs.
const parts = [
    ['the board at ratio 1', (browser, url) => boardAt(browser, url, 1)],
    ['the board at ratio 2', (browser, url) => boardAt(browser, url, 2)],
    ['the windows', secondaryWindows],
    ...devices.map(device => [`the ${device.name}`, (browser, url) => byTouch(browser, url, device)]),
    ['the manifest', manifestAndIcons],
    ['offline', browser => offline(browser)],
    ['the next build', browser => nextBuild(browser)],
];

await runInEngines(parts, {pageDir, engineNames, work});
