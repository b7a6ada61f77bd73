// Plays the page from the keyboard alone: Tab and Shift+Tab reach the
// controls of the active window and the game after them, Enter plays the
// control in focus, and a ring that the page draws beside the control (never
// on the canvas) shows it. The seven-crossing win played so equals
// render_board's; the focus follows each kind of move; Chromium's
// accessibility tree marks what has the focus; and the game's keys are as
// they were while the focus is on the game.
//
//   node keyboard_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]
import {check, difference, nativeRender, runInEngines, settlesTo, skip, waitFor} from './harness.mjs';
import {mkdtempSync, readFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';

const [pageDir, renderBoard, ...engineNames] = process.argv.slice(2);
if (!pageDir || !renderBoard) {
    console.error('usage: node keyboard_test.mjs PAGE_DIR RENDER_BOARD [chromium|firefox|webkit...]');
    process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), 'passerive-keyboard-'));
const {boardAfter} = nativeRender(renderBoard, work);
const win = readFileSync(join(dirname(renderBoard), 'winning-clicks.txt'), 'latin1').split('\n')
    .filter(name => name);

// --- The controls' names ------------------------------------------------------

const pieces = {flamme: 'Le feu', baton: 'Le bâton', loup: 'Le loup', chevre: 'La chèvre', chou: 'Le chou'};
const places = {d: 'sur la rive de départ', pd: 'dans le bateau, côté départ',
                pr: 'dans le bateau, côté arrivée', a: 'sur la rive d\'arrivée'};
const others = {Image1: 'Traverser la rivière', Image2: 'Revenir à la rive de départ', Image3: 'Règles du jeu',
                Button1: 'Rejouer'};

function labelOf(name) {
    if (others[name]) return others[name];
    const [, piece, place] = name.match(/^(flamme|baton|loup|chevre|chou)(d|pd|pr|a)$/);
    return `${pieces[piece]}, ${places[place]}`;
}

// Where the focus goes after a click on `name`: a piece taken from a shore
// is in the boat on that side, an arrow gives way to the other.
function focusAfter(name) {
    const m = name.match(/^(flamme|baton|loup|chevre|chou)(d|a)$/);
    if (m) return labelOf(m[1] + (m[2] === 'd' ? 'pd' : 'pr'));
    return {Image1: others.Image2, Image2: others.Image1}[name];
}

// --- The focus ----------------------------------------------------------------

// The focus as the page holds it: the name of the element in focus, and
// whether the ring shows (on a control) or not (on the game).
function focusOf(page) {
    return page.evaluate(() => {
        const a = document.activeElement, ring = document.getElementById('focus-ring');
        return {name: a && (a.getAttribute('aria-label') || a.textContent), ring: !!ring && ring.isConnected &&
                !ring.hidden, window: a && a.closest('.window') ? a.closest('.window').id : ''};
    });
}

const onControl = async (page, name) => {
    const f = await focusOf(page);
    return f.ring && f.name === name;
};

// Presses Tab until the control is in focus; whether it came.
async function tabTo(page, name, back = false) {
    for (let i = 0; i < 40; i++) {
        if (await onControl(page, name)) return true;
        await press(page, 'Tab', back);
    }
    return false;
}

async function toGame(page) {
    for (let i = 0; i < 40 && (await focusOf(page)).ring; i++) await press(page, 'Tab', true);
    return !(await focusOf(page)).ring;
}

async function press(page, key, shift = false) {
    if (shift) await page.keyboard.down('ShiftLeft');
    await page.keyboard.press(key);
    if (shift) await page.keyboard.up('ShiftLeft');
}

async function openPage(browser, url, viewport = {width: 1280, height: 1024}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    const shown = await waitFor(() => page.evaluate(() => !!document.getElementById('Form3-window') &&
        !!document.querySelector('#Form1-window .access button')), 15000);
    check(`the main window shows (${viewport.width}x${viewport.height})`, shown);
    return page;
}

// --- The parts ----------------------------------------------------------------

// The win, by Tab and Enter alone, the focus following each move.
async function winByKeys(browser, url) {
    const page = await openPage(browser, url);
    const wrong = [];
    for (let k = 0; k < win.length; k++) {
        const name = win[k];
        if (!(await tabTo(page, labelOf(name)))) {
            check(`Tab reaches "${labelOf(name)}"`, false, JSON.stringify(await focusOf(page)));
            return page.close();
        }
        await page.keyboard.press('Enter');
        const diff = await settlesTo(page, 'Form1', boardAfter(win.slice(0, k + 1)));
        if (diff !== 0) wrong.push(`${name}: ${diff} pixels differ`);
        const next = k === win.length - 1 ? others.Button1 : focusAfter(name);
        if (!(await waitFor(() => onControl(page, next), 3000)))
            wrong.push(`after ${name} the focus is on ${JSON.stringify(await focusOf(page))}, not "${next}"`);
    }
    check('the seven-crossing win by Tab and Enter equals render_board\'s, the focus following each move',
          wrong.length === 0, wrong.join('; '));
    await page.close();
}

// The ring: it shows beside the focused control, in the page's pixels and
// not the canvas's, and scales with a fitted desktop.
async function ringSeen(browser, url, viewport) {
    const page = await openPage(browser, url, viewport);
    const at = `(${viewport.width}x${viewport.height})`;
    const name = labelOf('chevred');
    check(`Tab reaches "${name}" ${at}`, await tabTo(page, name));
    const box = await page.evaluate(n => {
        const b = [...document.querySelectorAll('#Form1-window .access button')].find(e => e.getAttribute('aria-label') === n);
        const r = b.getBoundingClientRect(), ring = document.getElementById('focus-ring').getBoundingClientRect();
        const outline = parseFloat(getComputedStyle(document.getElementById('focus-ring')).outlineWidth);
        return {x: r.left, y: r.top, width: r.width, height: r.height, ring: {x: ring.left, y: ring.top,
                right: ring.right, bottom: ring.bottom}, outline};
    }, name);
    // The ring's black band is the box's border, its white band the outline
    // around it: together at least 4 CSS pixels around the control.
    const around = Math.min(box.x - box.ring.x, box.y - box.ring.y, box.ring.right - box.x - box.width,
                            box.ring.bottom - box.y - box.height);
    const scale = await page.evaluate(() => {
        const c = document.getElementById('Form1');
        return c.getBoundingClientRect().width / c.width;
    });
    check(`the ring's bands are at least 2 CSS pixels each ${at}`, around >= 1.99 && box.outline * scale >= 1.99,
          JSON.stringify({around, outline: box.outline, scale}));
    const clip = {x: Math.max(0, Math.floor(box.x - 6)), y: Math.max(0, Math.floor(box.y - 6)),
                  width: Math.ceil(box.width + 12), height: Math.ceil(box.height + 12)};
    const shown = await page.screenPixels(clip);
    await page.evaluate(() => { document.getElementById('focus-ring').style.visibility = 'hidden'; });
    const hidden = await page.screenPixels(clip);
    await page.evaluate(() => { document.getElementById('focus-ring').style.visibility = ''; });
    check(`the ring changes the pixels beside the focused control ${at}`,
          difference(shown, {width: hidden.width, height: hidden.height, rgb: rgbOf(hidden)}) > 0);
    const diff = await settlesTo(page, 'Form1', boardAfter([]));
    check(`the canvas's pixels are the game's, the ring on it ${at}`, diff === 0, `${diff} pixels differ`);
    await page.close();
}

function rgbOf(image) {
    const rgb = Buffer.alloc(image.width * image.height * 3);
    for (let i = 0, j = 0; j < rgb.length; i += 4, j += 3) image.data.copy(rgb, j, i, i + 3);
    return rgb;
}

// The focus after a loss, in and out of the information and solution
// windows, and the tree's focus in Chromium.
async function focusFollows(browser, url) {
    const page = await openPage(browser, url);
    const told = await treeFocus(page);
    if (told === undefined) skip('the tree\'s focus', 'puppeteer reads the accessibility tree in Chromium only');
    else
        check('on the game, the tree marks the game\'s focused button "Rejouer"', told === 'Rejouer', told);
    await tabTo(page, others.Image1);
    if (told !== undefined) {
        const t = await treeFocus(page);
        check('on a control, the tree marks it focused', t === others.Image1, t);
    }
    await page.keyboard.press('Enter');
    await settlesTo(page, 'Form1', boardAfter(['Image1']));
    check('after a loss the focus is on "Rejouer"', await waitFor(() => onControl(page, 'Rejouer'), 3000),
          JSON.stringify(await focusOf(page)));
    await page.keyboard.press('Enter');
    await settlesTo(page, 'Form1', boardAfter([]));
    await tabTo(page, others.Image3);
    await page.keyboard.press('Enter');
    const solution = await waitFor(() => onControl(page, 'Voir la solution'), 3000);
    const f = await focusOf(page);
    check('when the information window opens the focus is on "Voir la solution"',
          solution && f.window === 'Form2-window', JSON.stringify(f));
    await tabTo(page, 'Fermer les informations');
    await page.keyboard.press('Enter');
    const below = await waitFor(async () => (await focusOf(page)).window === 'Form1-window', 3000);
    check('when the window closes the focus goes to the window below', below, JSON.stringify(await focusOf(page)));
    await page.close();
}

// What Chromium's accessibility tree marks as focused, by name; undefined
// in the other engines, whose tree puppeteer does not read.
async function treeFocus(page) {
    if (page.engine !== 'chromium') return undefined;
    const root = await page.puppeteer.accessibility.snapshot({interestingOnly: false});
    const walk = node => node.focused && node.role !== 'RootWebArea' ? node.name :
        (node.children || []).map(walk).find(n => n !== undefined);
    return walk(root);
}

// With the focus back on the game, Enter, the space bar and R replay as
// before, after moves made from the keyboard.
async function gameKeys(browser, url) {
    const page = await openPage(browser, url);
    for (const key of ['Enter', 'Space', 'KeyR']) {
        await tabTo(page, labelOf('chevred'));
        await page.keyboard.press('Enter');
        await settlesTo(page, 'Form1', boardAfter(['chevred']));
        const back = await toGame(page);
        await page.keyboard.press(key);
        const diff = await settlesTo(page, 'Form1', boardAfter([]));
        check(`${key} replays with the focus back on the game`, back && diff === 0,
              `${back ? '' : 'the focus stayed on a control, '}${diff} pixels differ`);
    }
    await page.close();
}

const parts = [
    ['the win by Tab and Enter', winByKeys],
    ['the ring', (browser, url) => ringSeen(browser, url, {width: 1280, height: 1024})],
    ['the ring on a fitted screen', (browser, url) => ringSeen(browser, url, {width: 360, height: 300})],
    ['the focus follows', focusFollows],
    ['the game\'s keys', gameKeys],
];

await runInEngines(parts, {pageDir, engineNames, work});
