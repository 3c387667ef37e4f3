// The slide sorter over the real engine: its presses select as plain, Ctrl and Shift clicks do, its
// keys never empty the deck, and Enter goes back to the normal view.
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { createSlides } from "../../store/actions/slides";
import { setView } from "../../store/actions/view";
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

const sorter = () => screen.getByRole("listbox", { name: "Slide Sorter" });
const thumb = (n: number) => within(sorter()).getByRole("option", { name: `Slide ${n}` });
const ids = (o: StoreOnEngine) => (o.store.getState().doc.pres?.slides ?? []).map((s) => s.id);
const press = (key: string, more: { ctrlKey?: boolean; shiftKey?: boolean } = {}) =>
  act(() => void fireEvent.keyDown(sorter(), { key, ...more }));
const click = (n: number, more: { ctrlKey?: boolean; shiftKey?: boolean } = {}) =>
  act(() => {
    fireEvent.pointerDown(thumb(n), { button: 0, ...more });
    fireEvent.pointerUp(thumb(n), { button: 0, ...more });
  });
const settle = () => act(() => new Promise((done) => setTimeout(done, 300)));

/** The sorter on a deck of four slides, the first current. */
async function sorterOnFour(): Promise<StoreOnEngine> {
  const o = (on = await renderRootOnEngine());
  await act(() => createSlides(o.store, { type: "addSlide", layout: "blank", after: 2 }));
  await act(() => createSlides(o.store, { type: "addSlide", layout: "blank" }));
  act(() => setView(o.store, "sorter"));
  await waitFor(() => expect(within(sorter()).getAllByRole("option")).toHaveLength(4), slow);
  click(1);
  o.backend.sent.length = 0;
  return o;
}

const selectedNumbers = () =>
  within(sorter())
    .getAllByRole("option")
    .filter((o) => o.getAttribute("aria-selected") === "true")
    .map((o) => Number(o.getAttribute("data-index")) + 1);

describe("the slide sorter", { timeout: 30_000 }, () => {
  it("selects with plain, Ctrl and Shift presses and narrows a selection with a plain press", async () => {
    await sorterOnFour();
    const steps: [number, { ctrlKey?: boolean; shiftKey?: boolean }, number[]][] = [
      [2, {}, [2]],
      [4, { ctrlKey: true }, [2, 4]],
      [2, { ctrlKey: true }, [4]],
      [2, { shiftKey: true }, [2, 3, 4]],
      [3, {}, [3]],
    ];
    for (const [n, more, selected] of steps) {
      click(n, more);
      expect(selectedNumbers()).toEqual(selected);
    }
    expect(screen.getByText("1 selected")).toBeDefined();
  });

  it("deletes nothing with every slide selected, the selected ones otherwise", async () => {
    const o = await sorterOnFour();
    press("a", { ctrlKey: true });
    expect(selectedNumbers()).toEqual([1, 2, 3, 4]);
    for (const key of ["Delete", "Backspace"]) press(key);
    press("x", { ctrlKey: true });
    await settle();
    expect(o.applied()).toEqual([]);
    expect(ids(o)).toHaveLength(4);
    click(2);
    click(3, { shiftKey: true });
    press("Delete");
    await waitFor(() => expect(ids(o)).toHaveLength(2), slow);
    expect(o.applied().map((c) => c.type)).toEqual(["deleteSlides"]);
  });

  it("moves the selection with the arrows and returns to the normal view on Enter", async () => {
    const o = await sorterOnFour();
    press("ArrowRight");
    press("ArrowDown", { shiftKey: true });
    expect(selectedNumbers()).toEqual([2, 3]);
    press("Enter");
    expect(o.store.getState().ui.view).toBe("normal");
    expect(screen.queryByRole("listbox", { name: "Slide Sorter" })).toBeNull();
    expect(o.store.getState().ui.current).toBe(ids(o)[1]);
  });
});
