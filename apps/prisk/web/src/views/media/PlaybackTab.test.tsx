// Insert's Media group and the Playback tab in the editor's root on the real engine, on the deck
// with an audio clip at volume 40000 (142) and a video clip with "Bookmark 2" at 1 s (143).
import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { select } from "../../store/actions/selection";
import type { StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../../test/fake-shell/rootOnEngine";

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

async function selected(ids: readonly number[]): Promise<StoreOnEngine> {
  on = await renderRootOnEngine("media.json");
  const engine = on;
  act(() => select(engine.store, ids));
  return engine;
}

const click = (role: string, name: string | RegExp) => act(() => void fireEvent.click(screen.getByRole(role, { name })));
/** A clip as the mirror holds it, once the engine's reply is in. */
const clipOf = (engine: StoreOnEngine, id: number) => {
  const shape = engine.store.getState().doc.pres?.slides[0]?.shapes.find((s) => s.id === id);
  return shape?.kind.kind === "media" ? shape.kind.value : undefined;
};
const tabNames = () => screen.getAllByRole("tab").map((t) => t.textContent);
const checkedItems = () =>
  screen
    .getAllByRole("menuitemradio")
    .filter((item) => item.getAttribute("aria-checked") === "true")
    .map((item) => item.textContent);

describe("the Playback tab", { timeout: 30_000 }, () => {
  it("adds a bookmark by the smallest free number, once per time, and removes one", async () => {
    const engine = await selected([143]);
    expect(tabNames().slice(-2)).toEqual(["Playback", "Shape Format"]);
    click("tab", "Playback");
    expect(screen.getAllByRole("group").map((g) => g.getAttribute("aria-label"))).toEqual(
      expect.arrayContaining(["Bookmarks", "Editing", "Audio/Video Options", "Volume", "Poster Frame"]),
    );
    expect(screen.getByRole("button", { name: "Trim Video" })).toBeDefined();
    const field = screen.getByRole("textbox", { name: "Bookmark time (mm:ss.fff)" }) as HTMLInputElement;
    expect(field.value).toBe("00:00.000");
    act(() => void fireEvent.change(field, { target: { value: "1:5,5" } }));
    click("button", "Add Bookmark");
    const both = [
      { name: "Bookmark 2", timeMs: 1000 },
      { name: "Bookmark 1", timeMs: 65500 },
    ];
    await waitFor(() => expect(engine.applied()).toEqual([{ type: "setMediaProps", shapes: [143], patch: { bookmarks: both } }]), slow);
    // Once the reply is in, the same time again adds nothing.
    await waitFor(() => expect(clipOf(engine, 143)?.["bookmarks"]).toEqual(both), slow);
    click("button", "Add Bookmark");
    act(() => void fireEvent.change(field, { target: { value: "later" } }));
    click("button", "Add Bookmark");
    click("button", "Remove Bookmark");
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["Bookmark 2 (00:01.000)", "Bookmark 1 (01:05.500)"]);
    click("menuitem", "Bookmark 2 (00:01.000)");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()[1]).toEqual({ type: "setMediaProps", shapes: [143], patch: { bookmarks: [both[1]] } });
  });

  it("shows the first clip's volume and options and sets them on every selected clip", async () => {
    const engine = await selected([142, 143]);
    click("tab", "Playback");
    expect(screen.getByText("Select one clip")).toBeDefined();
    click("button", "Volume");
    expect(checkedItems()).toEqual(["Medium"]);
    click("menuitemradio", "Mute");
    await waitFor(() => expect(engine.applied()).toEqual([{ type: "setMediaProps", shapes: [142, 143], patch: { muted: true } }]), slow);
    await waitFor(() => expect(clipOf(engine, 142)?.["muted"]).toBe(true), slow);
    click("button", "Volume");
    expect(checkedItems()).toEqual(["Mute"]);
    click("menuitemradio", "High");
    click("button", "Loop until Stopped");
    act(() => void fireEvent.change(screen.getByRole("combobox", { name: "Start" }), { target: { value: "automatically" } }));
    await waitFor(() => expect(engine.applied()).toHaveLength(4), slow);
    expect(
      engine
        .applied()
        .slice(1)
        .map((c) => (c as { patch?: unknown }).patch),
    ).toEqual([{ volume: 100000, muted: false }, { loop: true }, { start: "automatically" }]);
    await waitFor(() => expect(screen.getByRole("button", { name: "Loop until Stopped" }).getAttribute("aria-pressed")).toBe("true"), slow);
  });

  it("sets and resets the poster frame of one clip through the page's hidden chooser", async () => {
    const engine = await selected([143]);
    click("tab", "Playback");
    const input = screen.getByTestId("poster-input") as HTMLInputElement;
    let opened = 0;
    input.addEventListener("click", () => opened++);
    click("button", "Poster Frame");
    expect((screen.getByRole("menuitem", { name: "Reset" }) as HTMLButtonElement).disabled).toBe(true);
    click("menuitem", "Image from File…");
    expect(opened).toBe(1);
    const png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
    const file = new File([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))], "poster.png", { type: "image/png" });
    act(() => void fireEvent.change(input, { target: { files: [file] } }));
    await waitFor(() => expect(engine.applied().map((c) => c.type)).toEqual(["setMediaPoster"]), slow);
    await waitFor(() => expect(clipOf(engine, 143)?.poster).toEqual(expect.any(Number)), slow);
    click("button", "Poster Frame");
    click("menuitem", "Reset");
    await waitFor(() => expect(engine.applied()[1]).toEqual({ type: "setMediaPoster", shape: 143 }), slow);
  });
});

describe("Insert's Media group", { timeout: 30_000 }, () => {
  it.each([
    ["Video", "video-input", "clip.webm", "video/webm"],
    ["Audio", "audio-input", "song.m4a", "audio/mp4"],
  ])("%s inserts the chosen file by its type and shows Playback", async (_, testId, name, type) => {
    const engine = await selected([]);
    click("tab", "Insert");
    const input = screen.getByTestId(testId) as HTMLInputElement;
    act(() => void fireEvent.change(input, { target: { files: [new File([new Uint8Array([1, 2, 3])], name)] } }));
    await waitFor(() => expect(engine.store.getState().ui.ribbonTab).toBe("playback"), slow);
    expect(engine.applied()).toEqual([expect.objectContaining({ type: "insertMedia", contentType: type, bytesBase64: "AQID" })]);
    expect(screen.getByRole("tab", { name: "Playback" }).getAttribute("aria-selected")).toBe("true");
  });

  it("refuses a file of no media type with one toast and sends nothing", async () => {
    const engine = await selected([]);
    click("tab", "Insert");
    act(
      () => void fireEvent.change(screen.getByTestId("video-input"), { target: { files: [new File([new Uint8Array([1])], "film.avi")] } }),
    );
    await waitFor(
      () => expect(screen.getByText("film.avi: this file type cannot be inserted (use mp4, webm, mp3, wav or ogg)")).toBeDefined(),
      slow,
    );
    expect(engine.applied()).toEqual([]);
  });
});
