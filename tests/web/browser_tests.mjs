// The staged site in Debian's chromium, one group of checks a run:
//   node browser_tests.mjs start|touch|lifecycle|dump|gate|offline
// Environment: FC_WEB_SITE (the staged site), FC_DESKTOP_BIN (the desktop binary, for the
// dump comparison), FC_WEB_REQUIRED=1 to fail instead of skipping (exit 77) without a site.
// Game time is read from the page's dump (frames of 1/60 s); the wall clock only bounds how
// long a wait may take before the check fails.
import assert from "node:assert/strict";
import {spawn, execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {launch, site, poll, sceneNode, sceneToPage, pageToScene, touch, openGame} from "./browser.mjs";

const group = process.argv[2];
const SKIP = 77;

if (!fs.existsSync(path.join(site.root, "index.html"))) {
  const message = `no staged site at ${site.root} (scripts/web --build-only makes it)`;
  if (process.env.FC_WEB_REQUIRED === "1") {
    console.error(`FAIL: ${message}`);
    process.exit(1);
  }
  console.log(`SKIP: ${message}`);
  process.exit(SKIP);
}

const groups = {
  // The first frame is drawn, the splash gives way to the main menu, a tap on Play is one
  // press and reaches the choice screen.
  async start(browser) {
    const page = await openGame(browser, "?size=720x1280", {width: 405, height: 720, deviceScaleFactor: 1});
    await poll(page, () => window.fcPage.firstFrameAt !== null, "the first frame");
    await poll(page, () => window.fcDump().scene.children[0].class === "MainMenu", "the main menu", 20000);
    const play = sceneNode(await page.evaluate(() => window.fcDump()), "PlayButton") ||
                 sceneNode(await page.evaluate(() => window.fcDump()), (n) => n.picture === "Splash_BT_Play.png");
    assert.ok(play, "the main menu has its Play button");
    const before = await page.evaluate(() => Module._fc_web_pointer_downs());
    const [x, y] = await sceneToPage(page, [play.bbox[0] + play.bbox[2] / 2, play.bbox[1] + play.bbox[3] / 2]);
    await touch(page, "touchStart", x, y);
    await touch(page, "touchEnd", x, y);
    await poll(page, () => window.fcDump().scene.children[0].class === "ChooseBunch", "the choice screen", 20000);
    assert.equal(await page.evaluate(() => Module._fc_web_pointer_downs()) - before, 1, "one tap, one press");
  },

  // A drag of the rod ends where the finger is, within 2 scene pixels, on three viewports:
  // the rod's anchor is compared with the desktop's headless run of the same drag.
  async touch(browser) {
    const viewports = [
      {name: "phone", width: 390, height: 844, deviceScaleFactor: 3},
      {name: "tablet", width: 768, height: 1024, deviceScaleFactor: 2},
      {name: "landscape", width: 1280, height: 800, deviceScaleFactor: 1.5},
    ];
    for (const v of viewports) {
      const page = await openGame(browser, "?scene=PlayAreaToy", v);
      await poll(page, () => window.fcFrame() > 30, `${v.name}: the first toy`, 20000);
      const dump = await page.evaluate(() => window.fcDump());
      const [w, h] = dump.window;
      const rod = sceneNode(dump, "Rod");
      const from = [rod.position[0], rod.position[1]];
      const to = [w * 0.5, h * 0.55];
      const wanted = [0, 0.25, 0.5, 0.75, 1].map((t) => [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]);
      // SDL reads touches in whole CSS pixels, so the finger goes to whole ones, and the desktop
      // gets the scene points those stand for.
      const pagePoints = [], pathPoints = [];
      for (const p of wanted) {
        const [x, y] = await sceneToPage(page, p);
        pagePoints.push([Math.round(x), Math.round(y)]);
        pathPoints.push(await pageToScene(page, pagePoints[pagePoints.length - 1]));
      }
      await touch(page, "touchStart", ...pagePoints[0]);
      for (const p of pagePoints.slice(1)) {
        await touch(page, "touchMove", ...p);
        const frame = await page.evaluate(() => window.fcFrame());
        await poll(page, (f) => window.fcFrame() > f + 2, "the move to be stepped", 5000, frame);
      }
      const held = sceneNode(await page.evaluate(() => window.fcDump()), "Rod");
      // The same drag in the desktop's headless run, in window pixels from the top-left.
      const desktop = desktopRodAfterDrag(w, h, pathPoints);
      const dx = held.position[0] - desktop[0], dy = held.position[1] - desktop[1];
      assert.ok(Math.hypot(dx, dy) <= 2, `${v.name} (${w}x${h}): the rod is at ${held.position}, the desktop's at ${desktop}`);
      await touch(page, "touchEnd", ...pagePoints[pagePoints.length - 1]);
      await page.close();
    }
  },

  // Sound waits for the first touch; a hidden tab stops game time and the sound, a shown one
  // brings both back; the back button is the back key and the page stays.
  async lifecycle(browser) {
    const page = await openGame(browser, "?scene=ChooseBunch", {width: 405, height: 720, deviceScaleFactor: 1}, {suspendAudio: true});
    await poll(page, () => window.fcFrame() > 10, "the choice screen", 20000);
    assert.equal(await page.evaluate(() => window.fcPage.audioState()), "suspended", "no sound before a touch");
    await touch(page, "touchStart", 5, 5);
    await touch(page, "touchEnd", 5, 5);
    await poll(page, () => window.fcPage.audioState() === "running", "the sound after the first touch");

    await page.evaluate(() => window.fcTestVisibility(true));
    await poll(page, () => window.fcPage.audioState() === "suspended", "the sound to stop in a hidden tab");
    const hiddenAt = (await page.evaluate(() => window.fcDump())).time;
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal((await page.evaluate(() => window.fcDump())).time, hiddenAt, "no game time passes while hidden");
    await page.evaluate(() => window.fcTestVisibility(false));
    await poll(page, () => window.fcPage.audioState() === "running", "the sound back in a shown tab");
    await poll(page, (t) => window.fcDump().time > t, "game time again", 5000, hiddenAt);

    const address = page.url();
    await page.evaluate(() => history.back());
    await poll(page, () => window.fcDump().scene.children[0].class === "MainMenu", "the back key's way to the main menu", 10000);
    assert.equal(page.url(), address, "the page stays");
    await page.evaluate(() => history.back());
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(page.url(), address, "the trap is set again after each use");
  },

  // The autoplayed page at frame 2400 equals the desktop's headless run at 40 s.
  async dump(browser) {
    const page = await openGame(browser, "?autoplay&stopAt=2400&size=720x1280", {width: 405, height: 720, deviceScaleFactor: 1});
    await poll(page, () => window.fcFrame() >= 2400, "frame 2400", 180000);
    const web = await page.evaluate(() => window.fcDump());
    const file = path.join(os.tmpdir(), `fc-desktop-${process.pid}.json`);
    execFileSync(process.env.FC_DESKTOP_BIN, ["--headless", "--size", "720x1280", "--autoplay", "--seconds", "40",
                                              "--dump", `40:${file}`, "--assets", process.env.FC_ASSET_DIR], {stdio: "inherit"});
    const desktop = JSON.parse(fs.readFileSync(file, "utf8"));
    fs.rmSync(file);
    for (const key of ["scene", "audio", "host", "globals", "time", "window"])
      assert.deepEqual(web[key], desktop[key], `the dumps differ in ${key}`);
  },

  // The grown-up's gate stands before the store in the browser too: a stray tap sends
  // nothing, and the numbers the board asks for, tapped as a grown-up would, send RateGame
  // and open the store page in a new tab.
  async gate(browser) {
    const page = await openGame(browser, "?scene=MainMenu", {width: 390, height: 844, deviceScaleFactor: 3});
    await poll(page, () => window.fcFrame() > 30 && window.fcDump().scene.children[0].class === "MainMenu",
               "the main menu", 20000);
    await page.evaluate(() => {
      window.fcOpened = [];
      window.open = (url) => (window.fcOpened.push(url), null);
    });
    const tapNode = async (match) => {
      const node = sceneNode(await page.evaluate(() => window.fcDump()), match);
      assert.ok(node, `a node ${match}`);
      const [x, y] = await sceneToPage(page, [node.bbox[0] + node.bbox[2] / 2, node.bbox[1] + node.bbox[3] / 2]);
      const frame = await page.evaluate(() => window.fcFrame());
      await touch(page, "touchStart", x, y);
      await poll(page, (f) => window.fcFrame() > f + 2, "the press", 10000, frame);
      await touch(page, "touchEnd", x, y);
      const up = await page.evaluate(() => window.fcFrame());
      await poll(page, (f) => window.fcFrame() > f + 2, "the lift", 10000, up);
    };
    const rateRequests = async () =>
      (await page.evaluate(() => window.fcDump().host)).filter(([, name]) => name === "RateGame").length;
    await tapNode((n) => n.picture === "Splash_LikeBT.png");
    await poll(page, () => window.fcDump().scene.children[0].state.GateOpen === 1, "the gate", 10000);
    // The board pops in; its keys are read once it stands (half a second of game time).
    const opened = await page.evaluate(() => window.fcFrame());
    await poll(page, (f) => window.fcFrame() > f + 30, "the board standing", 10000, opened);
    const words = sceneNode(await page.evaluate(() => window.fcDump()), "GateWords").text;
    const digits = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"];
    const asked = words.split(/[^a-z]+/).filter((w) => digits.includes(w)).map((w) => digits.indexOf(w));
    assert.equal(asked.length, 3, `three numbers in "${words}"`);
    assert.equal(await rateRequests(), 0, "nothing is sent while the gate stands");
    for (const d of asked) await tapNode(`GateKey[${d}]`);
    const state = (await page.evaluate(() => window.fcDump())).scene.children[0].state;
    assert.equal(state.GateOutcome, "passed", `the gate's state: ${JSON.stringify(state)}`);
    await poll(page, () => window.fcDump().host.some(([, name]) => name === "RateGame"), "RateGame", 10000);
    assert.equal(await rateRequests(), 1);
    assert.deepEqual(await page.evaluate(() => window.fcOpened.length), 1, "the store page opens once");
  },

  // After one visit the game starts and plays with the server gone.
  async offline(browser) {
    const page = await openGame(browser, "?size=720x1280", {width: 405, height: 720, deviceScaleFactor: 1});
    await poll(page, () => navigator.serviceWorker.controller !== null || window.fcPage.firstFrameAt === -1,
               "the service worker", 20000).catch(async () => {
      await page.reload();
      await poll(page, () => navigator.serviceWorker.controller !== null, "the service worker after a reload", 20000);
    });
    await poll(page, () => window.fcPage.restArrivedAt !== null, "every file once", 20000);
    await site.stop();
    await page.goto(page.url());
    await poll(page, () => window.fcPage.firstFrameAt !== null, "the first frame offline", 20000);
    await poll(page, () => window.fcFrame() > 240 && window.fcDump().scene.children[0].class === "MainMenu",
               "the main menu offline", 20000);
  },
};

if (!groups[group]) {
  console.error(`usage: node browser_tests.mjs ${Object.keys(groups).join("|")}`);
  process.exit(2);
}

// The desktop's rod after the same drag: a script of window-pixel events, top-left origin.
function desktopRodAfterDrag(w, h, points) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-drag-"));
  const script = path.join(dir, "drag.txt"), dump = path.join(dir, "drag.json");
  let t = 1.0;
  const lines = points.map((p, i) => `${(t + i * 0.1).toFixed(2)} ${i === 0 ? "down" : "move"} ${p[0]} ${h - p[1]}`);
  const end = t + points.length * 0.1 + 0.1;
  fs.writeFileSync(script, lines.join("\n") + "\n");
  execFileSync(process.env.FC_DESKTOP_BIN, ["--headless", "--size", `${w}x${h}`, "--scene", "PlayAreaToy",
                                            "--script", script, "--dump", `${end.toFixed(2)}:${dump}`,
                                            "--assets", process.env.FC_ASSET_DIR], {stdio: "inherit"});
  const rod = sceneNode(JSON.parse(fs.readFileSync(dump, "utf8")), "Rod");
  fs.rmSync(dir, {recursive: true});
  return rod.position;
}

const browser = await launch();
let status = 0;
try {
  await groups[group](browser);
  console.log(`PASS: web.${group}`);
} catch (e) {
  console.error(`FAIL: web.${group}: ${e.stack || e}`);
  status = 1;
} finally {
  await browser.close().catch(() => {});
  await site.stop();
}
process.exit(status);
