// The format pane on a store over the real engine: what its fields, lock and choices send.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { PriskCommand } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { run } from "../../store/actions/editing";
import { select } from "../../store/actions/selection";
import { openFormatPane } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { FormatPane } from "./FormatPane";

let on: StoreOnEngine | undefined;

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(async () => {
  resetPage();
  await on?.close();
  on = undefined;
});

const inch = 914400;

/** The editing deck with these shapes selected and the pane open on a page. */
async function paneOnEngine(selected: number[], page = "size", setUp: PriskCommand[] = []): Promise<StoreOnEngine> {
  on = await storeOnEngine();
  for (const command of setUp) await run(on.store, command);
  select(on.store, selected);
  openFormatPane(on.store, page);
  on.backend.sent.length = 0;
  render(
    <EditorProvider store={on.store}>
      <FormatPane />
    </EditorProvider>,
  );
  return on;
}

const engine = () => {
  if (!on) throw new Error("no engine");
  return on;
};
const settle = () => act(() => engine().store.enqueue(() => Promise.resolve()));
const field = (id: string) => screen.getByTestId(id) as HTMLInputElement;
async function type(id: string, text: string, leave: "Enter" | "blur" = "Enter") {
  act(() => {
    fireEvent.change(field(id), { target: { value: text } });
    if (leave === "Enter") fireEvent.keyDown(field(id), { key: "Enter" });
    else fireEvent.blur(field(id));
  });
  await settle();
}
const frameOf = (id: number) =>
  engine()
    .store.getState()
    .doc.pres?.slides[0]?.shapes.find((s) => s.id === id)?.transform;

describe("FormatPane's size page", () => {
  it("leaves Height empty for different heights and sets both to the typed one in one frame change", async () => {
    await paneOnEngine([11, 13]);
    expect(field("fmt-height").value).toBe("");
    expect(field("fmt-x").value).toBe("");
    await type("fmt-height", "5");
    expect(engine().applied()).toEqual([
      {
        type: "setTransform",
        shapes: [
          [11, { x: 952500, y: 952500, w: 1905000, h: 5 * inch }],
          [13, { x: 952500, y: 3810000, w: 952500, h: 5 * inch }],
        ],
      },
    ]);
    expect(field("fmt-height").value).toBe("5");
  });

  it("sends nothing for text that does not read or for the value shown, and restores the field", async () => {
    await paneOnEngine([11]);
    expect(field("fmt-width").value).toBe("2.08");
    await type("fmt-width", "abc", "blur");
    await type("fmt-width", "", "Enter");
    await type("fmt-rotation", "0");
    expect(engine().applied()).toEqual([]);
    expect(field("fmt-width").value).toBe("2.08");
  });

  it("stores rotation −90 as 270 and clamps a position into its range", async () => {
    await paneOnEngine([11]);
    await type("fmt-rotation", "-90");
    expect(frameOf(11)?.rotationDeg).toBe(270);
    expect(field("fmt-rotation").value).toBe("270");
    await type("fmt-x", "1,5", "blur");
    expect(frameOf(11)?.x).toBe(1.5 * inch);
    await type("fmt-height", "-4");
    expect(frameOf(11)?.h).toBe(Math.round(0.01 * inch));
    expect(
      engine()
        .applied()
        .map((c) => c.type),
    ).toEqual(["setTransform", "setTransform", "setTransform"]);
  });

  it("locks the aspect of every selected shape, and a locked width doubled doubles the height", async () => {
    await paneOnEngine([11, 12]);
    const lock = () => screen.getByTestId("fmt-lock") as HTMLInputElement;
    expect(lock().checked).toBe(false);
    act(() => void fireEvent.click(lock()));
    await settle();
    expect(engine().applied()).toEqual([{ type: "setLockAspect", shapes: [11, 12], locked: true }]);
    expect(lock().checked).toBe(true);
    await type("fmt-width", String((2 * 1905000) / inch));
    expect([frameOf(11)?.w, frameOf(11)?.h]).toEqual([2 * 1905000, 2 * 952500]);
    expect([frameOf(12)?.w, frameOf(12)?.h]).toEqual([2 * 1905000, 2 * 952500]);
  });
});

describe("FormatPane's text page", () => {
  it("changes one margin with the body's other properties kept", async () => {
    const { store } = await paneOnEngine([11], "text");
    const kind = store.getState().doc.pres?.slides[0]?.shapes.find((s) => s.id === 11)?.kind;
    const before = kind?.kind === "auto" ? kind.value.text?.props : undefined;
    expect(before).toMatchObject({ anchor: "top", wrap: true });
    expect(field("fmt-left").value).toBe("0.1");
    await type("fmt-left", "0,25");
    expect(engine().applied()).toEqual([
      {
        type: "setBodyProps",
        shapes: [11],
        props: { ...before, insets: { left: 228600, top: 45720, right: 91440, bottom: 45720 } },
      },
    ]);
  });

  it("shows the shrunk text's scale for one shape and sets the alignment of several", async () => {
    const props = { anchor: "top", wrap: true, autofit: "shrink", fontScale: 62500 } as const;
    await paneOnEngine([13], "text", [{ type: "setBodyProps", shapes: [13], props }]);
    expect(screen.getByTestId("fmt-font-scale").textContent).toBe("Text shrunk to 62.5 %");
    act(() => select(engine().store, [11, 13]));
    expect(screen.queryByTestId("fmt-font-scale")).toBeNull();
    act(() => void fireEvent.change(screen.getByTestId("fmt-anchor"), { target: { value: "bottom" } }));
    await settle();
    expect(
      engine()
        .applied()
        .map((c) => c.type),
    ).toEqual(["compound"]);
    const slide = engine().store.getState().doc.pres?.slides[0];
    const anchors = [11, 13].map((id) => {
      const kind = slide?.shapes.find((s) => s.id === id)?.kind;
      return kind?.kind === "auto" ? kind.value.text?.props.anchor : undefined;
    });
    expect(anchors).toEqual(["bottom", "bottom"]);
  });

  it("says so when nothing is selected or the selection has no text box", async () => {
    const { store } = await paneOnEngine([], "text");
    expect(screen.getByText("Select a shape to format it.")).toBeDefined();
    act(() => select(store, [30]));
    expect(screen.getByTestId("format-text").textContent).toBe("The selection holds no text box.");
    act(() => void fireEvent.click(screen.getByRole("tab", { name: "Size & Properties" })));
    expect(store.getState().ui.formatPane).toBe("size");
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Close" })));
    expect(screen.queryByTestId("format-pane")).toBeNull();
  });
});

// The second change is sent before the reply to the first is in: it is made from what the first left,
// and does not send the old value back with it.
describe("two changes made at once in the format pane", () => {
  const bodyOf = (id: number) => {
    const kind = engine()
      .store.getState()
      .doc.pres?.slides[0]?.shapes.find((s) => s.id === id)?.kind;
    return kind?.kind === "auto" ? kind.value.text?.props : undefined;
  };
  it.each([
    [
      "size",
      "a height, then a width",
      ["fmt-height", "3"],
      ["fmt-width", "4"],
      () => [frameOf(11)?.h, frameOf(11)?.w],
      [3 * inch, 4 * inch],
    ],
    [
      "size",
      "a rotation, then a position",
      ["fmt-rotation", "45"],
      ["fmt-x", "2"],
      () => [frameOf(11)?.rotationDeg, frameOf(11)?.x],
      [45, 2 * inch],
    ],
    [
      "text",
      "an alignment, then a margin",
      ["fmt-anchor", "bottom"],
      ["fmt-left", "0,25"],
      () => [bodyOf(11)?.anchor, bodyOf(11)?.insets?.left],
      ["bottom", 228600],
    ],
    [
      "text",
      "two margins",
      ["fmt-top", "0,5"],
      ["fmt-bottom", "0,75"],
      () => [bodyOf(11)?.insets?.top, bodyOf(11)?.insets?.bottom],
      [457200, 685800],
    ],
  ] as const)("on the %s page keep %s", async (page, _, first, second, read, kept) => {
    await paneOnEngine([11], page);
    act(() => {
      for (const [id, value] of [first, second]) {
        fireEvent.change(screen.getByTestId(id), { target: { value } });
        fireEvent.keyDown(screen.getByTestId(id), { key: "Enter" });
      }
    });
    await settle();
    expect(engine().applied()).toHaveLength(2);
    expect(read()).toEqual(kept);
  });
});
