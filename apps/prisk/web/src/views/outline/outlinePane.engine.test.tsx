// The outline view over the real engine: new titles split slides and the caret follows into the
// slide that holds its line, demoted titles join the slide before, collapsed slides keep their
// body, undo drops typing without a request, and text no placeholder can hold is reported.
import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { NodeId } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { setView } from "../../store/actions/view";
import { shapeText } from "../../store/findShape";
import type { StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../../test/fake-shell/rootOnEngine";
import { setDomSelection } from "../text/richTextDom";

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

let on: StoreOnEngine | undefined;

afterEach(async () => {
  resetPage();
  await on?.close();
  on = undefined;
});

// The deck: 1 "Plan" (Goals, Costs), 2 "Risks" (Late), 3 "Steps" (First, Second one level deeper),
// 4 a blank slide holding a plain text box.
async function outlineView(): Promise<StoreOnEngine> {
  const o = (on = await renderRootOnEngine("outline.json"));
  act(() => setView(o.store, "outline"));
  await waitFor(() => expect(screen.getAllByTestId("outline-text")).toHaveLength(4), slow);
  return o;
}

const editor = (id: NodeId) => screen.getByRole("textbox", { name: `Outline of slide ${slideNumber(id)}` });
let slideOrder: NodeId[] = [];
const slideNumber = (id: NodeId) => slideOrder.indexOf(id) + 1;
const order = (o: StoreOnEngine) => (slideOrder = (o.store.getState().doc.pres?.slides ?? []).map((s) => s.id));
const lines = (el: HTMLElement) => [...el.children].map((c) => `${c.getAttribute("data-level")}:${c.textContent}`);
/** Each placeholder's paragraphs of a slide in the mirror, as level and text. */
const texts = (o: StoreOnEngine, id: NodeId) =>
  o.store
    .getState()
    .doc.pres?.slides.find((s) => s.id === id)
    ?.shapes.map((s) => shapeText(s)?.paragraphs.map((p) => `${p.props?.level ?? 0}:${p.runs.map((r) => r.text).join("")}`));

function caretIn(o: StoreOnEngine, id: NodeId, offset: number): HTMLElement {
  order(o);
  const el = editor(id);
  act(() => el.focus());
  act(() => setDomSelection(el, offset, offset));
  return el;
}
const input = (el: HTMLElement, inputType: string, data: string | null = null) =>
  act(() => void el.dispatchEvent(new InputEvent("beforeinput", { inputType, data, bubbles: true, cancelable: true })));
const type = (el: HTMLElement, text: string) => {
  for (const ch of text) input(el, "insertText", ch);
};
const key = (el: HTMLElement, k: string, more: { shiftKey?: boolean; ctrlKey?: boolean } = {}) =>
  act(() => void fireEvent.keyDown(el, { key: k, ...more }));
/** Lets what an edit started reach the engine and come back. */
const settle = () => act(() => new Promise((done) => setTimeout(done, 300)));
const focusedSlide = () => Number(document.activeElement?.closest("[data-slide-id]")?.getAttribute("data-slide-id"));

describe("the outline view", { timeout: 30_000 }, () => {
  it("makes a new slide after the title where Enter was pressed, and the caret and the typing land in it", async () => {
    const o = await outlineView();
    const first = caretIn(o, 1, "Plan".length);
    input(first, "insertParagraph");
    await waitFor(() => expect(o.store.getState().doc.pres?.slides).toHaveLength(5), slow);
    const made = o.store.getState().doc.pres?.slides[1];
    expect(made?.layout).toBe("titleContent");
    await waitFor(() => expect(focusedSlide()).toBe(made?.id), slow);
    const now = document.activeElement as HTMLElement;
    type(now, "New");
    act(() => now.blur());
    await waitFor(() => expect(texts(o, made?.id ?? 0)).toEqual([["0:New"], ["0:Goals", "0:Costs"]]), slow);
    expect(texts(o, 1)?.[0]).toEqual(["0:Plan"]);
    expect(screen.queryAllByRole("alert")).toEqual([]);
  });

  it("keeps what is typed while a new slide is being made, and puts it in that slide", async () => {
    const o = await outlineView();
    const first = caretIn(o, 2, "Risks\nLate".length);
    input(first, "insertParagraph");
    key(first, "Tab", { shiftKey: true });
    type(first, "Next");
    await waitFor(() => expect(o.store.getState().doc.pres?.slides).toHaveLength(5), slow);
    const made = o.store.getState().doc.pres?.slides[2]?.id ?? 0;
    await waitFor(() => expect(focusedSlide()).toBe(made), slow);
    act(() => (document.activeElement as HTMLElement).blur());
    await waitFor(() => expect(texts(o, made)?.[0]).toEqual(["0:Next"]), slow);
    expect(texts(o, 2)).toEqual([["0:Risks"], ["0:Late"]]);
  });

  it("splits slide 3 at its first body line promoted to a title", async () => {
    const o = await outlineView();
    const third = caretIn(o, 3, "Steps\n".length);
    key(third, "Tab", { shiftKey: true });
    await waitFor(() => expect(o.store.getState().doc.pres?.slides).toHaveLength(5), slow);
    const made = o.store.getState().doc.pres?.slides[3]?.id ?? 0;
    await waitFor(() => expect(texts(o, made)).toEqual([["0:First"], ["1:Second"]]), slow);
    expect(texts(o, 3)).toEqual([["0:Steps"], ["0:"]]);
    await waitFor(() => expect(focusedSlide()).toBe(made), slow);
    order(o);
    expect(lines(editor(made))).toEqual(["0:First", "2:Second"]);
  });

  it("joins slide 2 to slide 1 when its title is demoted, and the caret follows", async () => {
    const o = await outlineView();
    const second = caretIn(o, 2, 0);
    key(second, "Tab");
    await waitFor(() => expect(o.store.getState().doc.pres?.slides.map((s) => s.id)).toEqual([1, 3, 4]), slow);
    expect(texts(o, 1)).toEqual([["0:Plan"], ["0:Goals", "0:Costs", "0:Risks", "0:Late"]]);
    await waitFor(() => expect(focusedSlide()).toBe(1), slow);
    order(o);
    expect(lines(editor(1))).toEqual(["0:Plan", "1:Goals", "1:Costs", "1:Risks", "1:Late"]);
  });

  it("gives a new title demoted into a slide without body text a line of its own, and the typing lands in it", async () => {
    const o = await outlineView();
    // "Late" promoted makes a slide of a title alone; Enter after it and Tab are how bullets begin.
    key(caretIn(o, 2, "Risks\nLate".length), "Tab", { shiftKey: true });
    await waitFor(() => expect(o.store.getState().doc.pres?.slides).toHaveLength(5), slow);
    const late = o.store.getState().doc.pres?.slides[2]?.id ?? 0;
    await waitFor(() => expect(focusedSlide()).toBe(late), slow);
    input(document.activeElement as HTMLElement, "insertParagraph");
    await waitFor(() => expect(o.store.getState().doc.pres?.slides).toHaveLength(6), slow);
    await waitFor(() => expect(focusedSlide()).toBe(o.store.getState().doc.pres?.slides[3]?.id), slow);
    key(document.activeElement as HTMLElement, "Tab");
    await waitFor(() => expect(o.store.getState().doc.pres?.slides).toHaveLength(5), slow);
    await waitFor(() => expect(focusedSlide()).toBe(late), slow);
    const now = document.activeElement as HTMLElement;
    type(now, "x");
    expect(lines(now)).toEqual(["0:Late", "1:x"]);
    act(() => now.blur());
    await waitFor(() => expect(texts(o, late)).toEqual([["0:Late"], ["0:x"]]), slow);
  });

  it("does nothing for Tab on the first slide's title", async () => {
    const o = await outlineView();
    const first = caretIn(o, 1, 2);
    key(first, "Tab");
    act(() => first.blur());
    await settle();
    expect(o.applied()).toEqual([]);
    expect(lines(first)).toEqual(["0:Plan", "1:Goals", "1:Costs"]);
  });

  it("keeps a collapsed slide's body lines when its title is edited", async () => {
    const o = await outlineView();
    order(o);
    const row = editor(3).closest("[data-testid=outline-slide]") as HTMLElement;
    act(() => void fireEvent.click(row.querySelector("[data-testid=outline-toggle]") as Element));
    await waitFor(() => expect(row.getAttribute("data-collapsed")).toBe("true"));
    expect(lines(editor(3))).toEqual(["0:Steps"]);
    const third = caretIn(o, 3, "Steps".length);
    type(third, "!");
    act(() => third.blur());
    await waitFor(() => expect(texts(o, 3)).toEqual([["0:Steps!"], ["0:First", "1:Second"]]), slow);
    expect(lines(editor(3))).toEqual(["0:Steps!"]);
  });

  it.each([
    ["Ctrl+Z", (el: HTMLElement) => key(el, "z", { ctrlKey: true })],
    ["deleting what was typed", (el: HTMLElement) => input(el, "deleteContentBackward")],
  ])("sends nothing after typing and %s", async (_, undo) => {
    const o = await outlineView();
    const first = caretIn(o, 1, "Plan".length);
    type(first, "x");
    expect(lines(first)[0]).toBe("0:Planx");
    undo(first);
    expect(lines(first)).toEqual(["0:Plan", "1:Goals", "1:Costs"]);
    act(() => first.blur());
    await settle();
    expect(o.applied()).toEqual([]);
    expect(o.store.getState().doc.canUndo).toBe(false);
  });

  it("says so when text is typed for a slide without a title or body placeholder, and shows the slide as it is", async () => {
    const o = await outlineView();
    const fourth = caretIn(o, 4, 0);
    type(fourth, "Lost");
    act(() => fourth.blur());
    await waitFor(
      () => expect(screen.getByTestId("info").textContent).toBe("This slide has no placeholder for that text, so it was not kept."),
      slow,
    );
    expect(lines(fourth)).toEqual(["0:"]);
    expect(texts(o, 4)).toEqual([["0:a note"]]);
    expect(o.applied()).toEqual([]);
  });

  it("shows one error and the slide as the model holds it when the engine refuses a commit", async () => {
    const o = await outlineView();
    // The engine loses slide 2's placeholders behind the page's back: setting their text is refused.
    await o.backend.engine.dispatch(JSON.stringify({ type: "apply", command: { type: "deleteShapes", ids: [21, 22] } }));
    const second = caretIn(o, 2, "Risks".length);
    type(second, "!");
    act(() => second.blur());
    await waitFor(() => expect(o.store.getState().ui.toasts).toHaveLength(1), slow);
    expect(lines(second)).toEqual(["0:Risks", "1:Late"]);
  });

  it("opens the menu for the slide under the pointer: promote and demote once an editor had the focus, collapsing, the formatting", async () => {
    const o = await outlineView();
    order(o);
    const menuItem = (name: string) =>
      screen.getAllByRole("menuitem").find((b) => b.firstElementChild?.textContent === name) as HTMLButtonElement;
    const openMenu = (id: NodeId) => act(() => void fireEvent.contextMenu(editor(id), { clientX: 20, clientY: 20 }));
    openMenu(2);
    expect(screen.getByRole("menu", { name: "Outline View" })).toBeDefined();
    expect([menuItem("Promote").disabled, menuItem("Demote").disabled, menuItem("Expand").disabled]).toEqual([true, true, true]);
    act(() => menuItem("Collapse All").click());
    expect(screen.getAllByTestId("outline-slide").map((r) => r.getAttribute("data-collapsed"))).toEqual(["true", "true", "true", "true"]);
    openMenu(2);
    act(() => menuItem("Expand").click());
    expect(screen.getAllByTestId("outline-slide").map((r) => r.getAttribute("data-collapsed"))).toEqual(["true", "false", "true", "true"]);
    const third = caretIn(o, 3, 0);
    act(() => third.blur());
    openMenu(3);
    expect(menuItem("Demote").disabled).toBe(false);
    act(() => menuItem("Show Text Formatting").click());
    expect(screen.getByTestId("outline-pane").getAttribute("data-formatting")).toBe("true");
    openMenu(3);
    expect(menuItem("✓ Show Text Formatting")).toBeDefined();
    // The menu's demote works on the editor that had the focus, from the selection it left with.
    act(() => menuItem("Demote").click());
    await waitFor(() => expect(o.store.getState().doc.pres?.slides.map((s) => s.id)).toEqual([1, 2, 4]), slow);
  });

  it("lays pasted lines and a composition's text into the outline, and cuts the selected text", async () => {
    const o = await outlineView();
    const first = caretIn(o, 1, "Plan\nGoals".length);
    const clipboard = (type: string, text?: string) => {
      const data = new DataTransfer();
      if (text !== undefined) data.setData("text/plain", text);
      act(() => void first.dispatchEvent(new ClipboardEvent(type, { clipboardData: data, bubbles: true, cancelable: true })));
      return data;
    };
    clipboard("paste", "A\r\nB");
    expect(lines(first)).toEqual(["0:Plan", "1:GoalsA", "1:B", "1:Costs"]);
    // The browser writes a composition into the element itself; its end is read back.
    act(() => void first.dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true })));
    const title = first.querySelector("[data-testid=outline-title] span")?.firstChild as Text;
    title.data = "Plané";
    act(() => void first.dispatchEvent(new CompositionEvent("compositionend", { data: "é", bubbles: true })));
    expect(lines(first)[0]).toBe("0:Plané");
    act(() => setDomSelection(first, "Plané\nGoalsA\n".length, "Plané\nGoalsA\nB\n".length));
    expect(clipboard("cut").getData("text/plain")).toBe("B\n");
    expect(lines(first)).toEqual(["0:Plané", "1:GoalsA", "1:Costs"]);
    act(() => first.blur());
    await waitFor(() => expect(texts(o, 1)).toEqual([["0:Plané"], ["0:GoalsA", "0:Costs"]]), slow);
  });
});
