// The browser build's start-up and weight: loads the page (build-web/, from
// scripts/build-web.sh) in Debian's headless Chromium RUNS times, each in a
// fresh tab without cache, and reports the median time from navigation to the
// board's first paint, beside the page's gzipped weight. Given more than one
// page folder (another build to compare with), it loads them in turn, one
// after the other in each round, and reports each. Uses the browser tests'
// puppeteer-core (tests/web, installed by scripts/install-web-deps.sh).
//
//   node bench/web_first_paint.mjs [RUNS [PAGE_DIR...]]
import {spawn} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const runs = Number(process.argv[2] || 15);
const pageDirs = process.argv.length > 3 ? process.argv.slice(3).map(d => resolve(d)) : [join(root, 'build-web')];
const require = createRequire(join(root, 'tests/web/package.json'));
const {default: puppeteer} = await import(require.resolve('puppeteer-core'));

// What a first visit downloads: the page, its scripts and the wasm (the
// service worker comes after, and the icons only to install).
for (const dir of pageDirs) {
    let weight = 0;
    for (const f of readdirSync(dir).filter(f => /\.(html|js|wasm)$/.test(f) && f !== 'sw.js').sort()) {
        const bytes = readFileSync(join(dir, f));
        const packed = gzipSync(bytes, {level: 9}).length;
        weight += packed;
        console.log(`${dir}/${f}: ${bytes.length} bytes, ${packed} gzipped`);
    }
    console.log(`${dir}: ${(weight / 1024).toFixed(0)} KB gzipped`);
}

function serve(dir) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory',
                                     dir, '0'], {stdio: ['ignore', 'pipe', 'ignore']});
    return new Promise(resolveUrl => {
        let text = '';
        server.stdout.on('data', chunk => {
            text += chunk;
            const m = text.match(/port (\d+)/);
            if (m) resolveUrl({server, url: `http://127.0.0.1:${m[1]}/`});
        });
    });
}
const servers = await Promise.all(pageDirs.map(serve));
const profile = mkdtempSync(join(tmpdir(), 'passerive-bench-'));
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const times = pageDirs.map(() => []);
try {
    for (let i = 0; i < runs; i++) {
        for (const [k, {url}] of servers.entries()) {
            const page = await browser.newPage();
            await page.setCacheEnabled(false);
            await page.goto(url, {waitUntil: 'load'});
            const t = await page.waitForFunction(() => {
                const m = performance.getEntriesByName('passerive-first-paint')[0];
                return m && m.startTime;
            }, {timeout: 30000});
            times[k].push(await t.jsonValue());
            await page.close();
        }
    }
} finally {
    await browser.close();
    for (const {server} of servers) server.kill();
    rmSync(profile, {recursive: true, force: true});
}
for (const [k, dir] of pageDirs.entries()) {
    const sorted = times[k].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    console.log(`${dir}: first paint of the board: median ${Math.round(median)} ms over ${runs} loads ` +
                `(from ${Math.round(sorted[0])} to ${Math.round(sorted[sorted.length - 1])} ms)`);
}
