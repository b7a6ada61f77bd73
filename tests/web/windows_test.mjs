// Plays the game's other windows in Debian's Chromium, Firefox ESR and
// WebKitGTK, one engine after the other: the main window dragged by its
// title bar, the question mark opening the information window centred on it,
// that window's button opening the solution window, which shows the composed
// frame for the time elapsed, its exit icon, the keys, and the title bars'
// close, maximise, minimise and the task bar, to the end of the game.
//
//   node windows_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]
import {check, clickAt, clickElements, noScriptErrors, openPage, outerPosition, runInEngines, settlesTo, skip,
        suiteFrom, waitFor, windowShown} from './harness.mjs';

const suite = suiteFrom('windows', process.argv.slice(2));
const {native} = suite;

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
    await clickElements(page, native, ['Image3']);
    check('the question mark opens Form2', await waitFor(() => windowShown(page, 'Form2')));
    check('Form2 is centred on the main window where it is, at its first showing',
          JSON.stringify(await outerPosition(page, 'Form2')) === '[218,211]',
          JSON.stringify(await outerPosition(page, 'Form2')));
    const bare = await page.evaluate(() => !document.querySelector('#Form2-window .title-bar'));
    check('Form2 is a bare pop-up', bare);

    const frames = [];
    for (let k = 0; k <= 3; k++) frames.push(native.solutionFrame(k));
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

await runInEngines([['the windows', secondaryWindows]], suite);
