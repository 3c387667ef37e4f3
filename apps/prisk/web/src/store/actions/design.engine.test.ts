// Master view, layouts, design, header and footer, fields, reused slides and outline commits
// against the real engine: what each call sends and what the mirror and the session hold afterwards.
import { beforeAll, describe, expect, it } from "vitest";
import { storesOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import type { Alignment, NodeId, PriskCommand, TextField } from "../../model";
import type { EditingSession } from "../EditorState";
import { setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import type { EditorStore } from "../EditorStore";
import { shapeText } from "../findShape";
import { currentSlide, shapeById } from "../queries";
import { applyBackgroundToAll, applySlideSize, saveTheme, setBackgroundPictureFile, setSlideSize } from "./design";
import { run } from "./editing";
import { headerFooterState, insertField, setHeaderFooter, defaultHeaderFooter } from "./headerFooter";
import { addLayout, closeMasterView, deleteLayout, openMasterView, selectDesignTarget, setMasterLevel, stepMasterLevel } from "./master";
import { commitOutlineLines } from "./outline";
import { peekReuse, reuseSlides } from "./reuse";
import { select } from "./selection";
import { setBackground, addSlide } from "./slides";
import { commitEdit, startEdit, updateEdit } from "./text";

const start = storesOnEngine();
beforeAll(async () => {
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

async function on(deck?: string): Promise<StoreOnEngine> {
  return start(deck);
}
const since = (o: StoreOnEngine, from: number): PriskCommand[] => o.applied().slice(from);
const pres = (s: EditorStore) => s.getState().doc.pres;
const [title, body] = [2000000000, 2000000001];
const textOf = (s: EditorStore, id: NodeId) => {
  const shape = shapeById(s.getState(), id);
  return shape ? shapeText(shape)?.paragraphs.map((p) => p.runs.map((r) => r.text).join("")) : undefined;
};

describe("master view", () => {
  it("opens on the slide's layout, steps the master body's text level, and carries prompts", async () => {
    const o = await on();
    openMasterView(o.store);
    expect(o.store.getState().ui).toMatchObject({ masterView: { kind: "layout", value: "blank" }, ribbonTab: "slideMaster" });
    selectDesignTarget(o.store, { kind: "master" });
    expect(stepMasterLevel(o.store, 1)).toBe(false);
    select(o.store, [body]);
    expect(stepMasterLevel(o.store, -1)).toBe(true);
    expect(o.store.getState().ui).toMatchObject({ masterLevel: 8, info: "Formatting applies to text level 9" });
    stepMasterLevel(o.store, 1);
    expect(o.store.getState().ui).toMatchObject({ masterLevel: undefined, info: undefined });
    setMasterLevel(o.store, undefined);
    stepMasterLevel(o.store, 1);
    expect(o.store.getState().ui.masterLevel).toBe(0);
    setMasterLevel(o.store, undefined);

    startEdit(o.store, body);
    updateEdit(o.store, "Agenda", 6, 6);
    await commitEdit(o.store);
    expect(pres(o.store)?.master.placeholders?.[1]?.prompt).toBe("Agenda");
    expect(textOf(o.store, body)).toEqual(["Agenda"]);
    startEdit(o.store, body);
    const sample = "Click to edit Master text styles\nSecond level\nThird level\nFourth level\nFifth level";
    updateEdit(o.store, sample, 0, 0);
    await commitEdit(o.store);
    expect(since(o, 0)).toEqual([
      { type: "setPlaceholderPrompt", target: { kind: "master" }, placeholder: "body", idx: 1, prompt: "Agenda" },
      { type: "setPlaceholderPrompt", target: { kind: "master" }, placeholder: "body", idx: 1, prompt: null },
    ]);
    expect(pres(o.store)?.master.placeholders?.[1]?.prompt).toBeUndefined();
    expect(o.store.getState().ui.editing).toBeUndefined();
  });

  it("shows that paragraph 2 of a title cannot be formatted, and formats its first", async () => {
    const o = await on();
    openMasterView(o.store);
    selectDesignTarget(o.store, { kind: "master" });
    await run(o.store, { type: "setRunProps", shape: title, paragraph: 2, from: 0, to: 1, patch: { bold: true } });
    expect(o.applied()).toEqual([]);
    expect(o.store.getState().ui.info).toBe("Only position, size, text formatting and prompt text of master placeholders can be changed");
    await run(o.store, { type: "setRunProps", shape: title, paragraph: 0, from: 0, to: 1, patch: { bold: true } });
    expect(o.applied()).toEqual([
      { type: "setMasterPlaceholderProps", target: { kind: "master" }, placeholder: "title", patch: { run: { bold: true } } },
    ]);
    expect(pres(o.store)?.master.placeholders?.[0]?.runDefaults?.bold).toBe(true);
  });

  it("leaves its messages and its text level behind when it closes", async () => {
    const o = await on();
    for (const say of [
      () => setMasterLevel(o.store, 2),
      () => run(o.store, { type: "setRunProps", shape: title, paragraph: 2, from: 0, to: 1, patch: { bold: true } }),
    ]) {
      openMasterView(o.store);
      selectDesignTarget(o.store, { kind: "master" });
      await say();
      expect(o.store.getState().ui.info).toBeDefined();
      closeMasterView(o.store);
      expect(o.store.getState().ui).toMatchObject({ masterView: undefined, masterLevel: undefined, info: undefined });
    }
  });

  it("names new layouts after the first free number, and deletes only unused ones", async () => {
    const o = await on();
    openMasterView(o.store);
    await addLayout(o.store);
    await addLayout(o.store);
    await addLayout(o.store);
    expect(o.applied().map((c) => (c.type === "addLayout" ? c.name : c.type))).toEqual([
      "Custom Layout",
      "1_Custom Layout",
      "2_Custom Layout",
    ]);
    const made = o.store.getState().ui.masterView;
    expect(made).toEqual({ kind: "layout", value: "custom:2_Custom Layout" });
    selectDesignTarget(o.store, { kind: "layout", value: "blank" });
    await deleteLayout(o.store);
    expect(o.applied()).toHaveLength(3);
    if (made) selectDesignTarget(o.store, made);
    await deleteLayout(o.store);
    expect(o.store.getState().ui.masterView).toEqual({ kind: "master" });
    expect(
      pres(o.store)
        ?.layouts.map((l) => l.kind)
        .slice(-2),
    ).toEqual(["custom:Custom Layout", "custom:1_Custom Layout"]);
  });
});

describe("design", () => {
  it("asks how to scale slides with shapes, and sends nothing for the same size", async () => {
    const o = await on();
    await setSlideSize(o.store, { width: 12192000, height: 6858000 });
    await setSlideSize(o.store, { width: 9144000, height: 6858000 });
    expect(o.applied()).toEqual([]);
    expect(o.store.getState().ui.dialog).toEqual({ kind: "slideScale", size: { width: 9144000, height: 6858000 } });
    await applySlideSize(o.store, { width: 9144000, height: 6858000 }, "fit");
    expect(o.store.getState().ui.dialog).toBeUndefined();
    expect(pres(o.store)?.slideSize.width).toBe(9144000);
  });

  it("takes the slide's own background for all slides: master first, then every slide cleared", async () => {
    const o = await on();
    const red = { kind: "rgb", value: "FF0000" } as const;
    await setBackground(o.store, red);
    await applyBackgroundToAll(o.store);
    expect(since(o, 1)).toEqual([
      {
        type: "compound",
        commands: [
          { type: "setBackground", target: { kind: "master" }, fill: { kind: "fill", value: { kind: "solid", value: red } } },
          { type: "setBackground", target: { kind: "slides", value: [1, 2] }, fill: null, hideMasterShapes: false },
        ],
      },
    ]);
    expect(pres(o.store)?.slides.map((s) => s.background)).toEqual([undefined, undefined]);
  });

  it("refuses a file that is not a picture before sending it", async () => {
    const o = await on();
    await setBackgroundPictureFile(
      o.store,
      { kind: "master" },
      { type: "application/pdf", bytesBase64: "JVBERg==" },
      { tile: false, transparency: 0 },
    );
    expect(o.applied()).toEqual([]);
    expect(o.store.getState().ui.info).toBe("The file is not a picture.");
  });

  it("exports the theme as a theme file under a name files can hold", async () => {
    const o = await on();
    await saveTheme(o.store);
    expect(o.backend.exports).toEqual([
      {
        suggestedName: expect.stringMatching(/^[^\\/:*?"<>|]+\.thmx$/) as never,
        bytesBase64: expect.any(String) as never,
        filterName: "Office Theme",
        extension: "thmx",
      },
    ]);
  });

  it("sets the header and footer of the current slide and reads them back from it", async () => {
    const o = await on();
    expect(headerFooterState(o.store.getState())).toEqual(defaultHeaderFooter);
    await setHeaderFooter(
      o.store,
      { ...defaultHeaderFooter, dateOn: true, format: 3, footerOn: true, footer: "Q3", slideNumber: true },
      false,
    );
    expect(o.applied()).toEqual([
      {
        type: "setHeaderFooter",
        date: { kind: "auto", value: { format: 3 } },
        footer: "Q3",
        slideNumber: true,
        applyTo: { kind: "slides", value: [1] },
        notOnTitle: false,
      },
    ]);
    expect(headerFooterState(o.store.getState())).toMatchObject({
      dateOn: true,
      auto: true,
      format: 3,
      footerOn: true,
      footer: "Q3",
      slideNumber: true,
    });
  });
});

describe("fields", () => {
  const number: TextField = { kind: "slideNumber" };
  it("splits the run at the caret and goes on editing after the field", async () => {
    const o = await on();
    startEdit(o.store, 11);
    updateEdit(o.store, "see example.com/x now\nsecond line", 3, 3);
    await insertField(o.store, number);
    expect(textOf(o.store, 11)).toEqual(["see1 example.com/x now", "second line"]);
    expect(o.store.getState().ui.editing).toMatchObject({ shape: 11, start: 4, end: 4 });
    await insertField(o.store, number);
    expect(textOf(o.store, 11)).toEqual(["see11 example.com/x now", "second line"]);
    const runs = shapeText(shapeById(o.store.getState(), 11) ?? ({} as never))?.paragraphs[0]?.runs.map((r) => [r.text, r.field?.kind]);
    expect(runs).toEqual([
      ["see", undefined],
      ["1", "slideNumber"],
      ["1", "slideNumber"],
      [" example.com/x now", undefined],
    ]);
  });

  it("fills an empty body, and without a session opens the header and footer", async () => {
    const o = await on();
    await insertField(o.store, number);
    expect(o.store.getState().ui.dialog).toEqual({ kind: "headerFooter" });
    startEdit(o.store, 15);
    await insertField(o.store, number);
    expect(textOf(o.store, 15)).toEqual(["1"]);
  });

  it("gives a refused body's session back as it was, with one toast", async () => {
    const o = await on();
    startEdit(o.store, 11);
    updateEdit(o.store, "typed\nsecond line", 5, 5);
    const typed = o.store.getState().ui.editing;
    if (!typed?.body) throw new Error("no edited body");
    // A body the engine refuses: an alignment it does not know.
    const invalid: EditingSession = {
      ...typed,
      body: { ...typed.body, paragraphs: typed.body.paragraphs.map((p) => ({ ...p, props: { alignment: "sideways" as Alignment } })) },
    };
    o.store.set({ ui: { editing: invalid } });
    const before = o.store.getState().doc;
    await insertField(o.store, number);
    expect(o.applied()).toHaveLength(1);
    expect(o.store.getState().doc).toBe(before);
    expect(o.store.getState().ui.editing).toEqual(invalid);
    expect(o.store.getState().ui.toasts).toHaveLength(1);
  });
});

describe("reused slides and the outline", () => {
  it("inserts a peeked slide with its pictures after the current one and makes it current", async () => {
    const o = await on("pictures.json");
    const saved = await o.store.api.savePptx();
    await peekReuse(o.store, { name: "other.pptx", bytesBase64: saved.bytesBase64 });
    expect(o.store.getState().ui).toMatchObject({ reusePane: true, reuse: { name: "other.pptx" } });
    const peeked = o.store.getState().ui.reuse?.pres.slides[0]?.id ?? 0;
    const added = await reuseSlides(o.store, [peeked], false);
    const sent = o.applied()[0];
    expect(sent?.type === "insertSlides" && sent.media.map((m) => m.id).length).toBeGreaterThan(0);
    expect(added).toHaveLength(1);
    expect(o.store.getState().ui.current).toBe(added[0]);
    expect(
      pres(o.store)
        ?.slides.map((s) => s.id)
        .indexOf(added[0] ?? 0),
    ).toBe(1);
    expect(currentSlide(o.store.getState())?.shapes.filter((s) => s.kind.kind === "picture")).toHaveLength(7);
  });

  it("splits a slide at a new title, joins lines to the slide before and deletes the emptied slide", async () => {
    const o = await on();
    const a = (await addSlide(o.store, "titleContent")) ?? 0;
    const b = (await addSlide(o.store, "titleContent")) ?? 0;
    const line = (depth: number, text: string) => ({ depth, runs: [{ text }] });
    const made = await commitOutlineLines(o.store, a, [line(0, "Alpha"), line(1, "one"), line(0, "Beta"), line(1, "two")]);
    expect(made).toHaveLength(2);
    expect(made[0]).toBe(a);
    const titles = (id: NodeId) =>
      pres(o.store)
        ?.slides.find((s) => s.id === id)
        ?.shapes.map((s) => shapeText(s)?.paragraphs.map((p) => p.runs.map((r) => r.text).join("")));
    expect(titles(made[1] ?? 0)).toEqual([["Beta"], ["two"]]);
    expect(await commitOutlineLines(o.store, b, [line(1, "three")])).toEqual([made[1]]);
    expect(pres(o.store)?.slides.some((s) => s.id === b)).toBe(false);
    expect(titles(made[1] ?? 0)).toEqual([["Beta"], ["two", "three"]]);
  });
});
