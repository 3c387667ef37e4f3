import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi, type Mock } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { Shape, Slide } from "../../model";
import { ShapePathsContext } from "../../render/slide/shapePaths";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import type { EditorStore } from "../../store/EditorStore";
import { EditorProvider } from "../../store/useEditor";
import { backend, started } from "../../../test/fake-shell/storeFixture";
import { editorFollowMs, SlideShow, type ShowRequest } from "./SlideShow";
import type { ShowTimers } from "./timers";

// The drawn slide needs a canvas, which this page has not: the controller is tested here, the
// player in Chromium.
vi.mock("../player/SlidePlayer", () => ({ SlidePlayer: () => null }));

/** Timeouts that run only when the test moves the clock. */
class ManualTimers implements ShowTimers {
  private t = 0;
  private queue: { at: number; run: () => void; live: boolean }[] = [];
  now = () => this.t;
  after = (ms: number, run: () => void) => {
    const entry = { at: this.t + ms, run, live: true };
    this.queue.push(entry);
    return () => void (entry.live = false);
  };
  advance(ms: number): void {
    const end = this.t + ms;
    for (;;) {
      const due = this.queue.filter((e) => e.live && e.at <= end).sort((a, b) => a.at - b.at)[0];
      if (!due) break;
      due.live = false;
      this.t = due.at;
      act(() => due.run());
    }
    this.t = end;
  }
}

const box = (id: number, fields: Partial<Shape> = {}): Shape => ({
  id,
  name: `Box ${id}`,
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x: 0, y: 0, w: 952500, h: 952500 },
  ...fields,
});

const slide = (id: number, fields: Partial<Slide> = {}): Slide => ({ id, layout: "blank", shapes: [], ...fields });

const deck = (slides: Slide[], extra: object = {}) => ({ slideSize: { width: 9144000, height: 6858000 }, slides, ...extra });

const sentApplies = () =>
  backend.sent.filter((r) => r.type === "apply").map((r) => r["command"] as { type: string; commands?: { type: string }[] });

let timers: ManualTimers;
let ended: Mock<() => void>;

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => resetPage());

function showOn(store: EditorStore, request: Partial<ShowRequest> = {}) {
  timers = new ManualTimers();
  ended = vi.fn<() => void>();
  render(
    <EditorProvider store={store}>
      <ShapePathsContext value={store.shapePaths}>
        <SlideShow request={{ mode: "single", rehearse: false, record: false, ...request }} onEnd={ended} timers={timers} />
      </ShapePathsContext>
    </EditorProvider>,
  );
}

const key = (k: string, init: KeyboardEventInit = {}) => act(() => void fireEvent.keyDown(window, { key: k, ...init }));
const surface = () => screen.getByTestId("presenter");
const counter = () => screen.getByTestId("presenter-counter").textContent;

/** A pen stroke drawn across the ink layer. */
function draw() {
  key("p", { ctrlKey: true });
  const layer = screen.getByTestId("ink-layer");
  fireEvent.pointerDown(layer, { button: 0, buttons: 1, clientX: 10, clientY: 10, pointerId: 1 });
  fireEvent.pointerMove(layer, { buttons: 1, clientX: 40, clientY: 30, pointerId: 1 });
  fireEvent.pointerUp(layer, { button: 0, clientX: 40, clientY: 30, pointerId: 1 });
  expect(layer.getAttribute("data-strokes")).toBe("1");
}

describe("SlideShow", () => {
  it("never fires the advance timer of a slide it has left", async () => {
    const store = await started(
      deck([slide(1, { transition: { kind: "fade", durationMs: 0, advanceAfterMs: 5000 } as Slide["transition"] }), slide(2), slide(3)]),
    );
    showOn(store);
    expect(counter()).toBe("1 / 3");
    timers.advance(2000);
    key("ArrowRight");
    expect(counter()).toBe("2 / 3");
    timers.advance(10_000);
    expect(counter()).toBe("2 / 3");
    // Back on the first slide a new timer runs its full time.
    key("ArrowLeft");
    timers.advance(4999);
    expect(counter()).toBe("1 / 3");
    timers.advance(1);
    expect(counter()).toBe("2 / 3");
    timers.advance(editorFollowMs);
    expect(store.getState().ui.current).toBe(2);
  });

  it("moves the editor to a slide once it has stayed a moment, and to the last one shown at the end", async () => {
    const store = await started(deck([slide(1), slide(2), slide(3), slide(4)]));
    showOn(store);
    key("ArrowRight");
    timers.advance(editorFollowMs - 1);
    key("ArrowRight");
    timers.advance(editorFollowMs - 1);
    expect(store.getState().ui.current).toBe(1);
    timers.advance(1);
    expect(store.getState().ui.current).toBe(3);
    key("ArrowRight");
    expect(counter()).toBe("4 / 4");
    cleanup();
    expect(store.getState().ui.current).toBe(4);
  });

  it("plays a custom show entered with return and resumes the calling slide at step 0", async () => {
    const link = { target: { kind: "customShow", value: { id: 5, returnAfter: true } } } as unknown as Shape["clickAction"];
    const animated = slide(2, {
      shapes: [box(21, { clickAction: link }), box(22)],
      animations: [{ id: 90, shape: 22, kind: "entrance", effect: "appear", trigger: "onClick", durationMs: 0 }],
    });
    const store = await started(
      deck([slide(1), animated, slide(3), slide(4)], { customShows: [{ id: 5, name: "Extra", slideIds: [4, 3] }] }),
    );
    showOn(store);
    key("ArrowRight");
    key("ArrowRight");
    expect(surface().getAttribute("data-step")).toBe("1");
    act(() => void fireEvent.click(screen.getByTestId("show-link")));
    expect(counter()).toBe("1 / 2");
    timers.advance(editorFollowMs);
    expect(store.getState().ui.current).toBe(4);
    key("ArrowRight");
    key("ArrowRight");
    expect(counter()).toBe("2 / 4");
    expect(surface().getAttribute("data-step")).toBe("0");
    expect(surface().getAttribute("data-ended")).toBe("false");
  });

  it("asks once about ink at the end and keeps it in one compound", async () => {
    const store = await started(deck([slide(1), slide(2)]));
    showOn(store);
    draw();
    key("Escape"); // the pen goes back to the arrow
    expect(surface().getAttribute("data-tool")).toBe("arrow");
    key("Escape");
    expect(screen.getAllByTestId("ink-confirm")).toHaveLength(1);
    key("Escape");
    key("ArrowRight");
    expect(screen.getAllByTestId("ink-confirm")).toHaveLength(1);
    expect(ended).not.toHaveBeenCalled();
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Keep" })));
    expect(ended).toHaveBeenCalledTimes(1);
    const applies = sentApplies();
    expect(applies).toHaveLength(1);
    expect(applies[0]?.type).toBe("addShape");
  });

  it("keeps the ink of a recording without asking", async () => {
    const store = await started(deck([slide(1), slide(2)]));
    showOn(store, { record: true });
    timers.advance(4400);
    draw();
    key("Escape");
    key("Escape");
    expect(screen.queryByTestId("ink-confirm")).toBeNull();
    expect(screen.queryByTestId("rehearse-confirm")).toBeNull();
    expect(ended).toHaveBeenCalledTimes(1);
    // The timings first (one slide: one command, timings already on), then the ink.
    await vi.waitFor(() => expect(sentApplies().map((c) => c.type)).toEqual(["setTransition", "addShape"]));
    expect(JSON.stringify(sentApplies()[0])).toContain('"advanceAfterMs":4000');
  });

  it("asks to keep the timings of a rehearsal with their total", async () => {
    const store = await started(deck([slide(1), slide(2)]));
    showOn(store, { rehearse: true });
    timers.advance(61_000);
    key("ArrowRight");
    timers.advance(2_000);
    key("ArrowRight");
    const question = screen.getByTestId("rehearse-confirm");
    expect(question.textContent).toContain("01:03");
    expect(ended).not.toHaveBeenCalled();
    act(() => void fireEvent.click(screen.getByRole("button", { name: "No" })));
    expect(ended).toHaveBeenCalledTimes(1);
    expect(sentApplies()).toEqual([]);
  });
});
