// Drawing one slide of 60 shapes (text shapes, a table, pictures, a group, connectors) from
// scratch in Chromium, median of 30, beside 60 plain Konva rectangles with a text node each in
// the same page. Goal: at most 3 × the plain nodes and under 16 ms.
//
//   node bench/web/render.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { execFileSync } from "node:child_process";
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { delimiter, dirname, extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const web = join(dirname(fileURLToPath(import.meta.url)), "../../apps/prisk/web");
const { chromium } = createRequire(join(web, "package.json"))("playwright-core");

function findChromium() {
  if (process.env.PRISK_CHROMIUM) return process.env.PRISK_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    const path = join(dir, "chromium");
    try {
      accessSync(path, constants.X_OK);
      return path;
    } catch {
      // not in this folder
    }
  }
  throw new Error("no Chromium found: install Debian's chromium or set PRISK_CHROMIUM");
}

const dist = mkdtempSync(join(tmpdir(), "prisk-render-bench-"));
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
const server = createServer((request, response) => {
  const path = normalize(new URL(request.url ?? "/", "http://localhost").pathname).replace(/^(\.\.[/\\])+/, "");
  try {
    const body = readFileSync(join(dist, path === "/" ? "bench.html" : path));
    response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream" }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});

let browser;
try {
  execFileSync("npx", ["--no-install", "vite", "build", "--config", "test/canvas/vite.config.ts", "--outDir", dist], { cwd: web, stdio: "inherit" });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: ["--disable-gpu", "--no-first-run", "--disable-background-networking"] });
  const page = await browser.newPage({ viewport: { width: 1400, height: 800 }, deviceScaleFactor: 1 });
  await page.goto(`http://127.0.0.1:${server.address().port}/bench.html`);
  await page.waitForFunction(() => document.body.dataset.ready === "1" || document.body.dataset.problem !== undefined);
  page.on("console", (m) => console.log(m.text()));
  const problem = await page.evaluate(() => document.body.dataset.problem);
  if (problem) throw new Error(problem);
  const { slide, warm, baseline, shapes } = await page.evaluate(() => window.__bench(30));
  const ratio = slide / baseline;
  console.log(`slide of ${shapes} shapes from scratch: ${slide.toFixed(2)} ms (median of 30)`);
  console.log(`the same with its text and table layouts reused: ${warm.toFixed(2)} ms`);
  console.log(`${shapes} plain rectangles with a text node each: ${baseline.toFixed(2)} ms`);
  console.log(`ratio ${ratio.toFixed(2)} (goal at most 3) · ${slide < 16 ? "under" : "over"} 16 ms`);
} finally {
  await browser?.close();
  server.close();
  rmSync(dist, { recursive: true, force: true });
}
