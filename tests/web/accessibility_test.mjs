// Plays the page as a player who cannot see the screen does: through
// Chromium's accessibility tree alone. The windows are named regions and
// dialogs, every element the player can click is a named button kept current
// with the board, the texts are there, and the trip count, the losses and the
// win are said once each through a polite live region; the seven-crossing win
// played by activating those buttons (never a pixel coordinate) equals
// render_board's, and the keys do what they did. On a phone, two fingers zoom
// the page while one finger still plays. axe-core finds no violation at a
// desktop's and a phone's size.
//
//   node accessibility_test.mjs PAGE_DIR RENDER_BOARD
import {launch, startServer} from './browsers.mjs';
import {canvasPixels, check, difference, finish, nativeRender, settlesTo, sleep, waitFor} from './harness.mjs';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';

const [pageDir, renderBoard] = process.argv.slice(2);
if (!pageDir || !renderBoard) {
    console.error('usage: node accessibility_test.mjs PAGE_DIR RENDER_BOARD');
    process.exit(2);
}
const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const work = mkdtempSync(join(tmpdir(), 'passerive-access-'));
const {boardAfter, centres} = nativeRender(renderBoard, work);

// --- The page ---------------------------------------------------------------

// The page, with the presses the game is handed counted, whoever sends them.
async function openPage(browser, url, viewport) {
    const opened = await browser.newPage();
    const page = opened.puppeteer;
    const errors = opened.errors;
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
        window.pressesSent = 0;
        const post = Worker.prototype.postMessage;
        Worker.prototype.postMessage = function (m, ...rest) {
            if (m && m.op === 'press') window.pressesSent++;
            return post.call(this, m, ...rest);
        };
    });
    await page.goto(url, {waitUntil: 'load'});
    const cdp = await page.createCDPSession();
    await waitFor(() => page.evaluate(() => !!document.querySelector('#Form1-window .access button')));
    // What the live region says, each time it says it.
    await page.evaluate(() => {
        window.spoken = [];
        const region = document.querySelector('[aria-live="polite"]');
        new MutationObserver(() => window.spoken.push(region.textContent))
            .observe(region, {childList: true, subtree: true, characterData: true});
    });
    return {page, cdp, errors, close: () => opened.close()};
}

// --- The accessibility tree -------------------------------------------------

// Each window of the tree (a region or a dialog) by its name, with what it
// holds as "role name" lines, static texts as "text ...".
async function windowsTold(page) {
    const root = await page.accessibility.snapshot({interestingOnly: false});
    const windows = {};
    const walk = (node, into) => {
        if (node.role === 'region' || node.role === 'dialog') into = windows[node.name] = [];
        else if (into && node.role === 'StaticText') into.push(`text ${node.name}`);
        else if (into && node.role === 'button') into.push(`button ${node.name}`);
        else if (into && node.role === 'image') into.push(`img ${node.name}`);
        for (const child of node.children || []) walk(child, into);
    };
    walk(root, null);
    return windows;
}

// The DOM node behind the tree's only button of that name, found through
// the tree, waited for while the board catches up.
async function buttonNamed(cdp, name, timeoutMs = 5000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
        const {root} = await cdp.send('DOM.getDocument', {depth: 0});
        const {nodes} = await cdp.send('Accessibility.queryAXTree',
                                        {backendNodeId: root.backendNodeId, accessibleName: name, role: 'button'});
        const found = nodes.filter(n => !n.ignored);
        if (found.length === 1) {
            const {object} = await cdp.send('DOM.resolveNode', {backendNodeId: found[0].backendDOMNodeId});
            return object.objectId;
        }
        if (found.length > 1) throw new Error(`${found.length} buttons named ${name}`);
        if (Date.now() > end) throw new Error(`no button named ${name}`);
        await sleep(50);
    }
}

// What a screen reader's default action does: the button's click, and
// nothing at any coordinate. The tree may lag the page by a moment: a button
// it still shows that the page has let go is looked for again.
async function activate(cdp, name) {
    const end = Date.now() + 5000;
    for (;;) {
        const objectId = await buttonNamed(cdp, name);
        const {result} = await cdp.send('Runtime.callFunctionOn', {objectId, returnByValue: true,
            functionDeclaration: 'function () { if (!this.isConnected) return false; this.click(); return true; }'});
        if (result.value) return;
        if (Date.now() > end) throw new Error(`the button named ${name} stays gone`);
        await sleep(50);
    }
}

async function spokenSince(page, from) {
    return page.evaluate(k => window.spoken.slice(k), from);
}

// --- The French the game speaks ----------------------------------------------

const start = 'sur la rive de départ', far = "sur la rive d'arrivée";
const inBoat = 'dans le bateau, côté départ';
const cross = 'Traverser la rivière', back = 'Revenir à la rive de départ';
const rules = 'Règles du jeu', replay = 'Rejouer';
const losses = ['Le feu a brûlé le bâton !', 'Le bâton a battu le loup !', 'Le loup a mangé la chèvre !',
                'La chèvre a mangé le chou !'];
const mainWindow = 'Passerive et plus...';

// The seven crossings, by the names a screen reader reads.
const winByName = [
    `Le bâton, ${start}`, `La chèvre, ${start}`, cross,
    back,
    `Le feu, ${start}`, cross,
    `Le bâton, ${far}`, back,
    `Le loup, ${start}`, `Le chou, ${start}`, cross,
    `La chèvre, ${far}`, back,
    `Le bâton, ${start}`, `La chèvre, ${start}`, cross,
];
const winByElement = readFileSync(join(dirname(renderBoard), 'winning-clicks.txt'), 'latin1')
    .split('\n').filter(name => name);

function holds(list, lines) {
    const missing = lines.filter(l => !list || !list.includes(l));
    return {ok: missing.length === 0, detail: `missing ${JSON.stringify(missing)} in ${JSON.stringify(list)}`};
}

// The board told at the start, after a move, after the win and after a loss;
// the win played by the tree alone; the live region's words.
async function boardByTree(browser, url) {
    const {page, cdp, errors, close} = await openPage(browser, url, {width: 1280, height: 1024});
    let told = await windowsTold(page);
    let h = holds(told[mainWindow], [
        `button Le bâton, ${start}`, `button Le feu, ${start}`, `button Batelin, ${inBoat}`,
        `button Le loup, ${start}`, `button La chèvre, ${start}`, `button Le chou, ${start}`,
        `button ${cross}`, `button ${rules}`, 'text 0 voyage', `button ${replay}`]);
    check('at the start, the main window is a region named by its title, with its pieces, arrow, ' +
          'question mark, count and button', h.ok, h.detail);
    check('hidden windows and elements are not told',
          Object.keys(told).length === 1 && !told[mainWindow].includes(`button ${back}`), JSON.stringify(told));
    check('the main window is the current one',
          await page.$eval('#Form1-window', e => e.getAttribute('aria-current')) === 'true');

    await activate(cdp, `Le bâton, ${start}`);
    const moved = await waitFor(async () => {
        const list = (await windowsTold(page))[mainWindow];
        return list.includes(`button Le bâton, ${inBoat}`) && !list.includes(`button Le bâton, ${start}`);
    });
    check('after a move, the piece is told at its new place', moved);
    let diff = await settlesTo(page, 'Form1', boardAfter(['batond']));
    check('the move through the tree equals a click on the piece', diff === 0, `${diff} pixels differ`);
    await activate(cdp, `Le bâton, ${inBoat}`);
    await settlesTo(page, 'Form1', boardAfter([]));

    const said = (await page.evaluate(() => window.spoken.length));
    for (const name of winByName) await activate(cdp, name);
    diff = await settlesTo(page, 'Form1', boardAfter(winByElement));
    check('the seven crossings played through the tree alone equal render_board\'s win', diff === 0,
          `${diff} pixels differ`);
    told = await windowsTold(page);
    h = holds(told[mainWindow], ['text GAGNÉ !!!', 'text 7 voyages', `img Le loup, ${far}`, `button ${replay}`]);
    check('the win is told, the frozen pieces as pictures', h.ok && !told[mainWindow].includes(`button ${cross}`) &&
          !told[mainWindow].includes(`button ${back}`), h.detail);
    const words = ['1 voyage', '2 voyages', '3 voyages', '4 voyages', '5 voyages', '6 voyages',
                   'GAGNÉ !!! 7 voyages'];
    await waitFor(async () => (await spokenSince(page, said)).length >= words.length);
    await sleep(300);
    check('each crossing and the win are said once', JSON.stringify(await spokenSince(page, said)) ===
          JSON.stringify(words), JSON.stringify(await spokenSince(page, said)));

    let from = await page.evaluate(() => window.spoken.length);
    await activate(cdp, replay);
    diff = await settlesTo(page, 'Form1', boardAfter([]));
    check('"Rejouer" through the tree starts over', diff === 0, `${diff} pixels differ`);
    await activate(cdp, cross);
    diff = await settlesTo(page, 'Form1', boardAfter(['Image1']));
    check('crossing alone through the tree loses as the click does', diff === 0, `${diff} pixels differ`);
    told = await windowsTold(page);
    h = holds(told[mainWindow], [...losses.map(l => `text ${l}`), 'text 1 voyage', `img Le loup, ${start}`]);
    check('the loss is told: its messages, the count, the frozen pieces', h.ok, h.detail);
    await sleep(300);
    check('the replay and the loss are said once each', JSON.stringify(await spokenSince(page, from)) ===
          JSON.stringify(['0 voyage', [...losses, '1 voyage'].join(' ')]), JSON.stringify(await spokenSince(page, from)));

    // A button of the tree that a screen reader focuses by itself leaves the
    // keys the game's: Enter replays and presses nothing else. (Tab moves
    // the keyboard's own focus among the buttons: keyboard_test.mjs.)
    const objectId = await buttonNamed(cdp, rules);
    await cdp.send('Runtime.callFunctionOn', {objectId, functionDeclaration: 'function () { this.focus(); }'});
    await page.keyboard.press('Enter');
    diff = await settlesTo(page, 'Form1', boardAfter([]));
    await sleep(300);
    const info = await page.$eval('#Form2-window', e => getComputedStyle(e).display !== 'none');
    check('Enter with a button of the tree focused replays, and presses no button of the tree',
          diff === 0 && !info, `${diff} pixels differ, information window ${info ? 'shown' : 'hidden'}`);
    for (const [key, modifier] of [['KeyR'], ['KeyR', 'Alt']]) {
        await activate(cdp, `La chèvre, ${start}`);
        await activate(cdp, cross);
        await settlesTo(page, 'Form1', boardAfter(['chevred', 'Image1']));
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        if (modifier) await page.keyboard.up(modifier);
        diff = await settlesTo(page, 'Form1', boardAfter([]));
        check(`${modifier ? modifier + '+' : ''}${key} still replays after moves through the tree`, diff === 0,
              `${diff} pixels differ`);
    }

    // A screen reader that sends a press and a release of its own before the
    // click still makes one click.
    const before = await page.evaluate(() => window.pressesSent);
    const chevre = await buttonNamed(cdp, `La chèvre, ${start}`);
    await cdp.send('Runtime.callFunctionOn', {objectId: chevre, functionDeclaration: `function () {
        const r = this.getBoundingClientRect(), at = {bubbles: true, clientX: r.left + r.width / 2,
                                                       clientY: r.top + r.height / 2};
        this.dispatchEvent(new MouseEvent('mousedown', at));
        this.dispatchEvent(new MouseEvent('mouseup', at));
        this.click();
    }`});
    diff = await settlesTo(page, 'Form1', boardAfter(['chevred']));
    const presses = await page.evaluate(k => window.pressesSent - k, before);
    check('a press and release of a screen reader\'s own before its click make one click', diff === 0 && presses === 1,
          `${presses} presses, ${diff} pixels differ`);
    check('no script errors (board)', errors.length === 0, errors.join('; '));
    await close();
}

// The information and solution windows as dialogs, their texts and buttons,
// the current one; then axe-core with all three windows open.
async function windowsByTree(browser, url) {
    const {page, cdp, errors, close} = await openPage(browser, url, {width: 1280, height: 1024});
    await activate(cdp, rules);
    await waitFor(async () => !!(await windowsTold(page)).Informations);
    let told = await windowsTold(page);
    let h = holds(told.Informations, [
        'button Fermer les informations',
        'text S\'il laisse le loup avec la chèvre, le loup mange la chèvre.',
        'text 7 voyages suffisent pour faire traverser tout le monde.',
        'button Voir la solution']);
    check('the question mark opens the information window, a dialog with its rules and buttons', h.ok, h.detail);
    const current = () => page.evaluate(() => [...document.querySelectorAll('[aria-current="true"]')].map(e => e.id));
    check('the information window is the current one',
          JSON.stringify(await current()) === '["Form2-window"]', JSON.stringify(await current()));
    await activate(cdp, 'Voir la solution');
    await waitFor(async () => !!(await windowsTold(page)).Solution);
    told = await windowsTold(page);
    const picture = (told.Solution || []).find(l => l.startsWith('img Une solution en sept traversées'));
    h = holds(told.Solution, ['text Voici une solution possible :', 'button Fermer la solution']);
    check('the solution window is a dialog whose animation is told in words', h.ok && !!picture, h.detail);
    await sleep(1500);
    const still = (await windowsTold(page)).Solution.find(l => l.startsWith('img '));
    check('the animation\'s words stay as they are while it plays', still === picture, still);
    await axeFinds(page, 'with the three windows open');

    await activate(cdp, 'Fermer la solution');
    check('the solution window\'s exit icon through the tree closes it',
          await waitFor(async () => !(await windowsTold(page)).Solution));
    await activate(cdp, 'Fermer les informations');
    check('the information window\'s exit icon through the tree closes it, the main window current again',
          await waitFor(async () => !(await windowsTold(page)).Informations &&
                                    JSON.stringify(await current()) === '["Form1-window"]'));
    // The title bar's close ends the game, and the page that says so is
    // clean too.
    await activate(cdp, 'Fermer');
    await waitFor(() => page.evaluate(() => !document.getElementById('ended').hidden));
    await axeFinds(page, 'once the game is closed');
    check('no script errors (windows)', errors.length === 0, errors.join('; '));
    await close();
}

// axe-core, from its npm package, on the page as it stands.
async function axeFinds(page, at) {
    await page.addScriptTag({path: axeScript});
    const found = await page.evaluate(async () => {
        const result = await axe.run(document);
        return result.violations.map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`);
    });
    check(`axe-core finds no violation ${at}`, found.length === 0, found.join('; '));
}

// --- On a phone ----------------------------------------------------------------

const phone = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};

// Two fingers spread apart over the board, by the protocol's touch events.
async function pinch(cdp, x, y) {
    const fingers = d => [{x: x - d, y, id: 1}, {x: x + d, y, id: 2}];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(20)});
    for (let d = 30; d <= 140; d += 10) {
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(d)});
        await sleep(16);
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

async function onAPhone(browser, url) {
    const {page, cdp, errors, close} = await openPage(browser, url, phone);
    await axeFinds(page, 'at a phone\'s size');
    const box = await page.$eval('#Form1', c => {
        const r = c.getBoundingClientRect();
        return {x: r.left, y: r.top, scale: r.width / c.width};
    });
    const presses = await page.evaluate(() => window.pressesSent);
    await pinch(cdp, box.x + 380 * box.scale, box.y + 260 * box.scale);
    const zoom = await waitFor(() => page.evaluate(() => visualViewport.scale > 1.2), 3000);
    const view = await page.evaluate(() => ({scale: visualViewport.scale, left: visualViewport.offsetLeft,
                                             top: visualViewport.offsetTop}));
    check('two fingers zoom the page', zoom, JSON.stringify(view));
    await sleep(600);
    const diff = difference(await canvasPixels(page, 'Form1'), boardAfter([]));
    check('the pinch plays nothing', diff === 0 && (await page.evaluate(() => window.pressesSent)) === presses,
          `${diff} pixels differ`);
    // One finger on the goat, where the zoomed page shows it: the protocol's
    // touches are in CSS pixels from the visual viewport's corner.
    const [[x, y]] = centres(['chevred']);
    const at = {x: box.x + (x + 0.5) * box.scale - view.left, y: box.y + (y + 0.5) * box.scale - view.top};
    await page.touchscreen.tap(at.x, at.y);
    const played = await settlesTo(page, 'Form1', boardAfter(['chevred']));
    check('zoomed, one finger still plays: a tap on the goat boards it', played === 0, `${played} pixels differ`);
    check('no script errors (phone)', errors.length === 0, errors.join('; '));
    await close();
}

const server = await startServer(pageDir);
let browser;
try {
    browser = await launch('chromium', {work});
    {
        const {page, errors, close} = await openPage(browser, server.url, {width: 1280, height: 1024});
        await axeFinds(page, 'at a desktop\'s size');
        check('no script errors (axe)', errors.length === 0, errors.join('; '));
        await close();
    }
    await boardByTree(browser, server.url);
    await windowsByTree(browser, server.url);
    await onAPhone(browser, server.url);
} catch (e) {
    check('the accessibility tests ran to the end', false, e.stack || String(e));
} finally {
    if (browser) await browser.close();
    process.kill(server.pid);
    rmSync(work, {recursive: true, force: true});
}
finish();
