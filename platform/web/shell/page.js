// The page around the game: checks the browser can run it, downloads the game's files with a
// progress bar (the splash's small data pack first, the rest while the splash shows), starts
// the WebAssembly host and answers its requests (banner strip, share, store pages, settings
// kept in localStorage), and turns the browser's own events into the game's: the back button
// becomes the back key, a hidden tab silences the sound.
(function () {
  "use strict";

  // Filled in by the site's staging step: the plain size in bytes of each file downloaded
  // before the first frame, for the progress bar.
  const SIZES = @SIZES@;
  const STORE_PAGE = "https://play.google.com/store/apps/details?id=org.fishcarousel.game";
  const MAKER_PAGE = "https://play.google.com/store/search?q=pub:FishCarousel&c=apps";
  const SETTINGS_KEY = "fish-carousel/settings.json";
  const SETTINGS_DIR = "/prefs";

  const canvas = document.getElementById("canvas");
  const loader = document.getElementById("loader");
  const fill = loader.querySelector(".fill");
  const banner = document.getElementById("banner");

  // What the tests and the figures read: when things happened, in page milliseconds.
  const page = {
    firstFrameAt: null,
    restArrivedAt: null,
    errors: [],
    requests: [],
    audioState: () => (audioContext() ? audioContext().state : "none"),
  };
  window.fcPage = page;

  function showMessage(text) {
    const box = document.getElementById("message");
    box.textContent = text;
    box.hidden = false;
    loader.hidden = true;
  }

  function webglWorks() {
    try {
      const probe = document.createElement("canvas");
      return !!(window.WebGLRenderingContext && (probe.getContext("webgl2") || probe.getContext("webgl")));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("This browser cannot play Fish Carousel: it has no WebAssembly. " +
                "Please open the page in an up-to-date Chrome, Firefox, Safari or Edge.");
    return;
  }
  if (!webglWorks()) {
    showMessage("This browser cannot play Fish Carousel: WebGL is switched off or missing. " +
                "Please turn on hardware acceleration in the browser's settings, or use another browser.");
    return;
  }

  // Downloads, each counted towards the progress bar while its bytes arrive.
  const received = {};
  function showProgress() {
    let have = 0, want = 0;
    for (const name in SIZES) {
      want += SIZES[name];
      have += Math.min(received[name] || 0, SIZES[name]);
    }
    const share = want > 0 ? have / want : 0;
    fill.style.width = (100 * share).toFixed(1) + "%";
    loader.setAttribute("aria-valuenow", Math.round(100 * share));
  }
  async function download(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
    if (!response.body || !(name in SIZES)) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      received[name] = length;
      showProgress();
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole.buffer;
  }
  function addScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.async = false;
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load " + src));
      document.body.appendChild(script);
    });
  }
  function failed(error) {
    page.errors.push(String(error));
    console.error(error);
    showMessage("Fish Carousel could not be loaded (" + error.message + "). Please check the connection and reload the page.");
  }

  // The packs the data loaders (made by Emscripten's file packager) ask for, already here.
  const packs = {};
  const wasmBytes = download("fish-carousel.wasm");
  const splashPack = download("fc-splash.data");

  function audioContext() {
    return window.Module && Module.SDL2 ? Module.SDL2.audioContext : null;
  }

  // Browsers keep sound suspended until a gesture; the first touch, click or key starts it.
  let audioWanted = false;
  function unlockAudio() {
    audioWanted = true;
    const context = audioContext();
    if (context && context.state === "suspended" && !document.hidden) context.resume();
  }
  for (const type of ["touchstart", "touchend", "mousedown", "keydown"])
    window.addEventListener(type, unlockAudio, {capture: true, passive: true});

  // A hidden tab is the game's background: the game stops itself on SDL's hidden event, and
  // the sound, which the browser would go on playing, is suspended here until it shows again.
  document.addEventListener("visibilitychange", () => {
    const context = audioContext();
    if (!context) return;
    if (document.hidden) {
      if (context.state === "running") context.suspend();
    } else if (audioWanted && context.state === "suspended") {
      context.resume();
    }
  });

  // The back button or gesture is the game's back key and never leaves the page: one extra
  // history entry stands in front of the page and is put back each time it is used up.
  function armBackTrap() {
    history.pushState({fishCarousel: true}, "", location.href);
  }
  window.addEventListener("popstate", () => {
    armBackTrap();
    if (window.Module && Module._fc_web_back) Module._fc_web_back();
  });
  armBackTrap();

  // The six requests the game sends its host; each is already in the game's own host log.
  function hostRequest(name) {
    page.requests.push(name);
    switch (name) {
      case "BannerShow_Footer":
        banner.hidden = false;
        break;
      case "BannerHide":
        banner.hidden = true;
        break;
      case "Share":
        if (navigator.share)
          navigator.share({title: "Fish Carousel", text: "Fish Carousel, a fishing game for young children", url: location.origin + location.pathname})
            .catch(() => {});
        break;
      case "RateGame":
        window.open(STORE_PAGE, "_blank", "noopener");
        break;
      case "MoreGame":
        window.open(MAKER_PAGE, "_blank", "noopener");
        break;
      default:  // IntertialCall: no advertising on the web
        break;
    }
  }

  function saveSettings(text) {
    try {
      localStorage.setItem(SETTINGS_KEY, text);
    } catch (e) {
      console.warn("settings cannot be kept in this browser: " + e);
    }
  }

  function restoreSettings() {
    FS.mkdirTree(SETTINGS_DIR);
    let text = null;
    try {
      text = localStorage.getItem(SETTINGS_KEY);
    } catch (e) {
      text = null;
    }
    if (text !== null) FS.writeFile(SETTINGS_DIR + "/settings.json", text);
  }

  function firstFrame() {
    if (page.firstFrameAt !== null) return;
    page.firstFrameAt = performance.now();
    loader.hidden = true;
  }

  // The rest of the files come while the splash shows; the host holds the switch to the main
  // menu until they are in.
  // Its loader script runs once the runtime is up, so that it puts the files in at once.
  let runtimeUp;
  const runtimeReady = new Promise((resolve) => (runtimeUp = resolve));
  async function loadRest() {
    packs["fc-rest.data"] = await download("fc-rest.data");
    await runtimeReady;
    await addScript("fc-rest.js");
    page.restArrivedAt = performance.now();
    Module._fc_web_rest_arrived();
  }

  window.Module = {
    canvas: canvas,
    // The host reads the page's query and the viewport in CSS pixels and its pixel ratio.
    arguments: [location.search, String(window.innerWidth), String(window.innerHeight), String(window.devicePixelRatio || 1)],
    preRun: [restoreSettings],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    getPreloadedPackage: (name) => {
      const pack = packs[name];
      delete packs[name];
      return pack || null;
    },
    instantiateWasm: (imports, done) => {
      wasmBytes
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => done(result.instance, result.module))
        .catch(failed);
      return {};
    },
    onAbort: (what) => failed(new Error("the game stopped: " + what)),
    onRuntimeInitialized: () => runtimeUp(),
    // Called by the host (platform/web/page_bridge.cpp).
    fcHost: {firstFrame, hostRequest, saveSettings},
  };

  window.fcFrame = () => (Module._fc_web_frame_count ? Module._fc_web_frame_count() : 0);
  window.fcDump = () => (Module._fc_web_dump ? JSON.parse(UTF8ToString(Module._fc_web_dump())) : null);

  splashPack
    .then((pack) => {
      packs["fc-splash.data"] = pack;
      return Promise.all([addScript("fc-splash.js"), addScript("fish-carousel.js")]);
    })
    .then(() => Promise.all([wasmBytes, splashPack]))
    .then(loadRest)
    .then(keepOfflineCopy)
    .catch(failed);

  // The offline copy is made once every file is in, so that on a first visit its downloads do
  // not compete with the splash's; they mostly revalidate what the browser has just fetched.
  function keepOfflineCopy() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("no offline copy: " + e));
  }
})();
