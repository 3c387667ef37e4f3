// Slides, notes and sections against the real engine: what each call sends, what becomes current,
// which dialog opens.
import { beforeAll, describe, expect, it } from "vitest";
import { storesOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import type { EditorStore } from "../EditorStore";
import { run } from "./editing";
import { setNotes } from "./notes";
import { addSection, moveSection, moveSlideToSection, removeAllSections, renameSection, toggleSection } from "./sections";
import { addSlide, moveSlidesTo, nudgeSlides, toggleHidden } from "./slides";

const start = storesOnEngine();
beforeAll(async () => {
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

async function on(): Promise<StoreOnEngine> {
  return start();
}

const pres = (s: EditorStore) => s.getState().doc.pres;
const twoSections = async (o: StoreOnEngine) => {
  await run(o.store, {
    type: "restoreSections",
    sections: [
      { name: "One", slideIds: [1] },
      { name: "Two", slideIds: [2] },
    ],
  });
  o.backend.sent.length = 0;
};

describe("slides", () => {
  it("makes the reply's new slide current with nothing selected", async () => {
    const { store, applied } = await on();
    store.set({ ui: { selection: [11] } });
    const id = await addSlide(store, "blank");
    expect(applied()).toEqual([{ type: "addSlide", after: 1, layout: "blank" }]);
    expect(pres(store)?.slides.map((s) => s.id)).toEqual([1, id, 2]);
    expect(store.getState().ui).toMatchObject({ current: id, selection: [], slideSel: [id] });
  });

  it("hides a mix of slides, and shows them once every one is hidden", async () => {
    const { store, applied } = await on();
    await toggleHidden(store, [2]);
    await toggleHidden(store, [1, 2, 99]);
    await toggleHidden(store, [1, 2]);
    await toggleHidden(store, [99]);
    expect(applied()).toEqual([
      { type: "setSlidesHidden", slides: [2], hidden: true },
      { type: "setSlidesHidden", slides: [1, 2], hidden: true },
      { type: "setSlidesHidden", slides: [1, 2], hidden: false },
    ]);
    expect(pres(store)?.slides.map((s) => s.hidden ?? false)).toEqual([false, false]);
  });

  it("sends notes only when they change, empty notes as none", async () => {
    const { store, applied } = await on();
    await setNotes(store, 1, "");
    await setNotes(store, 1, "Say hello");
    await setNotes(store, 1, "Say hello");
    await setNotes(store, 1, "");
    expect(applied()).toEqual([
      { type: "setNotes", slide: 1, notes: "Say hello" },
      { type: "setNotes", slide: 1, notes: null },
    ]);
    expect(pres(store)?.slides[0]?.notes).toBeUndefined();
  });

  it("moves the first slide of section 2 to the top of section 1 in one step", async () => {
    const o = await on();
    await twoSections(o);
    await moveSlideToSection(o.store, 2, 0, 0);
    const step = {
      type: "compound",
      commands: [
        { type: "moveSlide", id: 2, toIndex: 0 },
        {
          type: "restoreSections",
          sections: [
            { name: "One", slideIds: [2, 1] },
            { name: "Two", slideIds: [] },
          ],
        },
      ],
    };
    expect(o.applied()).toEqual([step]);
    expect(pres(o.store)?.sections).toEqual(step.commands[1]?.sections);
    await moveSlideToSection(o.store, 2, 0, 0);
    expect(o.applied()).toHaveLength(1);
  });

  it("drags and nudges slides across sections", async () => {
    const o = await on();
    await twoSections(o);
    await moveSlidesTo(o.store, { before: 1 }, [2]);
    expect(pres(o.store)?.slides.map((s) => s.id)).toEqual([2, 1]);
    o.store.set({ ui: { slideSel: [1], current: 1 } });
    await nudgeSlides(o.store, 1);
    expect(pres(o.store)?.sections?.map((s) => s.slideIds)).toEqual([[2], [1]]);
    await nudgeSlides(o.store, 1);
    expect(o.applied()).toHaveLength(2);
  });
});

describe("sections", () => {
  it.each<[string, number | undefined, number]>([
    ["at the current slide", 1, 0],
    ["at a later current slide", 2, 1],
    ["at the end without a current slide", undefined, 1],
  ])("adds an untitled section %s and opens its rename dialog", async (_, current, index) => {
    const { store, applied } = await on();
    store.set({ ui: { current } });
    await addSection(store);
    expect(applied()).toEqual([
      { type: "addSection", name: "Untitled Section", ...(current !== undefined ? { firstSlide: current } : {}) },
    ]);
    expect(store.getState().ui.dialog).toEqual({ kind: "renameSection", index });
    expect(pres(store)?.sections?.[index]?.name).toBe("Untitled Section");
  });

  it("renames only to another name that is not blank, and moves only within the list", async () => {
    const o = await on();
    await twoSections(o);
    await renameSection(o.store, 0, "  ");
    await renameSection(o.store, 0, " One ");
    await renameSection(o.store, 5, "X");
    await renameSection(o.store, 0, "  First ");
    await moveSection(o.store, 0, -1);
    await moveSection(o.store, 1, 1);
    await moveSection(o.store, 1, -1);
    expect(o.applied()).toEqual([
      { type: "renameSection", index: 0, name: "First" },
      { type: "moveSection", index: 1, toIndex: 0 },
    ]);
    expect(pres(o.store)?.sections?.map((s) => s.name)).toEqual(["Two", "First"]);
    toggleSection(o.store, 1);
    toggleSection(o.store, 0);
    expect(o.store.getState().ui.collapsedSections).toEqual([0, 1]);
    await removeAllSections(o.store);
    await removeAllSections(o.store);
    expect(o.applied()).toHaveLength(3);
  });
});
