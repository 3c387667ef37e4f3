// The notes page: its layout for the space it gets, and the notes typed on it reaching the engine.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { setView } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { notesPageGeometry } from "./notesPageGeometry";
import { NotesPageView } from "./NotesPageView";

// The slide's drawing needs a canvas, which the test page lacks: the slide shown is named instead.
vi.mock("../../render/slide/SlideThumbnail", async (original) => ({
  ...(await original<object>()),
  SlideThumbnail: ({ slide }: { slide: { id: number } }) => <span data-slide={slide.id} />,
}));

const wide = { width: 12192000, height: 6858000 };
const square = { width: 9144000, height: 6858000 };

describe("notesPageGeometry", () => {
  it.each([
    // area, slide → k, slide box [x, y, w, h], notes top, font size
    [{ width: 782, height: 1032 }, wide, 100, [75, 97.5, 600, 337.5], 470, 16.67],
    [{ width: 782, height: 1032 }, square, 100, [120, 75, 510, 382.5], 492.5, 16.67],
    [{ width: 2000, height: 432 }, wide, 40, [30, 39, 240, 135], 188, 8],
    [{ width: 0, height: 0 }, wide, 8, [6, 7.8, 48, 27], 37.6, 8],
  ])("%j, slide %j: %s px per inch", (area, slide, k, [x, y, w, h], notesTop, font) => {
    const g = notesPageGeometry(area, slide);
    expect(g.k).toBeCloseTo(k, 6);
    expect(g.page).toEqual({ width: 7.5 * k, height: 10 * k });
    expect([g.slide.x, g.slide.y, g.slide.width, g.slide.height].map((v) => Math.round(v * 100) / 100)).toEqual([x, y, w, h]);
    expect(g.notes.x).toBeCloseTo(0.75 * k, 6);
    expect(g.notes.y).toBeCloseTo(notesTop, 6);
    expect(g.notes.width).toBeCloseTo(6 * k, 6);
    expect(g.notes.height).toBeCloseTo(Math.max(20, 9.25 * k - notesTop), 6);
    expect(g.fontSize).toBeCloseTo(font, 2);
    expect(g.number).toEqual({ right: 0.75 * k, bottom: 0.375 * k });
  });
});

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

const settle = () => act(() => on?.store.enqueue(() => Promise.resolve()));

describe("NotesPageView", () => {
  it("stores what was typed on the shown slide before PageDown moves on, and PageUp comes back", async () => {
    on = await storeOnEngine();
    const { store } = on;
    setView(store, "notesPage");
    const view = render(
      <EditorProvider store={store}>
        <NotesPageView area={{ width: 800, height: 1000 }} />
      </EditorProvider>,
    );
    const text = () => screen.getByTestId("notes-page-text") as HTMLTextAreaElement;
    expect(text().placeholder).toBe("Click to add notes");
    act(() => void fireEvent.change(text(), { target: { value: "Open with the numbers" } }));
    act(() => void fireEvent.keyDown(text(), { key: "PageDown" }));
    expect(store.getState().ui.current).toBe(2);
    expect(screen.getByTestId("notes-page-slide").firstElementChild?.getAttribute("data-slide")).toBe("2");
    await settle();
    expect(on.applied()).toEqual([{ type: "setNotes", slide: 1, notes: "Open with the numbers" }]);
    expect(text().value).toBe("");
    // The last slide has no next one; PageUp goes back to the first and shows its stored notes.
    act(() => void fireEvent.keyDown(screen.getByTestId("notes-page"), { key: "PageDown" }));
    expect(store.getState().ui.current).toBe(2);
    act(() => void fireEvent.keyDown(screen.getByTestId("notes-page"), { key: "PageUp" }));
    expect(store.getState().ui.current).toBe(1);
    expect(text().value).toBe("Open with the numbers");
    // Leaving the view stores what is pending.
    act(() => void fireEvent.change(text(), { target: { value: "" } }));
    view.unmount();
    await settle();
    expect(on.applied().at(-1)).toEqual({ type: "setNotes", slide: 1, notes: null });
  });
});
