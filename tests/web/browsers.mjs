// The three browser engines the page is played in, behind one small page
// interface shaped like puppeteer's, so that a test is written once for all:
// Debian's Chromium and Firefox ESR through puppeteer-core (Firefox over
// WebDriver BiDi), and WebKitGTK's MiniBrowser through WebKitWebDriver, which
// speaks plain W3C WebDriver over HTTP on a private X desktop of its own.
//
//   const browser = await launch('webkit', {work});
//   const page = await browser.newPage();   // {fresh: true}: a first visit, its
//                                           // own cache and service workers
//   await page.setViewport({width: 1280, height: 1024, deviceScaleFactor: 2});
//   await page.goto(url);
//   await page.evaluate(() => document.title);
//   await page.mouse.click(x, y); await page.mouse.wheel({deltaY: 100});
//   await page.keyboard.press('Space');
//   const {width, height, data} = await page.screenPixels({x, y, width, height});
//   await page.scriptErrors();   // the page's uncaught errors and console errors
//
// What an engine's driver cannot do is named in browser.can, so that a test
// skips it there with its reason: touch (a touchscreen; page.touchscreen is
// null without it), turn (a touch screen's viewport changed while the page is
// open), sideButtons (the mouse's back and forward buttons), ratio(r) (the
// device pixel ratio r exactly; WebKitGTK's scale is a whole number). The
// interface is the part of puppeteer's that the three drivers carry out
// alike; screenPixels and scriptErrors are its own. What only puppeteer's
// engines do (a script before the page's own, the network cut by the
// browser, the accessibility tree) is on page.puppeteer, null in WebKit: a
// test that needs it skips WebKit with its reason.
import puppeteer from 'puppeteer-core';
import {spawn} from 'node:child_process';
import {createServer} from 'node:net';
import {inflateSync} from 'node:zlib';
import {join} from 'node:path';

// Serves the page's folder `dir` as a static host does (serve_static.py), on a
// port of its own choosing; stopped by its process id.
export function startServer(dir) {
    const serveStatic = new URL('../../scripts/serve_static.py', import.meta.url).pathname;
    const server = spawn('python3', [serveStatic, dir, '0'], {stdio: ['ignore', 'pipe', 'ignore']});
    return new Promise((resolve, reject) => {
        let text = '';
        server.stdout.on('data', chunk => {
            text += chunk;
            const m = text.match(/http:\/\/[0-9.:]+\//);
            if (m) resolve({pid: server.pid, url: m[0], process: server});
        });
        server.on('exit', code => reject(new Error(`the server ended (${code})`)));
    });
}

export const engines = ['chromium', 'firefox', 'webkit'];

// The engines named on a test's command line after its own arguments, or
// all three.
export function enginesFrom(args) {
    const wanted = args.length ? args : engines;
    for (const e of wanted)
        if (!engines.includes(e)) throw new Error(`unknown engine ${e} (${engines.join(', ')})`);
    return wanted;
}

export async function launch(engine, {work}) {
    if (engine === 'webkit') return new WebKitBrowser(work);
    const options = engine === 'firefox' ? {
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        userDataDir: join(work, `profile-${engine}`),
    } : {
        executablePath: '/usr/bin/chromium',
        headless: true,
        userDataDir: join(work, `profile-${engine}`),
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run',
               '--force-color-profile=srgb'],
    };
    return new PuppeteerBrowser(engine, await puppeteer.launch(options));
}

// --- Screenshots --------------------------------------------------------------

// The pixels of a PNG as engines write their screenshots (8 bits a channel,
// RGB or RGBA, not interlaced), as R, G, B, A bytes.
export function decodePng(png) {
    let at = 8, width = 0, height = 0, channels = 0;
    const idat = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colour, , , interlace] = body.subarray(8);
            channels = {2: 3, 6: 4}[colour];
            if (depth !== 8 || !channels || interlace) throw new Error(`a PNG of a kind not read here`);
        } else if (type === 'IDAT') {
            idat.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
    const rows = Buffer.alloc(stride * height), data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = rows.subarray(y * stride, (y + 1) * stride), up = y ? rows.subarray((y - 1) * stride) : null;
        for (let i = 0; i < stride; i++) {
            const a = i >= channels ? row[i - channels] : 0, b = up ? up[i] : 0;
            const c = up && i >= channels ? up[i - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            row[i] = (line[i] + predicted) & 0xff;
        }
        for (let x = 0; x < width; x++)
            for (let k = 0; k < 4; k++)
                data[(y * width + x) * 4 + k] = k < channels ? row[x * channels + k] : 255;
    }
    return {width, height, data};
}

// The part of RGBA pixels in a rectangle of whole pixels.
function crop(image, {x, y, width, height}) {
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; row++)
        image.data.copy(data, row * width * 4, ((y + row) * image.width + x) * 4,
                        ((y + row) * image.width + x + width) * 4);
    return {width, height, data};
}

// A rectangle of CSS pixels as the whole device pixels it covers.
function devicePixels(clip, ratio) {
    const x = Math.round(clip.x * ratio), y = Math.round(clip.y * ratio);
    return {x, y, width: Math.round((clip.x + clip.width) * ratio) - x,
            height: Math.round((clip.y + clip.height) * ratio) - y};
}

// --- Chromium and Firefox, through puppeteer ------------------------------------

// Keys as puppeteer names them for Chromium (by code), as BiDi names them
// where it differs: the space is its character, and the keypad's Enter is
// the one WebDriver key whose code is NumpadEnter.
const bidiKeys = {Space: ' ', NumpadEnter: '\uE007'};

class PuppeteerBrowser {
    constructor(engine, browser) {
        this.engine = engine;
        this.browser = browser;
        this.can = {touch: true, turn: true, sideButtons: true, ratio: () => true};
    }
    async newPage({fresh = false} = {}) {
        if (!fresh) return new PuppeteerPage(this.engine, await this.browser.newPage());
        const context = await this.browser.createBrowserContext();
        const page = new PuppeteerPage(this.engine, await context.newPage());
        page.context = context;
        return page;
    }
    async close() { await this.browser.close(); }
}

class PuppeteerPage {
    constructor(engine, page) {
        this.engine = engine;
        this.page = page;
        this.puppeteer = page;
        this.errors = [];
        page.on('pageerror', e => this.errors.push(String(e)));
        page.on('console', m => { if (m.type() === 'error') this.errors.push(m.text()); });
        this.mouse = page.mouse;
        this.touchscreen = page.touchscreen;
        const named = engine === 'firefox' ? key => bidiKeys[key] || key : key => key;
        this.keyboard = {
            down: key => page.keyboard.down(named(key)),
            up: key => page.keyboard.up(named(key)),
            press: key => page.keyboard.press(named(key)),
        };
    }
    goto(url) { return this.page.goto(url, {waitUntil: 'load'}); }
    reload() { return this.page.reload({waitUntil: 'load'}); }
    title() { return this.page.title(); }
    async url() { return this.page.url(); }
    evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
    $eval(selector, fn, ...args) { return this.page.$eval(selector, fn, ...args); }
    click(selector) { return this.page.click(selector); }
    setViewport(viewport) { return this.page.setViewport(viewport); }
    async screenPixels(clip) {
        const png = await this.page.screenshot({encoding: 'binary'});
        const ratio = await this.page.evaluate(() => devicePixelRatio);
        return crop(decodePng(Buffer.from(png)), devicePixels(clip, ratio));
    }
    async scriptErrors() { return this.errors; }
    async close() {
        await this.page.close();
        if (this.context) await this.context.close();
    }
}

// --- WebKit, through WebKitWebDriver ---------------------------------------------

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const xDesktop = new URL('../../scripts/x-desktop.sh', import.meta.url).pathname;

// WebDriver's values of the keys the tests press, by their code names.
const webDriverKeys = {
    Backspace: '\uE003', Tab: '\uE004', Enter: '\uE006', NumpadEnter: '\uE007', ShiftLeft: '\uE008',
    Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C', Space: ' ', Home: '\uE011', ArrowLeft: '\uE012',
    ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017', F2: '\uE032',
    Slash: '/', Comma: ',', Minus: '-',
};

function webDriverKey(code) {
    if (webDriverKeys[code]) return webDriverKeys[code];
    const m = code.match(/^(?:Key|Digit)(.)$/);
    if (m) return m[1].toLowerCase();
    if ([...code].length === 1) return code;
    throw new Error(`no WebDriver key for ${code}`);
}

// WebDriver's number of a mouse button as puppeteer names it. WebKitGTK's
// driver presses the left button for the back and forward ones.
function mouseButton(name = 'left') {
    const number = ['left', 'middle', 'right'].indexOf(name);
    if (number < 0) throw new Error(`WebKit's driver has no mouse button ${name}`);
    return number;
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

// The process groups of the WebKit desktops still running, ended with the
// test's process however it ends, so that none outlives it.
const desktops = new Set();
process.on('exit', () => {
    for (const pid of desktops) try { process.kill(-pid, 'SIGTERM'); } catch { /* already gone */ }
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(1));

// One WebKitWebDriver on an X desktop of its own, whose screen sets what the
// page sees: the device pixel ratio is GDK's whole scale, and a phone's
// viewport is a full-screen window on a screen of the phone's size (a
// window of its own is never narrower than 447 CSS pixels).
class WebKitSession {
    // A busy machine now and then loses the desktop or the driver on its way
    // up: the whole of it is tried again, up to three times.
    static async start(screenOf) {
        for (let attempt = 1; ; attempt++) {
            try {
                return await WebKitSession.tryStart(screenOf);
            } catch (e) {
                if (attempt === 3) throw e;
            }
        }
    }

    static async tryStart({ratio, width, height, fullScreen}) {
        const port = await freePort();
        const screen = fullScreen ? `${width * ratio}x${height * ratio}x24`
                                  : `${width * ratio}x${(height + 100) * ratio}x24`;
        // A process group of its own: the desktop, the driver and the browser
        // it starts end together. What the desktop says on its way up is kept
        // for the error, should it not come up.
        const desktop = spawn('bash', [xDesktop, '--screen', screen, 'WebKitWebDriver', `--port=${port}`],
                              {detached: true, stdio: ['ignore', 'ignore', 'pipe'],
                               env: {...process.env, GDK_SCALE: String(ratio)}});
        let said = '';
        desktop.stderr.on('data', chunk => { said = (said + chunk).slice(-400); });
        desktops.add(desktop.pid);
        const session = new WebKitSession(port, desktop);
        try {
            for (let i = 0; ; i++) {
                try {
                    if ((await session.call('GET', '/status')).ready) break;
                } catch (e) {
                    if (i >= 300 || desktop.exitCode !== null) {
                        const how = desktop.exitCode !== null ? `the desktop ended (${desktop.exitCode})`
                                                              : 'no answer in 30 s';
                        throw new Error(`WebKitWebDriver did not start: ${e.message}; ${how}` +
                                        (said ? `; it said: ${said.trim()}` : ''));
                    }
                }
                await new Promise(r => setTimeout(r, 100));
            }
            const args = ['--automation', ...(fullScreen ? ['--full-screen'] : [])];
            const created = await session.call('POST', '/session', {capabilities: {alwaysMatch: {
                'webkitgtk:browserOptions': {binary: miniBrowser, args}}}});
            session.id = created.sessionId;
            if (!fullScreen) await session.fitWindow(width, height);
        } catch (e) {
            await session.end();
            throw e;
        }
        return session;
    }

    constructor(port, desktop) {
        this.base = `http://127.0.0.1:${port}`;
        this.desktop = desktop;
        this.id = null;
    }

    async call(method, path, body) {
        const where = path.startsWith('/session') || path === '/status' ? path : `/session/${this.id}${path}`;
        const answer = await fetch(this.base + where, {
            method, headers: {'content-type': 'application/json'}, body: body && JSON.stringify(body),
        });
        const {value} = await answer.json();
        if (!answer.ok) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
        return value;
    }

    // Makes the window's viewport the given size: the window's rectangle
    // includes the browser's own bars, measured once the window stands.
    async fitWindow(width, height) {
        await this.call('POST', '/window/rect', {x: 0, y: 0, width, height});
        const [w, h] = await this.call('POST', '/execute/sync',
                                       {script: 'return [innerWidth, innerHeight]', args: []});
        await this.call('POST', '/window/rect', {x: 0, y: 0, width: 2 * width - w, height: 2 * height - h});
    }

    async end() {
        if (this.id) await this.call('DELETE', `/session/${this.id}`).catch(() => {});
        this.id = null;
        try { process.kill(-this.desktop.pid, 'SIGTERM'); } catch { /* already gone */ }
        desktops.delete(this.desktop.pid);
    }
}

// The page's errors, heard from the moment the script runs after each load:
// an error thrown before that is not seen in WebKit.
const watchErrors = `if (!window.testErrors) {
    window.testErrors = [];
    addEventListener('error', e => testErrors.push(String(e.message)));
    addEventListener('unhandledrejection', e => testErrors.push(String(e.reason)));
    const error = console.error.bind(console);
    console.error = (...args) => { testErrors.push(args.join(' ')); error(...args); };
}`;

class WebKitBrowser {
    constructor() {
        this.engine = 'webkit';
        this.idle = new Map(); // sessions not held by a page, by their screen
        this.all = [];
        this.can = {touch: false, turn: false, sideButtons: false, ratio: r => Number.isInteger(r)};
    }
    async newPage({fresh = false} = {}) { return new WebKitPage(this, fresh); }

    // A page holds one session while it is open; a closed page's session
    // serves the next page of the same screen, as a tab of the same browser
    // (the same service workers and caches). A fresh page's session is its
    // own, and ends with it.
    async take(screen, fresh) {
        const key = JSON.stringify(screen), free = this.idle.get(key) || [];
        if (free.length && !fresh) return free.pop();
        const session = await WebKitSession.start(screen);
        session.key = key;
        this.all.push(session);
        return session;
    }
    give(session) {
        if (!this.idle.has(session.key)) this.idle.set(session.key, []);
        this.idle.get(session.key).push(session);
    }
    async close() { await Promise.all(this.all.map(s => s.end())); }
}

class WebKitPage {
    constructor(browser, fresh) {
        this.browser = browser;
        this.fresh = fresh;
        this.engine = 'webkit';
        this.session = null;
        this.screen = {ratio: 1, width: 1280, height: 1024, fullScreen: false};
        this.at = {x: 0, y: 0};
        const self = this;
        this.mouse = {
            move: (x, y, {steps = 1} = {}) => {
                const from = self.at, moves = [];
                for (let i = 1; i <= steps; i++)
                    moves.push({type: 'pointerMove', origin: 'viewport', duration: 0,
                                x: from.x + (x - from.x) * i / steps, y: from.y + (y - from.y) * i / steps});
                self.at = {x, y};
                return self.pointer(moves);
            },
            down: ({button} = {}) => self.pointer([{type: 'pointerDown', button: mouseButton(button)}]),
            up: ({button} = {}) => self.pointer([{type: 'pointerUp', button: mouseButton(button)}]),
            click: (x, y, {button} = {}) => {
                self.at = {x, y};
                return self.pointer([{type: 'pointerMove', origin: 'viewport', duration: 0, x, y},
                                     {type: 'pointerDown', button: mouseButton(button)},
                                     {type: 'pointerUp', button: mouseButton(button)}]);
            },
            // The wheel turned where the mouse is.
            wheel: ({deltaX = 0, deltaY = 0} = {}) => self.call('POST', '/actions', {actions: [
                {type: 'wheel', id: 'wheel', actions: [
                    {type: 'scroll', origin: 'viewport', duration: 0, deltaX, deltaY,
                     x: Math.round(self.at.x), y: Math.round(self.at.y)}]}]}),
        };
        const keys = actions => self.call('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions}]});
        this.keyboard = {
            down: key => keys([{type: 'keyDown', value: webDriverKey(key)}]),
            up: key => keys([{type: 'keyUp', value: webDriverKey(key)}]),
            press: key => keys([{type: 'keyDown', value: webDriverKey(key)},
                                {type: 'keyUp', value: webDriverKey(key)}]),
        };
        this.touchscreen = null;
        this.puppeteer = null;
    }

    async call(method, path, body) {
        if (!this.session) this.session = await this.browser.take(this.screen, this.fresh);
        return this.session.call(method, path, body);
    }
    pointer(actions) {
        return this.call('POST', '/actions', {actions: [
            {type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions}]});
    }

    // The viewport is the X screen's, chosen before the page opens: a
    // page's viewport cannot change once open, and a fractional ratio is
    // taken to the nearest whole one.
    async setViewport({width, height, deviceScaleFactor = 1, isMobile = false}) {
        const screen = {ratio: Math.max(1, Math.round(deviceScaleFactor)), width, height, fullScreen: isMobile};
        if (this.session) {
            if (JSON.stringify(screen) === this.session.key) return;
            throw new Error('WebKit cannot change an open page\'s viewport');
        }
        this.screen = screen;
    }

    async goto(url) {
        await this.call('POST', '/url', {url});
        await this.execute(watchErrors, []);
    }
    async reload() {
        await this.call('POST', '/refresh', {});
        await this.execute(watchErrors, []);
    }
    title() { return this.call('GET', '/title'); }
    url() { return this.call('GET', '/url'); }

    // Runs a script's body, awaiting what it returns; undefined comes back
    // as null, a DOM node as WebDriver's reference to it.
    async execute(body, args) {
        const script = `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => { ${body} }).then(
                value => done({value: value === undefined ? null : value}),
                e => done({thrown: String(e) + (e && e.stack ? ' at ' + e.stack : '')}));`;
        const got = await this.call('POST', '/execute/async', {script, args});
        if (got.thrown !== undefined) throw new Error(`evaluation failed: ${got.thrown}`);
        return got.value;
    }
    evaluate(fn, ...args) {
        const call = typeof fn === 'function' ? `(${fn})(...Array.from(arguments).slice(0, -1))` : fn;
        return this.execute(`return ${call};`, args);
    }
    $eval(selector, fn, ...args) {
        return this.execute(`const el = document.querySelector(arguments[0]);
            if (!el) throw new Error('no element ' + arguments[0]);
            return (${fn})(el, ...Array.from(arguments).slice(1, -1));`, [selector, ...args]);
    }
    async click(selector) {
        const r = await this.$eval(selector, e => {
            const b = e.getBoundingClientRect();
            return {x: b.left + b.width / 2, y: b.top + b.height / 2};
        });
        await this.mouse.click(r.x, r.y);
    }

    // The viewport's screenshot, cut to the rectangle: WebKit's element
    // screenshots come back partly black. In the first second or two after a
    // load, on the busy machine, the screenshot can leave the canvases out
    // (the grey behind them shows) before the window is first on the X
    // screen: it is taken again until two in a row agree.
    async screenPixels(clip) {
        let png = null;
        for (let i = 0; i < 8; i++) {
            const again = Buffer.from(await this.call('GET', '/screenshot'), 'base64');
            if (png && again.equals(png)) break;
            png = again;
            await new Promise(r => setTimeout(r, 250));
        }
        const ratio = await this.evaluate(() => devicePixelRatio);
        return crop(decodePng(png), devicePixels(clip, ratio));
    }
    async scriptErrors() { return this.session ? this.evaluate(() => window.testErrors || []) : []; }

    async close() {
        if (!this.session) return;
        if (this.fresh) {
            await this.session.end();
        } else {
            await this.session.call('POST', '/url', {url: 'about:blank'}).catch(() => {});
            this.browser.give(this.session);
        }
        this.session = null;
    }
}
