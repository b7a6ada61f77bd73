// The browser build's start-up and weight: loads the page (build-web/, from
// scripts/build-web.sh) in Debian's headless Chromium RUNS times, each in a
// fresh tab without cache, and reports the median time from navigation to the
// board's first paint, beside the page's gzipped weight. Uses the browser
// tests' puppeteer-core (tests/web, installed by scripts/check-web.sh).
//
//   node bench/web_first_paint.mjs [RUNS]
import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const runs = Number(process.argv[2] || 15);
const require = createRequire(join(root, 'tests/web/package.json'));
const {default: puppeteer} = await import(require.resolve('puppeteer-core'));
const pageDir = join(root, 'build-web');

let weight = 0;
for (const f of ['index.html', 'desktop.js', 'game.js', 'game.wasm']) {
    const bytes = readFileSync(join(pageDir, f));
    const packed = gzipSync(bytes, {level: 9}).length;
    weight += packed;
    console.log(`${f}: ${bytes.length} bytes, ${packed} gzipped`);
}
console.log(`page: ${(weight / 1024).toFixed(0)} KB gzipped`);

const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory',
                                 pageDir, '0'], {stdio: ['ignore', 'pipe', 'ignore']});
const url = await new Promise(resolve => {
    let text = '';
    server.stdout.on('data', chunk => {
        text += chunk;
        const m = text.match(/port (\d+)/);
        if (m) resolve(`http://127.0.0.1:${m[1]}/`);
    });
});
const profile = mkdtempSync(join(tmpdir(), 'passerive-bench-'));
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const times = [];
try {
    for (let i = 0; i < runs; i++) {
        const page = await browser.newPage();
        await page.setCacheEnabled(false);
        await page.goto(url, {waitUntil: 'load'});
        const t = await page.waitForFunction(() => {
            const m = performance.getEntriesByName('passerive-first-paint')[0];
            return m && m.startTime;
        }, {timeout: 30000});
        times.push(await t.jsonValue());
        await page.close();
    }
} finally {
    await browser.close();
    process.kill(server.pid);
    rmSync(profile, {recursive: true, force: true});
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first paint of the board: median ${Math.round(median)} ms over ${runs} loads ` +
            `(from ${Math.round(times[0])} to ${Math.round(times[times.length - 1])} ms)`);
