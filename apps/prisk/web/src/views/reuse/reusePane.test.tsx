// The Reuse Slides pane in the root over the real engine: opened from New slide's menu, a file chosen
// and peeked, its slides inserted one by one or all at once, with or without their own design.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../../test/fake-shell/rootOnEngine";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { PriskCommand } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { toggleReusePane } from "../../store/actions/view";

// Thumbnails draw on a canvas, which this page has not: each stands in as an element naming its slide.
vi.mock("../../render/slide/SlideThumbnail", async (original) => ({
  ...(await original<object>()),
  SlideThumbnail: ({ slide }: { slide: { id: number } }) => <span data-slide={slide.id} />,
}));

const generated = join(import.meta.dirname, "../../../test/generated");
const harbor = () => new File([readFileSync(join(generated, "harbor-tour.pptx"))], "harbor-tour.pptx");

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

const engine = () => {
  if (!on) throw new Error("no engine");
  return on;
};
const state = () => engine().store.getState();
const slides = () => state().doc.pres?.slides ?? [];
const peeks = () => engine().backend.sent.filter((r) => r.type === "peekPresentation").length;
const inserts = () =>
  engine()
    .applied()
    .filter((c): c is Extract<PriskCommand, { type: "insertSlides" }> => c.type === "insertSlides");
const pane = () => screen.getByTestId("reuse-pane");
const click = (element: HTMLElement) => act(() => void fireEvent.click(element));

async function paneOnEngine(): Promise<void> {
  on = await renderRootOnEngine();
  act(() => toggleReusePane(engine().store, true));
  await screen.findByTestId("reuse-pane");
}

/** Hands the file to the pane's chooser as the user's choice. */
async function choose(file: File): Promise<void> {
  const input = screen.getByTestId("reuse-input") as HTMLInputElement;
  await act(async () => void fireEvent.change(input, { target: { files: [file] } }));
}

async function peeked(): Promise<void> {
  await paneOnEngine();
  await choose(harbor());
  await within(pane()).findByText("harbor-tour.pptx (3 slides)", {}, slow);
}

describe("the Reuse Slides pane", { timeout: 30_000 }, () => {
  it("opens from New slide's menu with its hint and closes with its Close button", async () => {
    on = await renderRootOnEngine();
    click(screen.getByRole("tab", { name: "Home" }));
    click(screen.getByRole("button", { name: "Slide layouts" }));
    click(screen.getByTestId("reuse-slides"));
    expect(screen.queryByTestId("reuse-slides")).toBeNull();
    expect(screen.getByRole("complementary", { name: "Reuse Slides" })).toBe(pane());
    expect(within(pane()).getByText("Open another presentation to insert its slides after the current slide.")).toBeTruthy();
    expect((screen.getByTestId("reuse-input") as HTMLInputElement).accept).toBe(
      ".pptx,application/vnd.openxmlformats-officedocument.presentationml.presentation",
    );
    click(within(pane()).getByRole("button", { name: "Close" }));
    expect(screen.queryByTestId("reuse-pane")).toBeNull();
    expect(state().ui.reusePane).toBe(false);
  });

  it("shows the peeked slides with their titles, and reads the same file again when it is chosen again", async () => {
    await peeked();
    const captions = [1, 2, 3].map((n) => screen.getByTestId(`reuse-slide-${n}`));
    expect(captions.map((b) => b.textContent)).toEqual(["1. Harbor tour", "2. Docks at dawn", "3. (no title)"]);
    expect(captions.map((b) => b.title)).toEqual(Array(3).fill("Insert this slide after the current one"));
    expect(within(pane()).getByTestId("reuse-from").title).toBe("harbor-tour.pptx");
    expect((screen.getByTestId("reuse-input") as HTMLInputElement).value).toBe("");
    expect(peeks()).toBe(1);
    await choose(harbor());
    await waitFor(() => expect(peeks()).toBe(2), slow);
    expect(engine().applied()).toEqual([]);
  });

  it.each([
    [false, 0],
    [true, 1],
  ])("with Keep source formatting %s, a slide clicked twice goes in twice after the current one", async (keep, designs) => {
    await peeked();
    if (keep) click(within(pane()).getByRole("checkbox", { name: "Keep source formatting" }));
    const before = slides().map((s) => s.id);
    click(screen.getByTestId("reuse-slide-2"));
    await waitFor(() => expect(slides()).toHaveLength(3), slow);
    const first = slides()[1];
    expect(state().ui.current).toBe(first?.id);
    click(screen.getByTestId("reuse-slide-2"));
    await waitFor(() => expect(slides()).toHaveLength(4), slow);
    const second = slides()[2];
    expect(state().ui.current).toBe(second?.id);
    expect(slides().map((s) => s.id)).toEqual([before[0], first?.id, second?.id, before[1]]);

    const sent = inserts();
    expect(sent.map((c) => [c.after, c.keepSourceFormatting, c.designs?.length ?? 0, c.slides.length])).toEqual([
      [before[0], keep, designs, 1],
      [first?.id, keep, designs, 1],
    ]);
    // The picture comes with the slide either way; its own design only when kept.
    expect(sent[0]?.media.map((m) => m.contentType)).toEqual(["image/png"]);
    expect(second?.shapes.some((s) => s.kind.kind === "picture")).toBe(true);
    expect(second?.design !== undefined).toBe(keep);
    expect(state().ui.toasts).toEqual([]);
  });

  it("inserts every slide in order after the current one with Insert All Slides, the last one current", async () => {
    await peeked();
    click(within(pane()).getByRole("button", { name: "Insert All Slides" }));
    await waitFor(() => expect(slides()).toHaveLength(5), slow);
    expect(inserts().map((c) => c.slides.map((s) => s.layout))).toEqual([["title", "titleOnly", "blank"]]);
    expect(slides().map((s) => s.layout)).toEqual(["blank", "title", "titleOnly", "blank", "blank"]);
    expect(state().ui.current).toBe(slides()[3]?.id);
  });

  it("keeps the peeked slides and changes nothing when the next file is not a presentation: one toast", async () => {
    await peeked();
    const pres = state().doc.pres;
    const reuse = state().ui.reuse;
    await choose(new File(["not a zip"], "notes.pptx"));
    await waitFor(() => expect(state().ui.toasts).toHaveLength(1), slow);
    expect(state().ui.reuse).toBe(reuse);
    expect(state().doc.pres).toBe(pres);
    expect(screen.getByTestId("reuse-slide-3")).toBeTruthy();
    expect(engine().applied()).toEqual([]);
  });
});
