// Screenshots compared with those committed in test/screenshots (PRISK_UPDATE_SCREENSHOTS=1
// rewrites them: look at each before committing); a differing one leaves its diff in the temp dir.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import pixelmatch from "pixelmatch";
import { PNG } from "pngjs";

const screenshots = join(import.meta.dirname, "../screenshots");
const update = process.env["PRISK_UPDATE_SCREENSHOTS"] === "1";

/** The share of pixels that differ from the committed screenshot (0 when it is written anew). */
export function compareScreenshot(name: string, shot: Buffer): number {
  const file = join(screenshots, `${name}.png`);
  if (update || !existsSync(file)) {
    writeFileSync(file, shot);
    return 0;
  }
  const want = PNG.sync.read(readFileSync(file));
  const got = PNG.sync.read(shot);
  if (want.width !== got.width || want.height !== got.height) return 1;
  const diff = new PNG({ width: want.width, height: want.height });
  const count = pixelmatch(want.data, got.data, diff.data, want.width, want.height, { threshold: 0.1 });
  if (count > 0) writeFileSync(join(tmpdir(), `prisk-${name}-diff.png`), PNG.sync.write(diff));
  return count / (want.width * want.height);
}
