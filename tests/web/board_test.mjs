// Plays the main window's board in Debian's Chromium, Firefox ESR and
// WebKitGTK, one engine after the other, and holds it to the native game:
// the canvas must equal, pixel for pixel, the in-memory render of the same
// board (render_board) at the start, after the seven-crossing win, after a
// loss and after each replay key, at device pixel ratios 1 and 2, where the
// screen shows every pixel as a clean 2 x 2 block; the page keeps from the
// browser exactly the keys the game handles.
//
//   node board_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]
import {canvasBox, check, clickElements, noScriptErrors, openPage, outerPosition, runInEngines, settlesTo,
        suiteFrom, waitFor} from './harness.mjs';

const suite = suiteFrom('board', process.argv.slice(2));
const {native, win} = suite;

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
    const start = native.boardAfter([]);
    let diff = await settlesTo(page, 'Form1', start);
    check(`start board equals the native render ${at}`, diff === 0, `${diff} pixels differ`);
    if (ratio === 2) await crispAtTwo(page, start);
    const [[px, py]] = native.centres(['batond']);
    const box = await canvasBox(page, 'Form1');
    await page.mouse.move(box.x + px + 0.5, box.y + py + 0.5);
    // The game answers the move from its worker, a moment later.
    const cursor = () => page.evaluate(() => document.getElementById('Form1').style.cursor);
    await waitFor(async () => (await cursor()) === 'pointer', 2000);
    const hand = await cursor();
    check(`the pointer over a piece is the hand ${at}`, hand === 'pointer', hand);

    await clickElements(page, native, win);
    diff = await settlesTo(page, 'Form1', native.boardAfter(win));
    check(`won board after the seven crossings by clicks ${at}`, diff === 0, `${diff} pixels differ`);

    await clickElements(page, native, ['Button1']);
    diff = await settlesTo(page, 'Form1', start);
    check(`"Rejouer" starts over ${at}`, diff === 0, `${diff} pixels differ`);
    await clickElements(page, native, ['Image1']);
    diff = await settlesTo(page, 'Form1', native.boardAfter(['Image1']));
    check(`lost board after crossing alone ${at}`, diff === 0, `${diff} pixels differ`);

    const pointer = await page.evaluate(() => document.getElementById('Form1').style.cursor);
    check(`the pointer over a frozen picture is the arrow ${at}`, pointer !== 'pointer', pointer);

    const crossed = native.boardAfter(['chevred', 'Image1']);
    for (const [key, modifier] of [['Enter'], ['Space'], ['KeyR'], ['KeyR', 'Alt']]) {
        await clickElements(page, native, ['chevred', 'Image1']);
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

const parts = [
    ['the board at ratio 1', (browser, url) => boardAt(browser, url, 1)],
    ['the board at ratio 2', (browser, url) => boardAt(browser, url, 2)],
];

await runInEngines(parts, suite);
