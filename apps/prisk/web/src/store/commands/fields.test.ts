import { describe, expect, it } from "vitest";
import type { TextBody, TextField } from "../../model";
import { withFieldRun } from "./fields";

const bold = { bold: true };
const number: TextField = { kind: "slideNumber" };
const date: TextField = { kind: "dateTime", value: { format: 1 } };
const body = (...paragraphs: TextBody["paragraphs"]): TextBody => ({ props: {}, paragraphs });

describe("a field laid into text", () => {
  it.each<[string, TextBody, number, TextBody, number]>([
    [
      "splits a plain run, in its style",
      body({ runs: [{ text: "Page ", props: bold }, { text: "of" }] }, { runs: [{ text: "ab", props: bold }] }),
      9,
      body(
        { runs: [{ text: "Page ", props: bold }, { text: "of" }] },
        {
          runs: [
            { text: "a", props: bold },
            { text: "7", field: number, props: bold },
            { text: "b", props: bold },
          ],
        },
      ),
      10,
    ],
    [
      "goes between runs at their boundary, in the earlier one's style",
      body({ runs: [{ text: "ab", props: bold }, { text: "cd" }] }),
      2,
      body({ runs: [{ text: "ab", props: bold }, { text: "7", field: number, props: bold }, { text: "cd" }] }),
      3,
    ],
    [
      "after another field: after the paragraph's runs",
      body({ runs: [{ text: "1/2/2026", field: date }, { text: "x" }] }, { runs: [{ text: "12", field: number }] }),
      11,
      body(
        { runs: [{ text: "1/2/2026", field: date }, { text: "x" }] },
        {
          runs: [
            { text: "12", field: number },
            { text: "7", field: number },
          ],
        },
      ),
      13,
    ],
    ["into an empty body", body(), 0, body({ runs: [{ text: "7", field: number }] }), 1],
    ["into an empty paragraph", body({ runs: [] }), 0, body({ runs: [{ text: "7", field: number }] }), 1],
  ])("%s", (_, before, caret, after, caretAfter) => {
    expect(withFieldRun(before, caret, "7", number)).toEqual({ body: after, caret: caretAfter });
  });
});
