// Seeds src/locales/control-pairs.json: the texts that name another control, either in quotes
// (“Max tokens”) or as a menu path (File › Options… › AI), each with the keys whose text is that
// control's label. A translation of such a text must say the label as the control's translation
// says it, so the catalog checks read this table. Run it after English texts change:
//   node scripts/control-pairs.mjs
// With --check it writes nothing and fails when a text names a control that the table lacks.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import process from "node:process";
import { format, resolveConfig } from "prettier";

const locales = join(import.meta.dirname, "../src/locales");
const english = Object.assign(
  {},
  ...["common", "app", "warnings"].map((family) => JSON.parse(readFileSync(join(locales, family, "en.json"), "utf8"))),
);

/** A control's label as other texts quote it: without a final "…" or bracket. */
const labelOf = (text) =>
  text
    .replace(/(?:…|\s*\(.*\)|\s*\[.*\])$/u, "")
    .replace(/…$/u, "")
    .trim();

/** The labels a text names: its quotes without placeholders, and each step of its "›" paths. */
function namedLabels(text) {
  const labels = [...text.matchAll(/“([^”{}]+)”/gu)].map((match) => match[1]);
  const steps = text.split(" › ");
  for (let i = 0; i + 1 < steps.length; i++) {
    if (i === 0) labels.push(steps[0].split(/[\s(]/u).pop());
    const next = steps[i + 1];
    labels.push(i + 2 === steps.length ? next.split(/[.,;:)]/u)[0] : next);
  }
  return labels.map(labelOf).filter((label) => label !== "");
}

const byLabel = new Map();
for (const [key, text] of Object.entries(english)) {
  const label = labelOf(text);
  if (!byLabel.has(label)) byLabel.set(label, []);
  byLabel.get(label).push(key);
}

const pairs = [];
for (const [key, text] of Object.entries(english)) {
  for (const label of new Set(namedLabels(text))) {
    pairs.push({ key, label, controls: (byLabel.get(label) ?? []).filter((other) => other !== key) });
  }
}

const out = join(locales, "control-pairs.json");
if (process.argv.includes("--check")) {
  const have = new Set(JSON.parse(readFileSync(out, "utf8")).map((pair) => `${pair.key} ${pair.label}`));
  const missing = pairs.filter((pair) => !have.has(`${pair.key} ${pair.label}`));
  for (const pair of missing) process.stderr.write(`${pair.key} names “${pair.label}”: run node scripts/control-pairs.mjs\n`);
  process.exitCode = missing.length === 0 ? 0 : 1;
} else {
  writeFileSync(out, await format(JSON.stringify(pairs), { ...(await resolveConfig(out)), filepath: out }));
  const loose = pairs.filter((pair) => pair.controls.length === 0).length;
  process.stdout.write(`${pairs.length} texts name a control; ${loose} without a key of their own\n`);
}
