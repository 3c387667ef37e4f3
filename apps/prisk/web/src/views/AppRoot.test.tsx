import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../chrome/testing";
import { registerAppCatalogs } from "../services/i18n/pageCatalogs";
import { selectSlide, select } from "../store/actions/selection";
import { startEdit } from "../store/actions/text";
import type { StoreOnEngine } from "../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../test/fake-shell/rootOnEngine";
import { ToastList } from "./ToastList";

let on: StoreOnEngine | undefined;

function engine(): StoreOnEngine {
  if (!on) throw new Error("no engine started");
  return on;
}

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(async () => {
  resetPage();
  vi.useRealTimers();
  await on?.close();
  on = undefined;
});

async function rootOnEngine(): Promise<StoreOnEngine> {
  on = await renderRootOnEngine();
  expect(screen.getByTestId("slide-count").textContent).toBe("Slide 1 of 2");
  return on;
}

const key = (init: KeyboardEventInit, target: Element | Window = window) => act(() => void fireEvent.keyDown(target, init));
const types = (engine: StoreOnEngine) => engine.backend.sent.map((r) => r.type);

describe("the application root on the engine", { timeout: 30_000 }, () => {
  it("leaves Mod+S alone without file access and saves with it", async () => {
    const { store, backend } = await rootOnEngine();
    await waitFor(() => expect(store.getState().doc.fileIo).toBe(true), slow);
    act(() => store.set({ doc: { fileIo: false } }));
    backend.sent.length = 0;
    key({ key: "s", ctrlKey: true });
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(types(engine())).toEqual([]);
    act(() => store.set({ doc: { fileIo: true } }));
    key({ key: "s", ctrlKey: true });
    await waitFor(() => expect(types(engine())).toContain("savePptx"), slow);
  });

  it("makes text bold with Mod+B in a field only while text is edited", async () => {
    const { store } = await rootOnEngine();
    act(() => select(store, [11]));
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Notes" })));
    const notes = screen.getByRole("textbox", { name: "Speaker notes" });
    notes.focus();
    key({ key: "b", ctrlKey: true }, notes);
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(engine().applied()).toEqual([]);
    act(() => startEdit(store, 11));
    key({ key: "b", ctrlKey: true }, notes);
    act(() => store.set({ ui: { editing: undefined } }));
    await waitFor(() => expect(JSON.stringify(engine().applied())).toContain('"bold":true'), slow);
  });

  it("saves the notes typed for the slide they were typed on", async () => {
    const { store } = await rootOnEngine();
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Notes" })));
    const notes = screen.getByRole("textbox", { name: "Speaker notes" });
    fireEvent.change(notes, { target: { value: "Greet the room" } });
    act(() => selectSlide(store, 2));
    await waitFor(() => expect(engine().applied()).toEqual([{ type: "setNotes", slide: 1, notes: "Greet the room" }]), slow);
    await waitFor(() => expect(store.getState().doc.pres?.slides[0]?.notes).toBe("Greet the room"), slow);
    expect((screen.getByRole("textbox", { name: "Speaker notes" }) as HTMLTextAreaElement).value).toBe("");
  });

  it("shows Shape Format while a shape is selected, and the tab's heading", async () => {
    const { store } = await rootOnEngine();
    expect(screen.queryByRole("tab", { name: /Shape Format/ })).toBeNull();
    act(() => select(store, [11]));
    expect(screen.getByRole("tab", { name: /Shape Format/ })).toBeTruthy();
    act(() => select(store, []));
    expect(screen.queryByRole("tab", { name: /Shape Format/ })).toBeNull();
  });
});

describe("the toast list", () => {
  it("clears toasts added 4 s apart 6 s after the second", () => {
    vi.useFakeTimers();
    const dismiss = vi.fn();
    const first = [{ id: 1, message: "one" }];
    const { rerender } = render(<ToastList toasts={first} dismiss={dismiss} />);
    vi.advanceTimersByTime(4000);
    rerender(<ToastList toasts={[...first, { id: 2, message: "two" }]} dismiss={dismiss} />);
    vi.advanceTimersByTime(5999);
    expect(dismiss).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(dismiss.mock.calls.map(([id]) => id as number).sort()).toEqual([1, 2]);
  });

  it("keeps a failed save's message until it is dismissed, with its details and Save As", () => {
    vi.useFakeTimers();
    const dismiss = vi.fn();
    const onSaveAs = vi.fn();
    const failed = {
      id: 3,
      message: "“a.pptx” could not be saved.",
      detail: "i/o error: Read-only file system",
      sticky: true,
      offerSaveAs: true,
    } as const;
    render(<ToastList toasts={[{ id: 2, message: "passing" }, failed]} dismiss={dismiss} onSaveAs={onSaveAs} />);
    vi.advanceTimersByTime(60000);
    expect(dismiss.mock.calls).toEqual([[2]]);
    expect(screen.getByText("Details").closest("details")?.textContent).toContain("i/o error: Read-only file system");
    fireEvent.click(screen.getByRole("button", { name: "Save As…" }));
    expect(onSaveAs).toHaveBeenCalledTimes(1);
    expect(dismiss.mock.calls).toEqual([[2], [3]]);
  });
});
