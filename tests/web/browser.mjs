// What the browser tests and the figures share: the site's server, Debian's chromium through
// puppeteer-core, polling (puppeteer's own waitForFunction sometimes never returns), the
// scene-to-page mapping and CDP touches.
import {spawn} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");

// The staged site, served on a free port by platform/web/serve.mjs.
export const site = {
  root: path.resolve(process.env.FC_WEB_SITE || path.join(repo, "build/web/site")),
  process: null,
  address: null,
  async start() {
    if (this.address) return this.address;
    this.process = spawn(process.execPath, [path.join(repo, "platform/web/serve.mjs"), "--root", this.root, "--port", "0",
                                                "--with-parent"], {stdio: ["pipe", "pipe", "inherit"]});
    this.address = await new Promise((resolve, reject) => {
      let text = "";
      this.process.stdout.on("data", (chunk) => {
        text += chunk;
        const found = /serving (http:\/\/\S+)/.exec(text);
        if (found) resolve(found[1]);
      });
      this.process.on("exit", (code) => reject(new Error(`the server ended (${code})`)));
    });
    return this.address;
  },
  async stop() {
    if (!this.process) return;
    const p = this.process;
    this.process = null;
    this.address = null;
    p.kill("SIGTERM");
    await new Promise((r) => (p.exitCode !== null ? r() : p.on("exit", r)));
  },
};

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "fc-chromium-"));
  const args = ["--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: process.env.FC_CHROMIUM || "/usr/bin/chromium", args,
                                          headless: false, protocolTimeout: 240000});
  browser.on("disconnected", () => {
    try {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    } catch {
      // chromium may still be writing its profile as it goes; the folder is in the temp dir
    }
  });
  return browser;
}

// Page-side helpers every test page gets before its own scripts run.
function pageHelpers(suspendAudio) {
  // A headless browser plays sound without a gesture; a real one starts it suspended.
  if (suspendAudio) {
    const Plain = window.AudioContext || window.webkitAudioContext;
    window.AudioContext = window.webkitAudioContext = class extends Plain {
      constructor(...args) {
        super(...args);
        this.suspend();
      }
    };
  }
  // The tab's visibility, as a switch to another tab would set it.
  let hidden = false;
  Object.defineProperty(Document.prototype, "hidden", {get: () => hidden, configurable: true});
  Object.defineProperty(Document.prototype, "visibilityState", {get: () => (hidden ? "hidden" : "visible"), configurable: true});
  window.fcTestVisibility = (h) => {
    hidden = h;
    document.dispatchEvent(new Event("visibilitychange"));
  };
}

// A fresh page on the game with the given query and viewport, the site started if need be.
export async function openGame(browser, query, viewport, {suspendAudio = false} = {}) {
  const address = await site.start();
  const page = await browser.newPage();
  page.on("console", (m) => (m.type() === "error" || m.type() === "warn") && console.log(`page: ${m.text()}`));
  page.on("pageerror", (e) => console.log(`page error: ${e.message}`));
  await page.setViewport({...viewport, isMobile: true, hasTouch: true});
  await page.evaluateOnNewDocument(pageHelpers, suspendAudio);
  await page.goto(address + query);
  return page;
}

// Polls fn in the page (with arg) until it is true; fails naming `what` after timeoutMs.
export async function poll(page, fn, what, timeoutMs = 10000, arg = undefined) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    let ok = false;
    try {
      ok = await page.evaluate(fn, arg);
    } catch (e) {
      ok = false;  // the page is between documents, or the game is not up yet
    }
    if (ok) return;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The first node of a dump whose name is `match`, or for which match(node) is true.
export function sceneNode(dump, match) {
  const test = typeof match === "function" ? match : (n) => n.name === match;
  const walk = (n) => {
    if (!n) return null;
    if (test(n)) return n;
    for (const c of n.children || []) {
      const found = walk(c);
      if (found) return found;
    }
    return null;
  };
  return walk(dump.scene);
}

// A scene point (pixels, bottom-left origin) as a page point (CSS pixels, top-left): the
// scene is letterboxed into the canvas, as the engine draws it.
export async function sceneToPage(page, [sx, sy]) {
  return page.evaluate(([sx, sy]) => {
    const [sw, sh] = window.fcDump().window;
    const box = document.getElementById("canvas").getBoundingClientRect();
    const scale = Math.min(box.width / sw, box.height / sh);
    const left = box.left + (box.width - sw * scale) / 2;
    const top = box.top + (box.height - sh * scale) / 2;
    return [left + sx * scale, top + (sh - sy) * scale];
  }, [sx, sy]);
}

// A page point (CSS pixels, top-left) as a scene point: the inverse of sceneToPage.
export async function pageToScene(page, [px, py]) {
  return page.evaluate(([px, py]) => {
    const [sw, sh] = window.fcDump().window;
    const box = document.getElementById("canvas").getBoundingClientRect();
    const scale = Math.min(box.width / sw, box.height / sh);
    const left = box.left + (box.width - sw * scale) / 2;
    const top = box.top + (box.height - sh * scale) / 2;
    return [(px - left) / scale, sh - (py - top) / scale];
  }, [px, py]);
}

// One finger, through the DevTools protocol as a touchscreen sends it.
export async function touch(page, type, x, y) {
  const session = page._fcSession || (page._fcSession = await page.createCDPSession());
  await session.send("Input.dispatchTouchEvent", {type, touchPoints: type === "touchEnd" ? [] : [{x, y, id: 1}]});
}
