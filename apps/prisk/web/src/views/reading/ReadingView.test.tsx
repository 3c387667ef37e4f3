import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { Slide } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { setView } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { started } from "../../../test/fake-shell/storeFixture";
import { ReadingView } from "./ReadingView";

// The drawn slide needs a canvas, which this page has not: the view's steps are tested here, the
// player in Chromium.
vi.mock("../../show/player/SlidePlayer", () => ({ SlidePlayer: () => null }));

const slide = (id: number, fields: Partial<Slide> = {}): Slide => ({ id, layout: "blank", shapes: [], ...fields });

const deck = (slides: Slide[]) => ({ slideSize: { width: 9144000, height: 6858000 }, slides });

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => resetPage());

describe("ReadingView", () => {
  it("shows the end screen after the last slide and returns to the normal view on the last slide", async () => {
    const store = await started(deck([slide(1), slide(2, { hidden: true }), slide(3)]));
    setView(store, "reading");
    render(
      <EditorProvider store={store}>
        <ReadingView onSlideShow={() => undefined} />
      </EditorProvider>,
    );
    expect(screen.getByTestId("reading-counter").textContent).toBe("Slide 1 of 2");
    const next = screen.getByRole("button", { name: "Next" });
    act(() => void fireEvent.click(next));
    expect(store.getState().ui.current).toBe(3);
    act(() => void fireEvent.click(next));
    expect(screen.getByText("End of slide show, click to exit.")).toBeTruthy();
    act(() => void fireEvent.click(next));
    expect(store.getState().ui.view).toBe("normal");
    expect(store.getState().ui.current).toBe(3);
  });
});
