// How soon a first visit shows the board, beside the page's first contentful
// paint: on a phone as DevTools makes one (412 x 915 at ratio 2.625, touch,
// the network as DevTools' "Slow 4G" applies it, the CPU four times slower)
// and on a desktop without throttling, each load in a fresh browser context
// (cold cache, no service worker) of Debian's headless Chromium. The page is
// served as scripts/serve-web.sh serves it. For each profile it prints each
// load, then the medians of the first contentful paint, the board (the start
// board's paint where the page has one, else the game's first paint) and the
// game's first paint, and the board's median over the first contentful
// paint's. Given more than one page folder (another build to compare with),
// it loads them in turn in each round. Uses the browser tests' puppeteer-core
// (tests/web, installed by scripts/install-web-deps.sh).
//
//   node bench/web_time_to_board.mjs [RUNS [PAGE_DIR...]]      # 5 and build-web/
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const runs = Number(process.argv[2] || 5);
const pageDirs = process.argv.length > 3 ? process.argv.slice(3).map(d => resolve(d)) : [join(root, 'build-web')];
const require = createRequire(join(root, 'tests/web/package.json'));
const {default: puppeteer, PredefinedNetworkConditions} = await import(require.resolve('puppeteer-core'));

const profiles = [
    {name: 'phone', viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
     network: PredefinedNetworkConditions['Slow 4G'], cpu: 4},
    {name: 'desktop', viewport: {width: 1280, height: 1024, deviceScaleFactor: 1}, network: null, cpu: 1},
];

function serve(dir) {
    const server = spawn('python3', [join(root, 'scripts/serve_static.py'), dir, '0'],
                         {stdio: ['ignore', 'pipe', 'ignore']});
    return new Promise(resolveUrl => {
        let text = '';
        server.stdout.on('data', chunk => {
            text += chunk;
            const m = text.match(/http:\/\/[0-9.:]+\//);
            if (m) resolveUrl({server, url: m[0]});
        });
    });
}

// One cold load: the times after navigation, in ms, of the first contentful
// paint, the board and the game's first paint.
async function load(browser, url, profile) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport(profile.viewport);
        await page.setCacheEnabled(false);
        if (profile.network) await page.emulateNetworkConditions(profile.network);
        await page.emulateCPUThrottling(profile.cpu);
        await page.goto(url, {waitUntil: 'load', timeout: 120000});
        await page.waitForFunction(() => performance.getEntriesByName('passerive-first-paint').length > 0,
                                   {timeout: 120000, polling: 50});
        return await page.evaluate(() => new Promise(done => {
            const fcp = performance.getEntriesByName('first-contentful-paint')[0];
            const game = performance.getEntriesByName('passerive-first-paint')[0].startTime;
            const times = board => done({fcp: fcp ? fcp.startTime : NaN, board, game});
            // The start board's paint, where the page has one (its canvas is
            // marked elementtiming="start-board").
            if (!document.querySelector('[elementtiming="start-board"]')) return times(game);
            new PerformanceObserver(list => {
                const entry = list.getEntries().find(e => e.identifier === 'start-board');
                if (entry) times(entry.renderTime || entry.loadTime);
            }).observe({type: 'element', buffered: true});
            setTimeout(() => times(NaN), 2000);
        }));
    } finally {
        await context.close();
    }
}

const median = values => {
    const sorted = values.filter(v => !Number.isNaN(v)).sort((a, b) => a - b);
    return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};
const ms = t => `${Math.round(t)} ms`;

const servers = await Promise.all(pageDirs.map(serve));
const profileDir = mkdtempSync(join(tmpdir(), 'passerive-bench-'));
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profileDir,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
    for (const profile of profiles) {
        const times = pageDirs.map(() => []);
        for (let i = 0; i < runs; i++)
            for (const [k, {url}] of servers.entries()) {
                const t = await load(browser, url, profile);
                times[k].push(t);
                console.log(`${profile.name} ${pageDirs[k]} load ${i + 1}: first contentful paint ${ms(t.fcp)}, ` +
                            `board ${ms(t.board)}, game ${ms(t.game)}`);
            }
        for (const [k, dir] of pageDirs.entries()) {
            const fcp = median(times[k].map(t => t.fcp)), board = median(times[k].map(t => t.board));
            const game = median(times[k].map(t => t.game));
            console.log(`${profile.name} ${dir}: medians of ${runs}: first contentful paint ${ms(fcp)}, ` +
                        `board ${ms(board)} (${(board / fcp).toFixed(2)}x), game ${ms(game)}`);
        }
    }
} finally {
    await browser.close();
    for (const {server} of servers) server.kill();
    rmSync(profileDir, {recursive: true, force: true});
}
