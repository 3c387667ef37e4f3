// The link, action, set-up and custom-show dialogs from the dialog host over the real engine.
import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { storesOnEngine } from "../../../test/fake-shell/relayStore";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { Hyperlink } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { setAction } from "../../store/actions/links";
import { select } from "../../store/actions/selection";
import { openDialog } from "../../store/actions/view";
import type { Dialog } from "../../store/EditorState";
import { shapeById } from "../../store/queries";
import { EditorProvider } from "../../store/useEditor";
import { DialogHost } from "./DialogHost";

// Thumbnails draw on a canvas, which this page has not.
vi.mock("../../render/slide/SlideThumbnail", async (original) => ({
  ...(await original<object>()),
  SlideThumbnail: ({ slide }: { slide: { id: number } }) => <span data-slide={slide.id} />,
}));

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => resetPage());

const engine = storesOnEngine();
const next: Hyperlink = { target: { kind: "slide", value: { kind: "next" } } };

async function hosted(dialog: Dialog, action?: Hyperlink) {
  const on = await engine();
  select(on.store, [15]);
  if (action) {
    await setAction(on.store, action);
    on.backend.sent.length = 0;
  }
  render(
    <EditorProvider store={on.store}>
      <DialogHost />
    </EditorProvider>,
  );
  act(() => openDialog(on.store, dialog));
  return on;
}

const click = (name: string) => act(() => void fireEvent.click(screen.getByRole("button", { name })));
const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;

describe("the dialogs of links and shows", () => {
  it.each<Dialog>([{ kind: "link" }, { kind: "action" }, { kind: "setUpShow" }, { kind: "customShows" }])(
    "shows %j and sends nothing on Escape",
    async (dialog) => {
      const { store, applied } = await hosted(dialog);
      expect(screen.getByRole("dialog")).toBeTruthy();
      act(() => void fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" }));
      expect(store.getState().ui.dialog).toBeUndefined();
      expect(applied()).toEqual([]);
    },
  );

  it("opens a next-slide action on the place tab with Next highlighted, and OK sends it again", async () => {
    const { store, applied } = await hosted({ kind: "link" }, next);
    const option = screen.getByTestId("link-slide-list").querySelector("[data-target=next]");
    expect(option?.getAttribute("aria-selected")).toBe("true");
    expect(screen.getByTestId("link-slide-list").querySelector("[data-target=slide-2]")?.textContent).toBe("2. ");
    click("OK");
    expect(store.getState().ui.dialog).toBeUndefined();
    await waitFor(() => expect(applied()).toEqual([{ type: "setClickAction", shapes: [15], action: next }]), slow);
  });

  it("links a typed address with its tip, and Remove Link takes it off", async () => {
    const { store, applied } = await hosted({ kind: "link" });
    expect(screen.queryByRole("button", { name: "Remove Link" })).toBeNull();
    expect(button("OK").disabled).toBe(true);
    act(() => void fireEvent.change(screen.getByRole("textbox", { name: "Address" }), { target: { value: "example.com" } }));
    act(() => void fireEvent.change(screen.getByRole("textbox", { name: "ScreenTip" }), { target: { value: " Home " } }));
    click("OK");
    const link = { target: { kind: "url", value: "https://example.com" }, tooltip: "Home" };
    await waitFor(() => expect(applied()).toEqual([{ type: "setClickAction", shapes: [15], action: link }]), slow);
    await waitFor(() => expect(shapeById(store.getState(), 15)?.clickAction).toEqual(link), slow);
    act(() => openDialog(store, { kind: "link" }));
    expect((screen.getByRole("textbox", { name: "Address" }) as HTMLInputElement).value).toBe("https://example.com");
    click("Remove Link");
    await waitFor(() => expect(applied().at(-1)).toEqual({ type: "setClickAction", shapes: [15], action: null }), slow);
  });

  it("keeps OK off for an empty address, and None removes the action", async () => {
    const { applied } = await hosted({ kind: "action" }, next);
    const to = screen.getByRole("combobox", { name: "Hyperlink to:" }) as HTMLSelectElement;
    expect(to.value).toBe("next");
    act(() => void fireEvent.change(to, { target: { value: "url" } }));
    expect(button("OK").disabled).toBe(true);
    act(() => void fireEvent.click(screen.getByRole("radio", { name: "None" })));
    expect(to.disabled).toBe(true);
    click("OK");
    await waitFor(() => expect(applied()).toEqual([{ type: "setClickAction", shapes: [15], action: null }]), slow);
  });

  it("sends a kiosk's settings with the loop and the timings on", async () => {
    const { applied } = await hosted({ kind: "setUpShow" });
    act(() => void fireEvent.click(screen.getByRole("radio", { name: "Browsed at a kiosk (full screen)" })));
    const loop = screen.getByRole("checkbox", { name: "Loop continuously until 'Esc'" }) as HTMLInputElement;
    expect([loop.checked, loop.disabled]).toEqual([true, true]);
    click("OK");
    await waitFor(() => expect(applied()).toHaveLength(1), slow);
    expect(applied()[0]).toMatchObject({ type: "setShowSettings", settings: { loop: true, useTimings: true, showType: "kiosk" } });
  });

  it("defines a show of added, moved and removed slides, and refuses a name that differs only in case", async () => {
    const { store, applied } = await hosted({ kind: "customShows" });
    click("New…");
    const define = screen.getByTestId("define-custom-show");
    expect((within(define).getByRole("textbox") as HTMLInputElement).value).toBe("Custom Show 1");
    const boxes = within(define).getAllByRole("checkbox");
    for (const box of boxes) act(() => void fireEvent.click(box));
    click("Add »");
    const entries = () =>
      within(screen.getByTestId("custom-show-slides"))
        .getAllByRole("option")
        .map((o) => o.textContent);
    expect(entries()).toEqual(["1. Slide 1", "2. Slide 2"]);
    act(() => void fireEvent.click(within(screen.getByTestId("custom-show-slides")).getByText("2. Slide 2")));
    expect(button("Move down").disabled).toBe(true);
    click("Move up");
    expect(entries()).toEqual(["1. Slide 2", "2. Slide 1"]);
    click("Remove");
    expect(entries()).toEqual(["1. Slide 1"]);
    click("OK");
    await waitFor(
      () => expect(applied()).toEqual([{ type: "setCustomShows", shows: [{ id: 0, name: "Custom Show 1", slideIds: [1] }] }]),
      slow,
    );
    await waitFor(() => expect(store.getState().doc.pres?.customShows).toHaveLength(1), slow);
    click("New…");
    act(() => void fireEvent.change(screen.getByRole("textbox", { name: "Slide show name:" }), { target: { value: " custom SHOW 1" } }));
    expect(screen.getByRole("alert").textContent).toBe("A custom show with this name already exists.");
    expect(button("OK").disabled).toBe(true);
    click("Cancel");
    expect(screen.getByTestId("custom-shows-dialog")).toBeTruthy();
    expect(applied()).toHaveLength(1);
  });
});
