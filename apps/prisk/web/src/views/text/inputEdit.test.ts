import { describe, expect, it } from "vitest";
import { inputEdit } from "./inputEdit";

// "ab", an emoji of two UTF-16 units, "c", a line break, "d", a new paragraph, "e".
const text = "ab😀c\vd\ne";

describe("browser input on the edited text", () => {
  it.each([
    { type: "insertText", data: "x", range: [1, 1], edit: [1, 1, "x"] },
    { type: "insertText", data: "x", range: [3, 1], edit: [1, 3, "x"] },
    { type: "insertReplacementText", data: null, transfer: "word", range: [0, 2], edit: [0, 2, "word"] },
    { type: "insertParagraph", range: [2, 2], edit: [2, 2, "\n"] },
    { type: "insertLineBreak", range: [2, 2], edit: [2, 2, "\v"] },
    { type: "insertFromPaste", data: "ignored", transfer: "pasted", range: [0, 0], edit: [0, 0, "pasted"] },
    { type: "insertFromDrop", transfer: "dropped", range: [5, 6], edit: [5, 6, "dropped"] },
    { type: "insertFromYank", data: "yanked", range: [0, 0], edit: [0, 0, "yanked"] },
    // A collapsed delete takes one code point: both units of the emoji.
    { type: "deleteContentBackward", range: [4, 4], edit: [2, 4, ""] },
    { type: "deleteContentForward", range: [2, 2], edit: [2, 4, ""] },
    { type: "deleteWordBackward", range: [1, 1], edit: [0, 1, ""] },
    { type: "deleteSoftLineForward", range: [8, 8], edit: [8, 9, ""] },
    { type: "deleteByCut", range: [1, 5], edit: [1, 5, ""] },
    { type: "deleteContentBackward", range: [1, 5], edit: [1, 5, ""] },
    // Nothing to delete, nothing to insert, or a type that does nothing.
    { type: "deleteContentBackward", range: [0, 0], edit: undefined },
    { type: "deleteContentForward", range: [text.length, text.length], edit: undefined },
    { type: "insertText", data: "", range: [3, 3], edit: undefined },
    { type: "formatBold", range: [0, 2], edit: undefined },
    { type: "insertLink", data: "https://example.com", range: [0, 2], edit: undefined },
  ])("$type over $range", ({ type, data, transfer, range, edit }) => {
    const got = inputEdit(text, range[0] as number, range[1] as number, { inputType: type, data: data ?? null, transfer });
    expect(got && [got.start, got.end, got.insert]).toEqual(edit);
  });
});
