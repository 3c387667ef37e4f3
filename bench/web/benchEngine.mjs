// The engine for the page benchmarks: the relay in a process of its own, and a generated deck of
// slides with a title and three bullets each.
import { spawn } from "node:child_process";
import { accessSync, constants } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
/** The fake shell bridge that the bench pages install before they load. */
export const bridge = join(
  here,
  "../../apps/prisk/web/test/fake-shell/bridge.js",
);

function relayPath() {
  const path =
    process.env.PRISK_DISPATCH_STDIO ??
    join(here, "../../build-release/tools/dispatch_stdio/dispatch_stdio");
  accessSync(path, constants.X_OK);
  return path;
}

/** The engine in a process of its own: one request line in, one reply line out, in order. */
export function startEngine() {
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

/** A deck of `slideCount` slides: a title and three bullets on every slide after the title slide. */
export async function generateDeck(engine, slideCount) {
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
