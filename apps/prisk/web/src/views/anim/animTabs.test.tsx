// The Transitions and Animations tabs over the real engine: the requests their fields, the painter
// and the timing dialog send.
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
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

async function rootOnTab(tab: string): Promise<StoreOnEngine> {
  on = await renderRootOnEngine("anim.json");
  act(() => void fireEvent.click(screen.getByRole("tab", { name: tab })));
  return on;
}

const click = (role: string, name: string | RegExp) => act(() => void fireEvent.click(screen.getByRole(role, { name })));
const field = (name: string) => screen.getByRole("textbox", { name }) as HTMLInputElement;
function type(name: string, text: string) {
  const input = field(name);
  act(() => {
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: text } });
    fireEvent.keyDown(input, { key: "Enter" });
  });
}
const settle = () => new Promise((resolve) => setTimeout(resolve, 300));
const types = (engine: StoreOnEngine) => engine.applied().map((c) => c.type);

describe("the Transitions tab", { timeout: 30_000 }, () => {
  it("sends one setTransition per field, and nothing for a time that does not read", async () => {
    const engine = await rootOnTab("Transitions");
    expect(field("Duration (s)").disabled).toBe(true);
    click("button", "Fade");
    await waitFor(
      () =>
        expect(engine.applied()).toEqual([
          { type: "setTransition", slides: [1], transition: { kind: "fade", durationMs: 700, advanceOnClick: true } },
        ]),
      slow,
    );
    click("button", "Fade");
    type("Duration (s)", "-1");
    await settle();
    expect(field("Duration (s)").value).toBe("0.7");
    type("Duration (s)", "1,5");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    type("Duration (s)", "70");
    await waitFor(() => expect(engine.applied()).toHaveLength(3), slow);
    click("checkbox", "After:");
    await waitFor(() => expect(engine.applied()).toHaveLength(4), slow);
    type("Advance after (mm:ss)", "00:03");
    await waitFor(() => expect(engine.applied()).toHaveLength(5), slow);
    const sent = engine.applied().map((c) => ("transition" in c ? c.transition : undefined));
    expect(sent.slice(1)).toEqual([
      { kind: "fade", durationMs: 1500, advanceOnClick: true },
      { kind: "fade", durationMs: 59000, advanceOnClick: true },
      { kind: "fade", durationMs: 59000, advanceOnClick: true, advanceAfterMs: 0 },
      { kind: "fade", durationMs: 59000, advanceOnClick: true, advanceAfterMs: 3000 },
    ]);
    expect(field("Duration (s)").value).toBe("59");
    expect((screen.getByRole("button", { name: "Effect options" }) as HTMLButtonElement).disabled).toBe(true);
  });
});

describe("the transition sound", { timeout: 30_000 }, () => {
  const choose = (file: Partial<File>) => {
    const input = screen.getByTestId("sound-input");
    Object.defineProperty(input, "files", { configurable: true, value: [file] });
    act(() => void fireEvent.change(input));
  };

  it("sends a file of no type as the type its name gives, and a file that cannot be read as one toast", async () => {
    const engine = await rootOnTab("Transitions");
    choose(new File([new Uint8Array([82, 73, 70, 70])], "ding.mp3", { type: "" }));
    await waitFor(() => expect(types(engine)).toEqual(["setTransitionSound"]), slow);
    expect(engine.applied()[0]).toMatchObject({ slides: [1], contentType: "audio/mpeg", bytesBase64: "UklGRg==", stopPrevious: false });
    const before = engine.store.getState().doc.pres?.slides[0]?.transition;
    choose({ name: "gone.wav", type: "audio/wav", arrayBuffer: () => Promise.reject(new Error("unreadable")) });
    await waitFor(() => expect(engine.store.getState().ui.toasts.map((t) => t.message)).toEqual(["unreadable"]), slow);
    expect(types(engine)).toEqual(["setTransitionSound"]);
    expect(engine.store.getState().doc.pres?.slides[0]?.transition).toEqual(before);
  });
});

describe("the animation pane's keys", { timeout: 30_000 }, () => {
  it("select from the first row down, and Delete removes the selected animation", async () => {
    const engine = await rootOnTab("Animations");
    click("button", "Animation pane");
    const list = screen.getByRole("listbox", { name: "Animations" });
    const key = (init: KeyboardEventInit) => act(() => void fireEvent.keyDown(list, init));
    key({ key: "ArrowUp" });
    expect(engine.store.getState().ui.animSelection).toBe(101);
    key({ key: "ArrowDown" });
    key({ key: "ArrowDown" });
    expect(engine.store.getState().ui.animSelection).toBe(103);
    expect(
      within(list)
        .getAllByRole("option")
        .map((o) => o.getAttribute("aria-selected")),
    ).toEqual(["false", "false", "true", "false"]);
    key({ key: "Delete" });
    await waitFor(() => expect(within(list).getAllByRole("option")).toHaveLength(3), slow);
    expect(engine.applied()).toEqual([{ type: "removeAnimation", id: 103 }]);
    expect(engine.store.getState().doc.pres?.slides[0]?.shapes).toHaveLength(4);
  });
});

describe("the Animations tab", { timeout: 30_000 }, () => {
  it("paints onto one shape after a click, and onto several after a double click until Escape", async () => {
    const engine = await rootOnTab("Animations");
    act(() => select(engine.store, [11]));
    click("button", "Animation Painter");
    await waitFor(() => expect(engine.store.getState().ui.animPainter).toEqual({ source: 11, sticky: false }), slow);
    act(() => select(engine.store, [13]));
    await waitFor(() => expect(types(engine)).toEqual(["compound"]), slow);
    expect(engine.store.getState().ui.animPainter).toBeUndefined();

    act(() => select(engine.store, [11]));
    click("button", "Animation Painter");
    click("button", "Animation Painter");
    expect(engine.store.getState().ui.animPainter).toEqual({ source: 11, sticky: true });
    await settle();
    for (const target of [12, 14]) act(() => select(engine.store, [target]));
    await waitFor(() => expect(types(engine)).toHaveLength(3), slow);
    expect(engine.store.getState().ui.animPainter?.sticky).toBe(true);
    act(() => void fireEvent.keyDown(window, { key: "Escape" }));
    expect(engine.store.getState().ui.animPainter).toBeUndefined();
  });

  it("reverses a motion path from Effect Options and starts it on a click of another shape from Trigger", async () => {
    const engine = await rootOnTab("Animations");
    act(() => select(engine.store, [13]));
    click("button", "Effect options");
    expect(screen.queryByRole("menuitemradio", { name: "By Paragraph" })).toBeNull();
    click("menuitem", "Reverse Path Direction");
    await waitFor(
      () => expect(engine.applied()).toEqual([{ type: "updateAnimation", id: 103, patch: { path: "M 0 0 L -0.25 0 E" } }]),
      slow,
    );
    click("button", "Trigger");
    expect(screen.getByRole("menuitemradio", { name: "In the Click Sequence" }).getAttribute("aria-checked")).toBe("true");
    click("menuitemradio", "Enters");
    await waitFor(
      () => expect(engine.applied()[1]).toEqual({ type: "updateAnimation", id: 103, patch: { startOn: { kind: "click", value: 11 } } }),
      slow,
    );
  });

  it("sends nothing from a timing dialog left as it was, and only the repeat when that changed", async () => {
    const engine = await rootOnTab("Animations");
    act(() => select(engine.store, [11]));
    click("button", "Timing…");
    expect(screen.getByTestId("anim-timing-dialog")).toBeDefined();
    click("button", "OK");
    await settle();
    expect(engine.applied()).toEqual([]);
    click("button", "Timing…");
    act(() => void fireEvent.change(screen.getByRole("combobox", { name: "Repeat" }), { target: { value: "times-3000" } }));
    click("button", "OK");
    await waitFor(
      () => expect(engine.applied()).toEqual([{ type: "updateAnimation", id: 101, patch: { repeat: { kind: "times", value: 3000 } } }]),
      slow,
    );
  });

  it("sets the duration and the delay of the target and keeps them within their limits", async () => {
    const engine = await rootOnTab("Animations");
    act(() => select(engine.store, [11]));
    type("Animation duration (s)", "0.001");
    await waitFor(() => expect(engine.applied()).toHaveLength(1), slow);
    type("Delay (s)", "2.5");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()).toEqual([
      { type: "updateAnimation", id: 101, patch: { durationMs: 10 } },
      { type: "updateAnimation", id: 101, patch: { delayMs: 2500 } },
    ]);
    click("button", "Delay (s) +");
    await waitFor(() => expect(engine.applied()[2]).toEqual({ type: "updateAnimation", id: 101, patch: { delayMs: 2750 } }), slow);
  });
});
