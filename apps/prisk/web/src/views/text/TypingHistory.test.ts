import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { HISTORY_LIMIT, TypingHistory, type Snapshot } from "./TypingHistory";

/** A session typed into through the history as the overlay does: each edit recorded, then made. */
function typist() {
  const history = new TypingHistory();
  let now: Snapshot = { text: "", body: undefined, start: 0, end: 0 };
  return {
    history,
    edit(insert: string, kind = "insertText") {
      history.record(kind, insert, now);
      const text = now.text.slice(0, now.start) + insert + now.text.slice(now.end);
      const caret = now.start + insert.length;
      now = { text, body: undefined, start: caret, end: caret };
    },
    undo: () => (now = history.undo(now) ?? now).text,
    redo: () => (now = history.redo(now) ?? now).text,
    /** The texts each undo goes back to, until none is left. */
    undoAll() {
      const seen: string[] = [];
      while (history.undoList.length > 0) seen.push(this.undo());
      return seen;
    },
    get text() {
      return now.text;
    },
  };
}

describe("the typing history", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  // Each step: the text inserted, its input type, and the pause before it in ms.
  it.each([
    { name: "three letters are one step", steps: [["a"], ["b"], ["c"]], undone: [""] },
    { name: "two words are two steps", steps: [["a"], ["b"], [" "], ["c"], ["d"]], undone: ["ab", ""] },
    { name: "a letter 1499 ms later goes on typing", steps: [["a"], ["b", "insertText", 1499]], undone: [""] },
    { name: "a letter 1501 ms later starts a step", steps: [["a"], ["b", "insertText", 1501]], undone: ["a", ""] },
    { name: "a new paragraph is a step of its own", steps: [["a"], ["\n", "insertParagraph"], ["b"]], undone: ["a\n", "a", ""] },
    { name: "a paste after typing is a step", steps: [["a"], ["xy", "paste"], ["b"]], undone: ["axy", "a", ""] },
    { name: "a composition is a step of its own", steps: [["a"], ["か", "composition"], ["b"]], undone: ["aか", "a", ""] },
  ] as const)("$name", ({ steps, undone }) => {
    const t = typist();
    for (const [insert, kind, pause] of steps as readonly (readonly [string, string?, number?])[]) {
      vi.advanceTimersByTime(pause ?? 10);
      t.edit(insert, kind ?? "insertText");
    }
    expect(t.undoAll()).toEqual(undone);
  });

  it("keeps the newest 200 steps", () => {
    const t = typist();
    for (let i = 0; i < HISTORY_LIMIT + 50; i++) t.edit(String(i % 10), "insertParagraph");
    expect(t.history.undoList).toHaveLength(HISTORY_LIMIT);
    // The oldest step left goes back to the text after the first 50 edits.
    expect(t.undoAll().at(-1)).toHaveLength(50);
  });

  it("redoes what was undone until a new edit clears the way", () => {
    const t = typist();
    t.edit("a");
    vi.advanceTimersByTime(2000);
    t.edit("b");
    expect([t.undo(), t.undo(), t.redo(), t.redo()]).toEqual(["a", "", "a", "ab"]);
    t.undo();
    t.edit("c");
    expect(t.history.redoList).toEqual([]);
    expect(t.redo()).toBe("ac");
    // A letter right after an undo does not join the step before it.
    expect(t.undoAll()).toEqual(["a", ""]);
  });
});
