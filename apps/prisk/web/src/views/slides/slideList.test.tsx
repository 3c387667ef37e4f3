// The slide list over the real engine: its keys keep the last slide, nudge slides across sections
// and do nothing at the deck's start; a collapsed section shows its count and hides its slides; its
// menus offer only what can be done.
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { run } from "../../store/actions/editing";
import { clickSlide } from "../../store/actions/selection";
import type { StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../../test/fake-shell/rootOnEngine";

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

const list = () => screen.getByRole("navigation", { name: "Slides" });
const thumb = (id: number) => list().querySelector(`[data-testid=thumbnail][data-slide-id="${id}"]`) as HTMLElement;
const header = (index: number) => screen.getAllByTestId("section-header")[index] as HTMLElement;
const ids = (o: StoreOnEngine) => (o.store.getState().doc.pres?.slides ?? []).map((s) => s.id);
const press = (key: string, more: { ctrlKey?: boolean; shiftKey?: boolean } = {}) =>
  act(() => void fireEvent.keyDown(list(), { key, ...more }));
/** Lets what a key started reach the engine and come back. */
const settle = () => act(() => new Promise((done) => setTimeout(done, 300)));

async function withSections(o: StoreOnEngine) {
  await act(() =>
    run(o.store, {
      type: "restoreSections",
      sections: [
        { name: "Intro", slideIds: [1] },
        { name: "Body", slideIds: [2] },
      ],
    }),
  );
  o.backend.sent.length = 0;
}

describe("the slide list", { timeout: 30_000 }, () => {
  it("shows each slide with its number and makes a pressed one current", async () => {
    on = await renderRootOnEngine();
    expect(
      within(list())
        .getAllByTestId("thumbnail")
        .map((o) => o.getAttribute("aria-label")),
    ).toEqual(["Slide 1", "Slide 2"]);
    act(() => void fireEvent.pointerDown(thumb(2), { button: 0 }));
    expect(on.store.getState().ui.current).toBe(2);
    expect(thumb(2).getAttribute("aria-current")).toBe("true");
    press("ArrowUp");
    expect(on.store.getState().ui.current).toBe(1);
  });

  it.each([
    ["Delete", {}],
    ["Backspace", {}],
    ["x", { ctrlKey: true }],
  ])("keeps the last slide on %s", async (key, more) => {
    const o = (on = await renderRootOnEngine());
    await act(() => run(o.store, { type: "deleteSlides", ids: [2] }));
    o.backend.sent.length = 0;
    press(key, more);
    await settle();
    expect(ids(o)).toEqual([1]);
    expect(o.applied()).toEqual([]);
    // Ctrl+X still copies the slide it keeps.
    if (key === "x") expect(o.store.getState().ui.clipboard).toBe("slides");
  });

  it("deletes nothing with every slide selected and the selected one otherwise", async () => {
    const o = (on = await renderRootOnEngine());
    act(() => clickSlide(o.store, 2, "range"));
    press("Delete");
    await settle();
    expect(ids(o)).toEqual([1, 2]);
    act(() => clickSlide(o.store, 2));
    press("Delete");
    await waitFor(() => expect(ids(o)).toEqual([1]), slow);
    await waitFor(() => expect(within(list()).getAllByTestId("thumbnail")).toHaveLength(1), slow);
  });

  it("moves the first slide of a section to the end of the one before on Ctrl+ArrowUp, and nothing at the deck's start", async () => {
    const o = (on = await renderRootOnEngine());
    await withSections(o);
    press("ArrowUp", { ctrlKey: true });
    await settle();
    expect(o.applied()).toEqual([]);
    act(() => clickSlide(o.store, 2));
    press("ArrowUp", { ctrlKey: true });
    await waitFor(() => expect(o.store.getState().doc.pres?.sections?.map((s) => s.slideIds)).toEqual([[1, 2], []]), slow);
    expect(ids(o)).toEqual([1, 2]);
  });

  it("shows a collapsed section's slide count and hides its slides", async () => {
    const o = (on = await renderRootOnEngine());
    await withSections(o);
    await waitFor(() => expect(header(1).textContent).toContain("Body"), slow);
    act(() => void fireEvent.click(header(1)));
    expect(header(1).textContent).toContain("(1)");
    expect(header(1).getAttribute("aria-expanded")).toBe("false");
    expect(thumb(2)).toBeNull();
    expect(thumb(1)).not.toBeNull();
    act(() => void fireEvent.click(header(1)));
    expect(thumb(2)).not.toBeNull();
  });

  const menuItem = (name: string) => screen.getByRole("menuitem", { name: new RegExp(`^${name}`) }) as HTMLButtonElement;
  const disabledItems = () =>
    within(screen.getByRole("menu", { name: "Slide actions" }))
      .getAllByRole("menuitem")
      .filter((b) => (b as HTMLButtonElement).disabled)
      .map((b) => b.textContent);

  it("offers in its slide menu neither deleting the only slide nor pasting an empty clipboard", async () => {
    const o = (on = await renderRootOnEngine());
    await act(() => run(o.store, { type: "deleteSlides", ids: [2] }));
    act(() => void fireEvent.contextMenu(thumb(1)));
    expect(disabledItems()).toEqual(["Delete slide", "PasteCtrl+V"]);
    act(() => void fireEvent.click(menuItem("Copy")));
    act(() => void fireEvent.contextMenu(thumb(1)));
    expect(disabledItems()).toEqual(["Delete slide"]);
    expect(menuItem("Layout: Blank ✓")).toBeDefined();
  });

  it.each([
    [0, [[1], [2]], ["Move Section Up"]],
    [1, [[1], [2]], ["Move Section Down"]],
    [0, [[1, 2], []], ["Remove Section & Slides", "Move Section Up"]],
  ])("disables in section %i's menu of %j what it cannot do", async (index, lists, disabled) => {
    const o = (on = await renderRootOnEngine());
    await act(() => run(o.store, { type: "restoreSections", sections: lists.map((slideIds, i) => ({ name: `Part ${i + 1}`, slideIds })) }));
    await waitFor(() => expect(screen.getAllByTestId("section-header")).toHaveLength(2), slow);
    act(() => void fireEvent.contextMenu(header(index)));
    expect(disabledItems()).toEqual(disabled);
    act(() => void fireEvent.click(menuItem("Collapse All")));
    expect(o.store.getState().ui.collapsedSections).toEqual([0, 1]);
  });
});
