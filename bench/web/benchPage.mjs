// The Chromium side of the page benchmarks: builds a test page with its vite config into a scratch
// folder, serves it on loopback, opens its page (bench.html unless named) once it is ready and
// hands the page over.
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

const dist = mkdtempSync(join(tmpdir(), "prisk-web-bench-"));
const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
};
let entry = "bench.html";
const server = createServer((request, response) => {
  const path = normalize(
    new URL(request.url ?? "/", "http://localhost").pathname,
  ).replace(/^(\.\.[/\\])+/, "");
  try {
    const body = readFileSync(join(dist, path === "/" ? entry : path));
    response
      .writeHead(200, {
        "Content-Type": types[extname(path)] ?? "application/octet-stream",
        // Cross-origin isolated, so that performance.now() counts in microseconds, not tenths of
        // a millisecond: the shorter timings would otherwise move in steps near their own size.
        "Cross-Origin-Opener-Policy": "same-origin",
        "Cross-Origin-Embedder-Policy": "require-corp",
      })
      .end(body);
  } catch {
    response.writeHead(404).end();
  }
});

/**
 * The number of timed runs a benchmark makes: `count`, or two in a brief run (PRISK_BENCH_BRIEF
 * set, as the test run makes it), which only shows that the benchmark still runs.
 */
export function runs(count) {
  return process.env.PRISK_BENCH_BRIEF === undefined
    ? count
    : Math.min(count, 2);
}

/**
 * Runs `measure` on the built bench page of `config` (relative to apps/prisk/web); `page` names
 * another page of the build, `prepare` runs on the browser page before it loads.
 */
export async function onBenchPage(
  config,
  measure,
  { page: name = "bench.html", prepare } = {},
) {
  let browser;
  entry = name;
  try {
    execFileSync(
      "npx",
      ["--no-install", "vite", "build", "--config", config, "--outDir", dist],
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
    await prepare?.(page);
    await page.goto(`http://127.0.0.1:${server.address().port}/${name}`);
    await page.waitForFunction(
      () =>
        document.body.dataset.ready === "1" ||
        document.body.dataset.problem !== undefined,
    );
    page.on("console", (m) => console.log(m.text()));
    const problem = await page.evaluate(() => document.body.dataset.problem);
    if (problem) throw new Error(problem);
    await measure(page);
  } finally {
    await browser?.close();
    server.close();
    rmSync(dist, { recursive: true, force: true });
  }
}
