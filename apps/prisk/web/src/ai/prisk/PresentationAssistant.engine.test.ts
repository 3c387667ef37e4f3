// The presentation's assistant actions against the real engine: the context it describes, and
// apply steps that change the slide the question was asked about, in one undo step each.
import { beforeAll, describe, expect, it } from "vitest";
import { storesOnEngine } from "../../../test/fake-shell/relayStore";
import { setLocale, translate } from "../../services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../services/i18n/pageCatalogs";
import { undo } from "../../store/actions/history";
import { select, selectSlide } from "../../store/actions/selection";
import { addSlide, deleteSlides } from "../../store/actions/slides";
import type { EditorStore } from "../../store/EditorStore";
import { shapeText } from "../../store/findShape";
import type { AssistantTurn } from "../session/types";
import { PresentationAssistant } from "./PresentationAssistant";

const start = storesOnEngine();
beforeAll(async () => {
  registerCommonCatalogs();
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

const t = (key: string, params?: Record<string, unknown>) => translate(key, params as never);

async function on() {
  const opened = await start();
  return { ...opened, assistant: new PresentationAssistant(opened.store, t) };
}

/** A finished turn of an action, asked with the anchor of that moment. */
function turnOf(
  assistant: PresentationAssistant,
  id: string,
  value: unknown,
): { turn: AssistantTurn; run: (i?: number) => Promise<unknown> } {
  const action = [assistant.ask(), ...assistant.actions()].find((a) => a.id === id);
  if (!action) throw new Error(id);
  const turn = { id: 1, action, value, anchor: assistant.anchor(), status: "done" } as unknown as AssistantTurn;
  return { turn, run: async (i = 0) => action.apply[i]?.run(value, turn) };
}

const slides = (store: EditorStore) => store.getState().doc.pres?.slides ?? [];
const paragraphs = (store: EditorStore, slide: number, shape: number) => {
  const found = slides(store)
    .find((s) => s.id === slide)
    ?.shapes.find((s) => s.id === shape);
  return (found && shapeText(found)?.paragraphs) ?? [];
};

describe("the context", () => {
  it("names the slide, or the selected text box, with the slide's text and the layouts", async () => {
    const { store, assistant } = await on();
    expect(assistant.selectionLabel()).toBe("slide 1 of 2");
    const whole = assistant.context(false);
    expect(whole.facts[0]).toBe("Current slide: 1 of 2, layout blank");
    expect(whole.selection).toContain("see example.com/x now\nsecond line");
    select(store, [11]);
    expect(assistant.selectionLabel()).toBe("selected text box on slide 1 of 2");
    const box = assistant.context(true);
    expect(box.selection).toBe("see example.com/x now\nsecond line");
    expect(box.facts).toContain("The selection is one text box of the current slide.");
    expect(box.document).toMatch(/^Slide 1: /);
    expect(assistant.context(false).document).toBeUndefined();
  });
});

describe("apply steps", () => {
  it("act on the slide the question was asked about after another became current, and refuse once it is gone", async () => {
    const { store, assistant } = await on();
    const notes = turnOf(assistant, "notes", "**Hello** everyone\n\nThen the numbers.");
    selectSlide(store, 2);
    expect(await notes.run()).toBe("Speaker notes set.");
    expect(slides(store).map((s) => s.notes)).toEqual(["Hello everyone\nThen the numbers.", undefined]);

    const added = turnOf(assistant, "explainChart", "Sales doubled.");
    selectSlide(store, 1);
    await added.run();
    expect(slides(store)[1]?.notes).toBe("Sales doubled.");

    await deleteSlides(store, [2]);
    await expect(added.run()).rejects.toThrow("The change could not be applied.");
  });

  it("replace the anchored text box's paragraphs, keeping their levels line for line", async () => {
    const { store, assistant } = await on();
    select(store, [12]);
    const before = paragraphs(store, 1, 12);
    const lines = before.map((_, i) => `- line ${i + 1}`).join("\n");
    const rewrite = turnOf(assistant, "rewrite", lines);
    select(store, []);
    expect(await rewrite.run()).toBe("Slide text replaced.");
    const after = paragraphs(store, 1, 12);
    expect(after.map((p) => p.runs.map((r) => r.text).join(""))).toEqual(before.map((_, i) => `line ${i + 1}`));
    expect(after.map((p) => p.props?.level ?? 0)).toEqual(before.map((p) => p.props?.level ?? 0));
  });

  it("insert an outline after the current slide, select the first new one, and one undo takes them all away", async () => {
    const { store, assistant, applied } = await on();
    const outline = [
      { title: "Why", bullets: ["Cost", "Time"], notes: "Start here." },
      { title: "How", bullets: [], notes: "" },
    ];
    const insert = turnOf(assistant, "outline", outline);
    // A request still on its way takes the next free id; the slides' ids are counted after it.
    const inFlight = addSlide(store, "blank");
    expect(await insert.run()).toBe("Inserted 2 slides.");
    await inFlight;
    const order = slides(store).map((s) => s.id);
    expect(order).toHaveLength(5);
    // The slide added meanwhile went in after the current one too, before the outline's turn came.
    const first = order[1] ?? 0;
    expect(store.getState().ui.current).toBe(first);
    const made = slides(store)[1];
    expect(made?.notes).toBe("Start here.");
    expect(made?.shapes.map((s) => (shapeText(s)?.paragraphs ?? []).map((p) => p.runs.map((r) => r.text).join("")))).toEqual([
      ["Why"],
      ["Cost", "Time"],
    ]);
    expect(applied().filter((c) => c.type === "compound")).toHaveLength(1);
    await undo(store);
    expect(slides(store).map((s) => s.id)).toEqual([order[0], order[3], order[4]]);
  });
});
