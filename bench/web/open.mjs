// Opening a generated deck of 200 slides in the editor's root in Chromium, on the real engine: from
// the reply that installs the presentation to the ribbon shown and the current slide drawn, median
// of 10, beside that slide drawn alone with the slide renderer from the same reply in the same
// page. Goal: at most 1.5 ×, so that the root does no work per slide when a deck opens.
//
//   node bench/web/open.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser,
//                                   PRISK_DISPATCH_STDIO the engine relay)
import { spawn } from "node:child_process";
import { accessSync, constants } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { onBenchPage } from "./benchPage.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const bridge = join(here, "../../apps/prisk/web/test/fake-shell/bridge.js");
const slideCount = 200;

function relayPath() {
  const path =
    process.env.PRISK_DISPATCH_STDIO ??
    join(here, "../../build-release/tools/dispatch_stdio/dispatch_stdio");
  accessSync(path, constants.X_OK);
  return path;
}

/** The engine in a process of its own: one request line in, one reply line out, in order. */
function startEngine() {
  const child = spawn(relayPath(), [], { stdio: ["pipe", "pipe", "inherit"] });
  const waiting = [];
  let buffered = "";
  child.stdout.setEncoding("utf8");
  child.stdout.on("data", (chunk) => {
    buffered += chunk;
    for (
      let end;
      (end = buffered.indexOf("\n")) >= 0;
      buffered = buffered.slice(end + 1)
    )
      waiting.shift()?.(buffered.slice(0, end));
  });
  const dispatch = (text) =>
    new Promise((resolve) => {
      waiting.push(resolve);
      child.stdin.write(`${text}\n`);
    });
  const send = async (request) => {
    const reply = JSON.parse(await dispatch(JSON.stringify(request)));
    if (!reply.ok)
      throw new Error(
        `the engine refused ${request.type}: ${JSON.stringify(reply)}`,
      );
    return reply.ok;
  };
  return { dispatch, send, close: () => child.stdin.end() };
}

const paragraph = (text) => ({ runs: [{ text }] });

/** A title and three bullets on every slide after the title slide. */
async function generateDeck(engine) {
  for (let i = 1; i < slideCount; i++)
    await engine.send({
      type: "apply",
      command: { type: "addSlide", layout: "titleContent", newId: -1 },
    });
  const { presentation } = await engine.send({ type: "getPresentation" });
  for (const [n, slide] of presentation.slides.entries()) {
    for (const shape of slide.shapes) {
      const text = shape.kind?.value?.text;
      if (!text || !shape.placeholder) continue;
      const paragraphs = /title/i.test(shape.placeholder)
        ? [paragraph(`Quarter ${n + 1}: where the numbers went`)]
        : [
            "Revenue grew in every region",
            "Costs held flat against the plan",
            `Next review on day ${n + 3}`,
          ].map(paragraph);
      await engine.send({
        type: "apply",
        command: {
          type: "setTextBody",
          shape: shape.id,
          body: { ...text, paragraphs },
        },
      });
    }
  }
}

const engine = startEngine();
try {
  await generateDeck(engine);
  await onBenchPage(
    "test/canvas/vite.config.ts",
    async (page) => {
      const { open, alone, slides, shapes } = await page.evaluate(() =>
        window.__openBench(10),
      );
      console.log(
        `opening a deck of ${slides} slides in the root, to its first slide (${shapes} shapes) drawn: ${open.toFixed(1)} ms (median of 10)`,
      );
      console.log(
        `that slide alone from the same reply: ${alone.toFixed(1)} ms`,
      );
      console.log(`ratio ${(open / alone).toFixed(2)} (goal at most 1.5)`);
    },
    {
      page: "open.html",
      prepare: async (page) => {
        await page.addInitScript({ path: bridge });
        await page.exposeFunction("__fakeDispatch", (text) =>
          engine.dispatch(text),
        );
      },
    },
  );
} finally {
  engine.close();
}
