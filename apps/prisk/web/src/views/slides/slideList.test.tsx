// The slide list over the real engine: its keys keep the last slide, nudge slides across sections
// and do nothing at the deck's start; a collapsed section shows its count and hides its slides.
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

const list = () => screen.getByRole("listbox", { name: "Slides" });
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
        .getAllByRole("option")
        .map((o) => o.getAttribute("aria-label")),
    ).toEqual(["Slide 1", "Slide 2"]);
    act(() => void fireEvent.pointerDown(screen.getByTestId("slide-thumb-2"), { button: 0 }));
    expect(on.store.getState().ui.current).toBe(2);
    expect(screen.getByTestId("slide-thumb-2").getAttribute("aria-current")).toBe("true");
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
    await waitFor(() => expect(within(list()).getAllByRole("option")).toHaveLength(1), slow);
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
    await waitFor(() => expect(screen.getByTestId("section-1").textContent).toContain("Body"), slow);
    act(() => void fireEvent.click(screen.getByTestId("section-1")));
    expect(screen.getByTestId("section-1").textContent).toContain("(1)");
    expect(screen.getByTestId("section-1").getAttribute("aria-expanded")).toBe("false");
    expect(screen.queryByTestId("slide-thumb-2")).toBeNull();
    expect(screen.getByTestId("slide-thumb-1")).toBeDefined();
    act(() => void fireEvent.click(screen.getByTestId("section-1")));
    expect(screen.getByTestId("slide-thumb-2")).toBeDefined();
  });
});
