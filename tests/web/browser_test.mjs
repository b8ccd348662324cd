// The web build in a real browser: Chromium (headless, software WebGL) with a phone-sized touch
// viewport plays the page served from build/web. It checks the first frame, a 3 s touch-and-hold
// that moves the bus, a canvas that is not blank, a stored level surviving a reload, a second tab
// that does not write, a valid manifest and an offline reload through the service worker; it
// prints the frame rate, the time to the first frame and the compressed download.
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
const check = (name, ok, detail = "") => {
  results.push({ name, ok });
  console.log(`${ok ? "PASS" : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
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
  const args = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required"];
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
    const before = (await state(page)).bus;
    await page.touchscreen.touchStart(195, 600);
    await sleep(3000);
    const held = await state(page);
    await page.touchscreen.touchEnd();
    const moved = Math.hypot(held.bus[0] - before[0], held.bus[2] - before[2]);
    check("a 3 s touch and hold moves the bus", moved > 1, `moved ${moved.toFixed(2)} m on level ${ready.level}`);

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
    await new Promise((ok) => server.close(ok));
    server.closeAllConnections?.();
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
