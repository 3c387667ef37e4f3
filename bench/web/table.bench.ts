// Laying out and listing the drawing of a 30 × 10 table with text in every cell under a built-in
// style, beside laying out the same 300 cell bodies alone in the same run. Goal: at most 2.5 × the
// bodies alone (each cell is laid out twice; style resolution must stay small).
import { describe } from "vitest";

import { bench } from "./brief";
import type { Table, TextBody } from "../../apps/prisk/web/src/model";
import {
  builtinTableStyles,
  layoutTable,
  tableDrawList,
} from "../../apps/prisk/web/src/render/table";
import {
  estimateText,
  layoutTextBody,
  runStyleResolver,
  type TextLayoutEnv,
} from "../../apps/prisk/web/src/render/text";

const px = 9525;
const rows = 30;
const cols = 10;
const bodies: TextBody[] = Array.from({ length: rows * cols }, (_, i) => ({
  props: {},
  paragraphs: [
    { runs: [{ text: `Cell ${i}: revenue up by ${i % 17} percent` }] },
  ],
}));
const table: Table = {
  rows: Array.from({ length: rows }, () => ({ height: 370840 })),
  cols: Array.from({ length: cols }, () => ({ width: 1219200 })),
  cells: Array.from({ length: rows }, (_, r) =>
    bodies.slice(r * cols, (r + 1) * cols).map((text) => ({ text })),
  ),
  styleId: builtinTableStyles.find(
    (s) => s.name === "Medium Style 2 - Accent 1",
  )?.id as string,
  look: { firstRow: true, bandRows: true },
};

const resolve = runStyleResolver(undefined, {});
const env = (width: number, height: number): TextLayoutEnv => ({
  width,
  height,
  measure: estimateText,
  runStyle: (props) => resolve({ size: 1800, ...props }),
  paragraphProps: (p) => p,
});

describe("a 30 × 10 table", () => {
  bench("layoutTable and its draw list", () => {
    // a new table value, as after an edit: nothing resolved for it yet
    const changed = {
      ...table,
      cells: table.cells.map((row) =>
        row.map((c) => ({ ...c, text: { ...c.text } })),
      ),
    };
    tableDrawList(
      changed,
      layoutTable(changed, undefined, {}, undefined, estimateText),
      {},
    );
  });
  bench("layoutTextBody of the 300 cell bodies (baseline)", () => {
    for (const body of bodies)
      layoutTextBody(body, env(1219200 / px, 370840 / px));
  });
});
