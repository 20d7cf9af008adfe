// A small static server for the staged site, with nothing but node's own modules.
//   node serve.mjs --root DIR [--host 127.0.0.1] [--port 8080] [--with-parent]
// Sends the right types (application/wasm among them), the staged .gz copy where the client
// accepts gzip, and "no-cache" on everything, so the browser asks again each time (answered
// from its cache when nothing changed) and the service worker sees a new version at once.
// Prints "serving http://HOST:PORT/" once listening; --port 0 takes any free port.
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};

function parseArgs(argv) {
  const args = {root: ".", host: "127.0.0.1", port: 8080, withParent: false};
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (flag === "--with-parent") {
      args.withParent = true;
      --i;
      continue;
    }
    if (value === undefined) usage(`${flag} needs a value`);
    if (flag === "--root") args.root = value;
    else if (flag === "--host") args.host = value;
    else if (flag === "--port") args.port = Number(value);
    else usage(`unknown flag ${flag}`);
  }
  if (!Number.isInteger(args.port) || args.port < 0 || args.port > 65535) usage("--port needs a number 0..65535");
  return args;
}

function usage(problem) {
  console.error(`serve: ${problem}\nusage: node serve.mjs --root DIR [--host ADDRESS] [--port N]`);
  process.exit(2);
}

// The file a request path names inside root, or null when it would leave root.
function fileFor(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (name.endsWith("/")) name += "index.html";
  const file = path.join(root, path.normalize(name));
  return file.startsWith(root + path.sep) ? file : null;
}

function answer(root, request, response) {
  const file = request.method === "GET" || request.method === "HEAD" ? fileFor(root, request.url) : null;
  let stat = null;
  try {
    stat = file && fs.statSync(file);
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile()) {
    response.writeHead(file ? 404 : 400, {"Content-Type": "text/plain; charset=utf-8"});
    response.end(file ? "not found\n" : "bad request\n");
    return;
  }
  const headers = {
    "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
    "Cache-Control": "no-cache",
    "Last-Modified": stat.mtime.toUTCString(),
    "Vary": "Accept-Encoding",
  };
  if (request.headers["if-modified-since"] === headers["Last-Modified"]) {
    response.writeHead(304, headers);
    response.end();
    return;
  }
  let body = file;
  const gzip = file + ".gz";
  if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && fs.existsSync(gzip)) {
    body = gzip;
    headers["Content-Encoding"] = "gzip";
  }
  headers["Content-Length"] = fs.statSync(body).size;
  response.writeHead(200, headers);
  if (request.method === "HEAD") response.end();
  else fs.createReadStream(body).pipe(response);
}

// The machine's own addresses on its networks, for a tablet on the same one.
function lanAddresses() {
  const found = [];
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || []) if (a.family === "IPv4" && !a.internal) found.push(a.address);
  return found;
}

const args = parseArgs(process.argv.slice(2));
const root = path.resolve(args.root);
if (!fs.existsSync(path.join(root, "index.html"))) {
  console.error(`serve: ${root} has no index.html (build the site first: scripts/web --build-only)`);
  process.exit(1);
}
const server = http.createServer((request, response) => answer(root, request, response));
server.on("error", (e) => {
  console.error(`serve: cannot listen on ${args.host}:${args.port}: ${e.message}`);
  process.exit(1);
});
server.listen(args.port, args.host, () => {
  const port = server.address().port;
  const shown = args.host === "0.0.0.0" ? "127.0.0.1" : args.host;
  console.log(`serving http://${shown}:${port}/`);
  if (args.host === "0.0.0.0") {
    for (const a of lanAddresses()) console.log(`on this network: http://${a}:${port}/`);
    console.log("(over a network address the game plays but is not kept for offline use: browsers allow that only on https or this machine)");
  }
});
// Open keep-alive connections would hold a plain close() up; a stop is a stop.
const stop = () => {
  server.closeAllConnections();
  server.close(() => process.exit(0));
};
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, stop);
// Started by a test (stdin a pipe from it): ends with it, even when it was killed.
if (args.withParent) {
  process.stdin.on("end", stop);
  process.stdin.resume();
}
