// The browser version's figures (bench/README.md): download sizes, time to the first frame on
// the local server and on an emulated 20 Mbit/s link with 40 ms latency (cold), the frame
// rate over 10 s of autoplay at 720x1280, and memory over a long autoplayed run.
//   node bench/web_figures.mjs [--minutes 10] [--runs 5]
// Needs the staged site (scripts/web --build-only) and tests/web's node_modules.
import fs from "node:fs";
import path from "node:path";
import {launch, site, poll, openGame} from "../tests/web/browser.mjs";

const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? Number(argv[argv.indexOf(name) + 1]) : fallback);
const minutes = option("--minutes", 10);
const runs = option("--runs", 5);
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const sizes = JSON.parse(fs.readFileSync(path.join(site.root, "sizes.json"), "utf8"));
console.log("| file | bytes | gzip |\n|---|---|---|");
for (const name of ["fish-carousel.wasm", "fish-carousel.js", "fc-splash.data", "fc-rest.data"])
  console.log(`| ${name} | ${mb(sizes[name].bytes)} MB | ${mb(sizes[name].gzip)} MB |`);

const browser = await launch();
const viewport = {width: 405, height: 720, deviceScaleFactor: 1};

// Cold: a fresh browser context (no cache, no service worker) for each load.
async function firstFrame(link) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", {cacheDisabled: true});
  if (link) await cdp.send("Network.emulateNetworkConditions", {offline: false, ...link});
  await page.setViewport(viewport);
  const address = await site.start();
  await page.goto(address + "?size=720x1280", {waitUntil: "domcontentloaded"});
  await poll(page, () => window.fcPage && window.fcPage.firstFrameAt !== null, "the first frame", 60000);
  const at = await page.evaluate(() => [window.fcPage.firstFrameAt, performance.timeOrigin]);
  await poll(page, () => window.fcPage.restArrivedAt !== null, "the second pack", 60000);
  const rest = await page.evaluate(() => window.fcPage.restArrivedAt);
  await context.close();
  return {first: at[0], rest};
}

for (const [label, link] of [["local server", null],
                             ["20 Mbit/s, 40 ms", {latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8}]]) {
  const times = [];
  for (let i = 0; i < runs; ++i) times.push(await firstFrame(link));
  console.log(`first frame, ${label}: median ${median(times.map((t) => t.first)).toFixed(0)} ms ` +
              `(second pack in at ${median(times.map((t) => t.rest)).toFixed(0)} ms) over ${runs} cold loads`);
}

// Frame rate: animation frames the page draws over 10 s of autoplay (wall time, swiftshader).
{
  const page = await openGame(browser, "?autoplay&size=720x1280", viewport);
  await poll(page, () => window.fcFrame() > 300, "the main menu", 60000);
  const count = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => (now - start < 10000 ? (++frames, requestAnimationFrame(tick)) : resolve([frames, now - start]));
    requestAnimationFrame(tick);
  }));
  const steps = await page.evaluate(() => window.fcFrame());
  console.log(`frame rate, 10 s of autoplay at 720x1280: ${(count[0] / (count[1] / 1000)).toFixed(1)} fps (game at frame ${steps})`);

  // Memory: the wasm heap and the JS heap each minute of a long autoplayed run.
  const rows = [];
  for (let m = 0; m <= minutes; ++m) {
    if (m > 0) await new Promise((r) => setTimeout(r, 60000));
    rows.push(await page.evaluate(() => [window.fcFrame(), Module.HEAP8.length, performance.memory ? performance.memory.usedJSHeapSize : 0]));
  }
  console.log("| minute | game frame | wasm memory | JS heap used |\n|---|---|---|---|");
  rows.forEach(([f, wasm, js], m) => console.log(`| ${m} | ${f} | ${mb(wasm)} MB | ${mb(js)} MB |`));
}

await browser.close();
await site.stop();
