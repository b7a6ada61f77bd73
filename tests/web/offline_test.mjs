// Plays the page as an installed app in Debian's Chromium, Firefox ESR and
// WebKitGTK, one engine after the other: the manifest and its icons hold,
// within 200 KB together; after one visit the page loads and plays to the
// win with the network gone; a new build never mixes with the open page's,
// and the next visit gets it alone. The next build is released from a copy
// of the page's files as the build leaves them (PAGE_FILES), changed.
//
//   node offline_test.mjs PAGE_DIR RENDER_BOARD PAGE_FILES [chromium|firefox|webkit...]
import {check, devices, mainWindowShown, noScriptErrors, runInEngines, settlesTo, suiteFrom, tapAt, tapElements,
        touchViewport, waitFor, windowShown} from './harness.mjs';
import {startServer} from './browsers.mjs';
import {execFileSync} from 'node:child_process';
import {cpSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const suite = suiteFrom('offline', process.argv.slice(2), ['PAGE_FILES']);
const {pageDir, native, win, work} = suite;
const [pageFiles] = suite.extra;
const webRelease = new URL('../../scripts/web_release.py', import.meta.url).pathname;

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
        await tapElements(page, native, win);
        const diff = await settlesTo(page, 'Form1', native.boardAfter(win));
        check('offline, it plays to the win', diff === 0, `${diff} pixels differ`);
        await tapElements(page, native, ['Image3']);
        await waitFor(() => windowShown(page, 'Form2'));
        await tapAt(page, 'Form2', 449 + 53, 226 + 12);
        const frame = await settlesTo(page, 'Form3', native.solutionFrame(0), 900);
        check('offline, the solution window shows its animation at once', frame === 0, `${frame} pixels differ`);
    }
    await noScriptErrors(page, '(offline)');
    await page.close();
}

// A new build on the host: the open page stays whole on its own build while
// the new one is fetched beside it; the next visit gets the new build alone.
async function nextBuild(browser) {
    const dir = join(work, 'host'), files = join(work, 'next');
    cpSync(pageDir, dir, {recursive: true});
    cpSync(pageFiles, files, {recursive: true, preserveTimestamps: true});
    const buildOf = () => readFileSync(join(dir, 'sw.js'), 'utf8').match(/passerive-([0-9a-f]+)/)[1];
    const first = buildOf();
    const server = await startServer(dir);
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const html = readFileSync(join(files, 'index.html'), 'utf8');
    writeFileSync(join(files, 'index.html'), html.replace('</body>', '<p id="next-build" hidden></p>\n</body>'));
    execFileSync('python3', [webRelease, files, dir]);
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

const parts = [
    ['the manifest', manifestAndIcons],
    ['offline', browser => offline(browser)],
    ['the next build', browser => nextBuild(browser)],
];

await runInEngines(parts, suite);
