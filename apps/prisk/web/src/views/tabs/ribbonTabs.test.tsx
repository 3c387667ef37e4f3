import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { PriskCommand, ViewProps } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { select } from "../../store/actions/selection";
import { startCellEdit } from "../../store/actions/tables";
import { startEdit, updateEdit } from "../../store/actions/text";
import type { StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../../test/fake-shell/rootOnEngine";

// Thumbnails draw on a canvas, which this page has not: each stands in as an element naming its slide.
vi.mock("../../render/slide/SlideThumbnail", async (original) => ({
  ...(await original<object>()),
  SlideThumbnail: ({ slide }: { slide: { id: number } }) => <span data-slide={slide.id} />,
}));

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

async function rootOnTab(tab: string): Promise<StoreOnEngine> {
  on = await renderRootOnEngine();
  act(() => void fireEvent.click(screen.getByRole("tab", { name: tab })));
  return on;
}

const key = (init: KeyboardEventInit) => act(() => void fireEvent.keyDown(window, init));
const view = (engine: StoreOnEngine) => engine.store.getState().doc.pres?.view;

describe("the View tab's Show group", { timeout: 30_000 }, () => {
  const flags: readonly [string, "showRuler" | "showGrid" | "showGuides", KeyboardEventInit | undefined][] = [
    ["Ruler", "showRuler", undefined],
    ["Gridlines", "showGrid", { key: "F9", shiftKey: true }],
    ["Guides", "showGuides", { key: "F9", altKey: true }],
  ];

  it.each(flags)("%s shows the view property, by its check box and its key", async (label, flag, keys) => {
    const engine = await rootOnTab("View");
    const box = screen.getByRole("checkbox", { name: label }) as HTMLInputElement;
    expect(box.checked).toBe(false);
    act(() => void fireEvent.click(box));
    await waitFor(() => expect(view(engine)?.[flag]).toBe(true), slow);
    expect(box.checked).toBe(true);
    const others = flags.map(([, f]) => f).filter((f) => f !== flag);
    expect(others.map((f) => (view(engine) as ViewProps)[f])).toEqual([false, false]);
    if (!keys) return;
    key(keys);
    await waitFor(() => expect(view(engine)?.[flag]).toBe(false), slow);
    expect(box.checked).toBe(false);
  });

  it("adds the centre pair when guides are shown on a deck without any", async () => {
    const engine = await rootOnTab("View");
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "Guides" })));
    await waitFor(
      () =>
        expect(
          view(engine)
            ?.guides.map((g) => g.orient)
            .sort(),
        ).toEqual(["horizontal", "vertical"]),
      slow,
    );
  });
});

const click = (role: string, name: string | RegExp) => act(() => void fireEvent.click(screen.getByRole(role, { name })));
const slides = (engine: StoreOnEngine) => engine.store.getState().doc.pres?.slides ?? [];

describe("the Home tab's Slides group", { timeout: 30_000 }, () => {
  it.each([
    ["New slide", undefined, "titleContent"],
    ["Slide layouts", "Two Content", "twoContent"],
  ] as const)("%s adds a slide after the current one and makes it current", async (button, entry, layout) => {
    const engine = await rootOnTab("Home");
    // The slide list's "+" is a New slide button too.
    act(() => void fireEvent.click(within(screen.getByTestId("ribbon")).getByRole("button", { name: button })));
    if (entry) click("button", entry);
    await waitFor(() => expect(slides(engine).map((s) => s.layout)).toEqual(["blank", layout, "blank"]), slow);
    expect(engine.store.getState().ui.current).toBe(slides(engine)[1]?.id);
    expect(screen.getByTestId("slide-count").textContent).toBe("Slide 2 of 3");
  });

  it("marks the current slide's layout in the gallery and gives it another", async () => {
    const engine = await rootOnTab("Home");
    click("button", "Layout");
    const gallery = screen.getByRole("group", { name: "Layout" });
    expect(within(gallery).getAllByTestId("layout-thumb")).toHaveLength(engine.store.getState().doc.pres?.layouts.length ?? -1);
    expect(within(gallery).getByRole("button", { name: "Blank" }).getAttribute("aria-pressed")).toBe("true");
    expect(within(gallery).getByRole("button", { name: "Title Only" }).getAttribute("aria-pressed")).toBe("false");
    act(() => void fireEvent.click(within(gallery).getByRole("button", { name: "Title Only" })));
    expect(screen.queryByRole("group", { name: "Layout" })).toBeNull();
    await waitFor(() => expect(slides(engine).map((s) => s.layout)).toEqual(["titleOnly", "blank"]), slow);
    expect(engine.applied()).toEqual([{ type: "setSlideLayout", slide: 1, layout: "titleOnly" }]);
  });

  it("resets, hides, duplicates and deletes the current slide", async () => {
    const engine = await rootOnTab("Home");
    click("button", /^Reset/);
    await waitFor(() => expect(engine.applied()).toEqual([{ type: "resetSlide", slides: [1] }]), slow);
    click("button", "Hide slide");
    await waitFor(() => expect(slides(engine)[0]?.hidden).toBe(true), slow);
    expect(screen.getByRole("button", { name: "Hide slide" }).getAttribute("aria-pressed")).toBe("true");
    click("button", "Duplicate slide");
    await waitFor(() => expect(slides(engine)).toHaveLength(3), slow);
    const copy = slides(engine)[1]?.id;
    expect(engine.store.getState().ui.current).toBe(copy);
    click("button", "Delete slide");
    await waitFor(() => expect(slides(engine).map((s) => s.id)).toEqual([1, 2]), slow);
  });

  it("keeps Delete slide off while one slide is left", async () => {
    const engine = await rootOnTab("Home");
    click("button", "Delete slide");
    await waitFor(() => expect(slides(engine)).toHaveLength(1), slow);
    expect((screen.getByRole("button", { name: "Delete slide" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("adds, collapses and removes sections from the Section menu", async () => {
    const engine = await rootOnTab("Home");
    const entry = (name: string) => screen.getByRole("menuitem", { name }) as HTMLButtonElement;
    const choose = (name: string) => {
      click("button", "Section");
      act(() => void fireEvent.click(entry(name)));
    };
    click("button", "Section");
    const needSections = ["Remove Section", "Remove All Sections", "Collapse All", "Expand All"];
    expect(needSections.map((name) => entry(name).disabled)).toEqual([true, true, true, true]);
    click("button", "Section");
    choose("Add Section");
    await waitFor(() => expect(engine.store.getState().doc.pres?.sections?.map((s) => s.slideIds)).toEqual([[1, 2]]), slow);
    choose("Collapse All");
    expect(engine.store.getState().ui.collapsedSections).toEqual([0]);
    choose("Remove Section");
    await waitFor(() => expect(engine.store.getState().doc.pres?.sections ?? []).toEqual([]), slow);
    expect(slides(engine).map((s) => s.id)).toEqual([1, 2]);
  });
});

describe("the Insert tab's fields", { timeout: 30_000 }, () => {
  it.each([
    ["Slide Number", { kind: "slideNumber" }, "1"],
    ["Date & Time", { kind: "dateTime", value: { format: 1 } }, undefined],
  ] as const)("%s goes in at the caret of the text being edited", async (button, field, text) => {
    const engine = await rootOnTab("Insert");
    act(() => startEdit(engine.store, 11));
    click("button", button);
    await waitFor(() => expect(engine.applied().map((c) => c.type)).toEqual(["setTextBody"]), slow);
    const runs = JSON.stringify(engine.applied()[0]);
    expect(runs).toContain(JSON.stringify(field));
    if (text) expect(runs).toContain(`"text":"${text}","field"`);
    await waitFor(() => expect(engine.store.getState().ui.editing?.shape).toBe(11), slow);
  });
});

describe("the Home tab's font format, by its buttons and keys", { timeout: 30_000 }, () => {
  const TABLE = 120;
  const ctrl =
    (k: string, shiftKey = false) =>
    () =>
      key({ key: k, ctrlKey: true, shiftKey });
  const twice = (press: () => void) => () => {
    press();
    press();
  };
  /** Shape 11 edited with "examp" of "see example.com/x now" selected. */
  const selectedIn11 = (engine: StoreOnEngine) => {
    startEdit(engine.store, 11);
    updateEdit(engine.store, engine.store.getState().ui.editing?.text ?? "", 4, 9);
  };
  /** The first cell edited, with a letter typed at its end. */
  const typedInCell = (engine: StoreOnEngine) => {
    startCellEdit(engine.store, TABLE, 0, 0);
    updateEdit(engine.store, "Items", 5, 5);
  };
  // The run formats each request sets: its run patches, or the runs of the cell's body it sends.
  const formats = (command: PriskCommand): string[] => {
    const list = command.type === "compound" ? command.commands : [command];
    const made = list.flatMap((c) =>
      c.type === "setRunProps"
        ? [c.patch]
        : c.type === "setTableCellText"
          ? c.body.paragraphs.flatMap((p) => p.runs.map((r) => ({ bold: r.props?.bold ?? false })))
          : [],
    );
    return [...new Set(made.map((p) => JSON.stringify(p)))];
  };

  // Each press goes before the answer to the one before it, and is made from the text as that left it.
  it.each([
    ["Ctrl+B twice over a selection", "editing.json", selectedIn11, twice(ctrl("b")), { bold: true }, { bold: false }],
    ["Bold twice over a selection", "editing.json", selectedIn11, twice(() => click("button", "Bold")), { bold: true }, { bold: false }],
    ["Ctrl+B and Ctrl+I", "editing.json", selectedIn11, () => (ctrl("b")(), ctrl("i")()), { bold: true }, { italic: true }],
    [
      "Ctrl+Shift+> twice on a selected shape",
      "editing.json",
      (e: StoreOnEngine) => select(e.store, [11]),
      twice(ctrl(">", true)),
      { size: 2000 },
      { size: 2400 },
    ],
    [
      "Increase font size twice on a selected shape",
      "editing.json",
      (e: StoreOnEngine) => select(e.store, [11]),
      twice(() => click("button", "Increase font size")),
      { size: 2000 },
      { size: 2400 },
    ],
    ["Ctrl+B twice in a table cell", "tables.json", typedInCell, twice(ctrl("b")), { bold: true }, { bold: false }],
  ] as const)("%s", async (_name, deck, start, press, first, second) => {
    on = await renderRootOnEngine(deck);
    act(() => void fireEvent.click(screen.getByRole("tab", { name: "Home" })));
    const engine = on;
    act(() => start(engine));
    press();
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied().map(formats)).toEqual([[JSON.stringify(first)], [JSON.stringify(second)]]);
  });
});
