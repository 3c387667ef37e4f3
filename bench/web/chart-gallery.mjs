// Opening the Insert Chart dialog in Chromium until its preset thumbnails and its preview are in
// the page and laid out, median of 30, beside the SVG texts of the same charts written with
// chartSceneSvg in the same page. Goal: at most 1.5 ×. The dialog writes its pictures once and
// reuses them.
//
//   node bench/web/chart-gallery.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { execFileSync } from "node:child_process";
import {
  accessSync,
  constants,
  mkdtempSync,
  readFileSync,
  rmSync,
} from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { delimiter, dirname, extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const web = join(
  dirname(fileURLToPath(import.meta.url)),
  "../../apps/prisk/web",
);
const { chromium } = createRequire(join(web, "package.json"))(
  "playwright-core",
);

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
  throw new Error(
    "no Chromium found: install Debian's chromium or set PRISK_CHROMIUM",
  );
}

const dist = mkdtempSync(join(tmpdir(), "prisk-gallery-bench-"));
const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
};
const server = createServer((request, response) => {
  const path = normalize(
    new URL(request.url ?? "/", "http://localhost").pathname,
  ).replace(/^(\.\.[/\\])+/, "");
  try {
    const body = readFileSync(join(dist, path === "/" ? "gallery.html" : path));
    response
      .writeHead(200, {
        "Content-Type": types[extname(path)] ?? "application/octet-stream",
      })
      .end(body);
  } catch {
    response.writeHead(404).end();
  }
});

let browser;
try {
  execFileSync(
    "npx",
    [
      "--no-install",
      "vite",
      "build",
      "--config",
      "test/canvas/vite.config.ts",
      "--outDir",
      dist,
    ],
    { cwd: web, stdio: "inherit" },
  );
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
    ],
  });
  const page = await browser.newPage({
    viewport: { width: 1400, height: 800 },
    deviceScaleFactor: 1,
  });
  page.on("console", (m) => console.log(m.text()));
  await page.goto(`http://127.0.0.1:${server.address().port}/gallery.html`);
  await page.waitForFunction(
    () =>
      document.body.dataset.ready === "1" ||
      document.body.dataset.problem !== undefined,
  );
  const problem = await page.evaluate(() => document.body.dataset.problem);
  if (problem) throw new Error(problem);
  const { dialog, baseline, thumbnails } = await page.evaluate(() =>
    window.__bench(30),
  );
  console.log(
    `Insert Chart dialog opened, ${thumbnails} thumbnails and the preview drawn: ${dialog.toFixed(2)} ms (median of 30)`,
  );
  console.log(
    `the same ${thumbnails + 1} charts as SVG texts: ${baseline.toFixed(2)} ms`,
  );
  console.log(`ratio ${(dialog / baseline).toFixed(2)} (goal at most 1.5)`);
} finally {
  await browser?.close();
  server.close();
  rmSync(dist, { recursive: true, force: true });
}
