// The web build in a real browser: Chromium (headless, software WebGL) with a phone-sized touch
// viewport plays the page served from build/web. It checks the first frame, a 3 s touch-and-hold
// that moves the bus, sound that starts with that first touch and reaches the browser, a canvas
// that is not blank, Chinese, Japanese and Korean text with every glyph in the page's fonts, a
// stored level surviving a reload, a second tab that does not write, a valid manifest and an
// offline reload through the service worker; it prints the frame rate, the time to the first
// frame and the compressed download.
// Usage: node tests/web/browser_test.mjs BUILD_DIR [--shot docs/web_phone.png]
import { createRequire } from "node:module";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const require = createRequire(import.meta.url);
const cache = process.env.FF_WEB_CACHE || path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "farefair-web");
const puppeteer = require(path.join(cache, "node/node_modules/puppeteer-core"));

const buildDir = path.resolve(process.argv[2] || "build/web");
const shotAt = process.argv.indexOf("--shot") > 0 ? process.argv[process.argv.indexOf("--shot") + 1] : "";
const results = [];
const startedAt = Date.now();
const check = (name, ok, detail = "") => {
  results.push({ name, ok });
  const at = ((Date.now() - startedAt) / 1000).toFixed(0).padStart(4);
  console.log(`${at} s ${ok ? "PASS" : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
};

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const file = path.join(dir, decodeURIComponent(new URL(req.url, "http://x").pathname));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok(server)));
}

const state = (page) => page.evaluate(() => JSON.parse(Module.ccall("ff_state", "string")));
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
async function until(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}; last state ${JSON.stringify(s)}`);
    await sleep(250);
  }
}

// Listens to what the game sends into the page's audio graph for `ms`: an analyser on SDL's
// output node, its peak level, and the context's state at the end.
function listen(page, ms) {
  return page.evaluate(async (ms) => {
    const sdl = Module.SDL2, node = sdl && sdl.audio && sdl.audio.scriptProcessorNode;
    if (!node) return { state: sdl && sdl.audioContext ? sdl.audioContext.state : "none", peak: 0 };
    const analyser = sdl.audioContext.createAnalyser();
    analyser.fftSize = 2048;
    node.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let peak = 0;
    for (const end = performance.now() + ms; performance.now() < end;) {
      await new Promise((ok) => setTimeout(ok, 50));
      analyser.getFloatTimeDomainData(samples);
      for (const v of samples) peak = Math.max(peak, Math.abs(v));
    }
    node.disconnect(analyser);
    return { state: sdl.audioContext.state, peak };
  }, ms);
}

// Plays the bot's finger (ff_bot_touches, in the game's pixels from the bottom left) as touches on
// the canvas until the park opens or `seconds` run out.
async function playByTouch(page, seconds) {
  const cdp = await page.createCDPSession();
  const fingers = new Map();
  const send = (type) => cdp.send("Input.dispatchTouchEvent",
    { type, touchPoints: [...fingers].map(([id, p]) => ({ id, x: p.x, y: p.y })) });
  const t0 = Date.now();
  let touches = 0;
  for (;;) {
    const batch = await page.evaluate(() => {
      const b = JSON.parse(Module.ccall("ff_bot_touches", "string"));
      const r = Module.canvas.getBoundingClientRect();
      b.rect = { left: r.left, top: r.top, width: r.width, height: r.height };
      return b;
    });
    const { rect, width, height } = batch;
    for (const [kind, id, x, y] of batch.events) {
      const at = { x: rect.left + (x * rect.width) / width, y: rect.top + ((height - y) * rect.height) / height };
      if (kind === 0) {
        fingers.set(id, at);
        await send("touchStart");
        touches++;
        await sleep(80);  // a tap stays down for a few frames, as a finger's does
      } else if (fingers.has(id) && kind === 1) {
        fingers.set(id, at);
        await send("touchMove");
      } else if (fingers.has(id)) {
        fingers.delete(id);
        await send("touchEnd");
      }
    }
    const s = await state(page);
    const secondsSpent = (Date.now() - t0) / 1000;
    if (s.park || secondsSpent > seconds) {
      if (fingers.size) {
        fingers.clear();
        await send("touchEnd");
      }
      return { park: s.park, touches, seconds: secondsSpent, level: s.storedLevel };
    }
    await sleep(50);
  }
}

// Loads the page and waits for its first frame; the seconds from navigation to that frame.
async function open(page, url) {
  const t0 = Date.now();
  await page.goto(url, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.ffFirstFrameAt, { timeout: 120000, polling: 100 });
  return (Date.now() - t0) / 1000;
}

// Pixel statistics of the page's screenshot, decoded in the page itself.
async function pixelStats(page) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let sum = 0, sq = 0;
    const colours = new Set();
    for (let i = 0; i < px.length; i += 4) {
      const l = 0.299 * px[i] + 0.587 * px[i + 1] + 0.114 * px[i + 2];
      sum += l;
      sq += l * l;
      if (colours.size < 5000) colours.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
    }
    const n = px.length / 4, mean = sum / n;
    return { mean, stddev: Math.sqrt(Math.max(0, sq / n - mean * mean)), colours: colours.size };
  }, png);
}

function downloadSize() {
  let raw = 0, gz = 0;
  for (const f of ["farefair.wasm", "farefair.data", "farefair.js", "farefair.html"]) {
    const bytes = fs.readFileSync(path.join(buildDir, f));
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gz };
}

async function main() {
  const server = await serve(buildDir);
  const base = `http://127.0.0.1:${server.address().port}/farefair.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ff-web-"));
  const args = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args,
                                           userDataDir: profile, headless: true, protocolTimeout: 180000 });
  const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    page.on("console", (m) => { if (process.env.FF_WEB_VERBOSE) console.log("page:", m.text()); });
    page.on("pageerror", (e) => console.log("page error:", e.message));

    const firstFrame = await open(page, base);
    check("the page draws its first frame", true, `${firstFrame.toFixed(2)} s after navigation`);

    // The bus level is up once the bus exists; a 3 s hold drives it.
    const ready = await until(page, "the bus", (s) => s.bus, 90);
    await sleep(1500);
    const before = await state(page);
    // A phone keeps a page's sound suspended until it is touched; headless Chromium lets it start
    // at once, so the test suspends it first and the first touch must bring it back.
    const untouched = await page.evaluate(async () => {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (!context) return "none";
      await context.suspend();
      return context.state;
    });
    await page.touchscreen.touchStart(195, 600);
    const heard = await listen(page, 3000);
    const held = await state(page);
    await page.touchscreen.touchEnd();
    const moved = Math.hypot(held.bus[0] - before.bus[0], held.bus[2] - before.bus[2]);
    check("a 3 s touch and hold moves the bus", moved > 1, `moved ${moved.toFixed(2)} m on level ${ready.level}`);
    const mixed = held.soundFrames - before.soundFrames, audible = held.soundAudible - before.soundAudible;
    check("the first touch starts the sound and the game's mix reaches the browser",
          untouched === "suspended" && heard.state === "running" && audible > 0 && heard.peak > 0.001,
          `audio context ${untouched} before the touch, ${heard.state} after; the mixer sent ${mixed} frames, ` +
          `${audible} with sound; the browser's analyser peaked at ${heard.peak.toFixed(3)}`);

    const f0 = (await state(page)).frame, t0 = Date.now();
    await sleep(5000);
    const fps = ((await state(page)).frame - f0) / ((Date.now() - t0) / 1000);
    console.log(`fps in Chromium's software WebGL (SwiftShader), 390x844: ${fps.toFixed(1)}`);

    const pixels = await pixelStats(page);
    check("the canvas is not blank", pixels.stddev > 8 && pixels.colours > 50,
          `luminance mean ${pixels.mean.toFixed(1)}, stddev ${pixels.stddev.toFixed(1)}, ${pixels.colours} colours`);
    if (shotAt) {
      await page.screenshot({ path: shotAt });
      console.log(`picture: ${shotAt}`);
    }

    // Chinese, Japanese and Korean: every string of those languages has its glyphs in the fonts the
    // page carries (the CJK font is cut down to the game's characters, so one it lacks is missing).
    await open(page, base + "?lang=ja");
    await until(page, "the bus in Japanese", (s) => s.bus, 90);
    const cjk = await page.evaluate(() => {
      const missing = (text) => Module.ccall("ff_missing_glyphs", "number", ["string"], [text]);
      const out = { strings: 0, missing: [], outside: missing("鬱") };
      for (const lang of ["ja", "ko", "zh_CN", "zh_TW"]) {
        for (const part of ["ui", "code"]) {
          const xml = new TextDecoder().decode(FS.readFile(`/content/Resources/Langue/${lang}_${part}.xml`));
          for (const e of new DOMParser().parseFromString(xml, "text/xml").querySelectorAll("string")) {
            out.strings++;
            if (missing(e.textContent) > 0) out.missing.push(`${lang}: ${e.textContent}`);
          }
        }
      }
      return out;
    });
    const cjkPixels = await pixelStats(page);
    check("Chinese, Japanese and Korean text has every glyph", cjk.strings > 100 && cjk.missing.length === 0 &&
          cjk.outside === 1 && cjkPixels.colours > 50,
          `${cjk.strings} strings, ${cjk.missing.length} with a missing glyph${cjk.missing.length ? " (" + cjk.missing.slice(0, 3).join("; ") + ")" : ""}; ` +
          `a character outside the game's text missing: ${cjk.outside === 1}; ${cjkPixels.colours} colours on the Japanese screen`);
    if (shotAt) {
      const ja = shotAt.replace(/\.png$/, "_ja.png");
      await page.screenshot({ path: ja });
      console.log(`picture: ${ja}`);
    }

    // A stored level survives the reload once its write is acknowledged.
    await open(page, base + "?level=7");
    const stored = await until(page, "level 7 stored and synced", (s) => s.storedLevel === 7 && s.acknowledged >= s.written && s.written > 0, 60);
    await open(page, base);
    const back = await until(page, "the stored level", (s) => s.bus, 90);
    check("a stored level survives a reload", back.storedLevel === 7 && back.level === 7,
          `stored ${back.storedLevel}, playing ${back.level} (${stored.acknowledged} of ${stored.written} writes acknowledged)`);

    // A second tab plays on without writing; while it is in front the first one is hidden and paused.
    const second = await browser.newPage();
    await second.setViewport(phone);
    await open(second, base);
    const s2 = await state(second);
    const notice = await second.$eval("#notice", (n) => n.style.display !== "none" && n.textContent);
    check("a second tab says the game is already open and does not write", /already open/.test(s2.storeProblem) && !!notice,
          `${s2.storeProblem}; written ${s2.written}`);
    await second.bringToFront();
    await sleep(500);
    const hidden = await page.evaluate(() => document.visibilityState);
    const pausedWhileHidden = (await state(page)).paused;
    await page.bringToFront();
    await sleep(500);
    const resumed = await state(page);
    if (hidden === "hidden") {
      check("a hidden page pauses the game and a shown one resumes it", pausedWhileHidden && !resumed.paused,
            `paused ${pausedWhileHidden} while hidden, ${resumed.paused} when shown again`);
    } else {
      console.log(`SKIP a hidden page pauses the game: this browser kept the page ${hidden} behind another tab`);
    }
    await second.close();

    // A whole bus level by touch: the bot decides, the page's touches drive, through to the park.
    await open(page, base + "?level=1&seed=1&autoplay&touches");
    await until(page, "the bus for the touch-driven level", (s) => s.bus, 90);
    const run = await playByTouch(page, 300);
    check("a whole bus level driven by touch ends in the park", run.park,
          `${run.touches} touches over ${run.seconds.toFixed(0)} s; level ${run.level} stored after it`);

    // Installable: Chromium's own reading of the manifest, and its icons.
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send("Page.getAppManifest");
    const parsed = JSON.parse(manifest.data || "{}");
    const icons = await page.evaluate(async (list) => Promise.all(list.map(async (i) => {
      const img = new Image();
      img.src = i.src;
      await img.decode().catch(() => {});
      return `${img.naturalWidth}x${img.naturalHeight}` === i.sizes;
    })), parsed.icons || []);
    check("the manifest is valid with 192 and 512 px icons", manifest.errors.length === 0 && icons.length >= 2 && icons.every(Boolean) &&
          parsed.display && parsed.start_url, manifest.errors.map((e) => e.message).join("; ") || `${icons.length} icons`);

    // Offline: once the service worker has cached the build the page loads with the network cut.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 60000 });
    await page.waitForFunction(async () => (await caches.keys()).length > 0 &&
      (await (await caches.open((await caches.keys())[0])).keys()).length >= 5, { timeout: 60000, polling: 500 });
    // Connections kept alive would hold the close back until they time out.
    const closed = new Promise((ok) => server.close(ok));
    server.closeAllConnections();
    await closed;
    await page.setOfflineMode(true);
    let offline = false, offlineDetail = "";
    try {
      const t = await open(page, base);
      offline = !!(await until(page, "the bus offline", (s) => s.bus, 90));
      offlineDetail = `first frame ${t.toFixed(2)} s`;
    } catch (e) {
      offlineDetail = e.message;
    }
    check("the page loads again with the network cut", offline, offlineDetail);

    const size = downloadSize();
    console.log(`download: ${(size.raw / 1e6).toFixed(2)} MB, ${(size.gz / 1e6).toFixed(2)} MB gzip-compressed (html + js + wasm + data)`);
  } catch (e) {
    check("the browser run", false, e.message);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
