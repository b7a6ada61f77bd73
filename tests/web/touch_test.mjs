// Plays the page at a phone's and a tablet's viewport, by touch, in Debian's
// Chromium, Firefox ESR and WebKitGTK, one engine after the other: the page
// fits without zoom or sideways scroll, each game pixel whole device pixels;
// the seven-crossing win played by taps equals the native render; two quick
// taps on a piece make one move; the other windows open inside the viewport,
// turning the phone fits the page again, and a finger drags a title bar.
// What an engine's driver cannot do is skipped there, with the reason printed.
//
//   node touch_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]
import {canvasBox, check, devices, mainWindowOpens, noScriptErrors, outerPosition, runInEngines, settlesTo, skip,
        suiteFrom, tapAt, tapElements, touchViewport, waitFor} from './harness.mjs';

const suite = suiteFrom('touch', process.argv.slice(2));
const {native, win} = suite;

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

    await tapElements(page, native, win);
    let diff = await settlesTo(page, 'Form1', native.boardAfter(win));
    check(`won board after the seven crossings by ${page.touchscreen ? 'taps' : 'clicks'} ${at}`, diff === 0,
          `${diff} pixels differ`);
    await tapElements(page, native, ['Button1']);
    if (device === devices[0] && !page.touchscreen) {
        skip(`two quick taps on a piece, a finger on the title bar ${at}`, 'the driver has no touch');
    } else if (device === devices[0]) {
        // Two quick taps on a piece are a click and a double-click: one move.
        const [[x, y]] = native.centres(['chevred']);
        const box = await canvasBox(page, 'Form1');
        const scale = await page.evaluate(() => {
            const c = document.getElementById('Form1');
            return c.getBoundingClientRect().width / c.width;
        });
        await page.touchscreen.tap(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
        await page.touchscreen.tap(box.x + (x + 2.5) * scale, box.y + (y + 1.5) * scale);
        diff = await settlesTo(page, 'Form1', native.boardAfter(['chevred']));
        check(`two quick taps on a piece make one move ${at}`, diff === 0, `${diff} pixels differ`);
        await tapElements(page, native, ['chevred']);
    }
    await tapElements(page, native, ['Image3']);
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

await runInEngines(devices.map(device => [`the ${device.name}`, (browser, url) => byTouch(browser, url, device)]),
                   suite);
