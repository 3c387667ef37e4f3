// The slide, shape and view dialogs from the dialog host over the real engine: OK closes first and
// sends one change, Cancel and Escape send nothing, and values out of range keep OK off.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { storesOnEngine } from "../../../test/fake-shell/relayStore";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { addSection } from "../../store/actions/sections";
import { select } from "../../store/actions/selection";
import { openDialog } from "../../store/actions/view";
import type { Dialog } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { viewProps } from "../../store/queries";
import { EditorProvider } from "../../store/useEditor";
import { DialogHost } from "./DialogHost";
import type { NotesHeaderFooter } from "../../print/notesHeaderFooter";

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => resetPage());

const engine = storesOnEngine();

async function hosted(dialog: Dialog, shapes: readonly number[] = []) {
  const on = await engine();
  if (shapes.length > 0) select(on.store, shapes);
  render(
    <EditorProvider store={on.store}>
      <DialogHost />
    </EditorProvider>,
  );
  act(() => openDialog(on.store, dialog));
  return on;
}

const click = (name: string) => act(() => void fireEvent.click(screen.getByRole("button", { name })));
const typeInto = (element: HTMLElement, value: string) => act(() => void fireEvent.change(element, { target: { value } }));
const open = (store: EditorStore) => store.getState().ui.dialog?.kind;
const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;

describe("every dialog of the host", () => {
  it.each<[Dialog, number[]]>([
    [{ kind: "headerFooter" }, []],
    [{ kind: "headerFooter", tab: "notes" }, []],
    [{ kind: "slideSize" }, []],
    [{ kind: "slideScale", size: { width: 9144000, height: 6858000 } }, []],
    [{ kind: "renameLayout", layout: "blank" }, []],
    [{ kind: "format" }, [11]],
    [{ kind: "alt", shape: 11 }, []],
    [{ kind: "gridGuides" }, []],
  ])("shows %j and closes on Cancel, then on Escape, sending nothing", async (dialog, shapes) => {
    const { store, applied } = await hosted(dialog, shapes);
    expect(screen.getByRole("dialog")).toBeTruthy();
    click("Cancel");
    expect(open(store)).toBeUndefined();
    act(() => openDialog(store, dialog));
    act(() => void fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" }));
    expect(open(store)).toBeUndefined();
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(applied()).toEqual([]);
  });
});

describe("what OK sends", () => {
  it("sizes the slides to 25.4 × 14.29 cm through the scale question, and keeps OK off at 2.53 cm", async () => {
    const { store, applied } = await hosted({ kind: "slideSize" });
    const [width, height] = screen.getAllByRole("spinbutton") as HTMLInputElement[];
    if (!width || !height) throw new Error("no size fields");
    expect([width.value, height.value]).toEqual(["33.87", "19.05"]);
    expect(screen.getByText("Between 2.54 and 142.24 cm.")).toBeTruthy();
    typeInto(width, "2.53");
    expect(button("OK").disabled).toBe(true);
    typeInto(width, "142.24");
    expect(button("OK").disabled).toBe(false);
    typeInto(width, "25.4");
    typeInto(height, "14.29");
    click("OK");
    expect(open(store)).toBe("slideScale");
    click("Ensure Fit Scaled down so that everything stays on the slide.");
    expect(open(store)).toBeUndefined();
    await waitFor(
      () => expect(applied()).toEqual([{ type: "setSlideSize", size: { width: 9144000, height: 5144400 }, scale: "fit" }]),
      slow,
    );
  });

  it("names a new section, with Rename off while the name is blank", async () => {
    const on = await engine();
    const { store, applied } = on;
    render(
      <EditorProvider store={store}>
        <DialogHost />
      </EditorProvider>,
    );
    await act(() => addSection(store));
    expect(open(store)).toBe("renameSection");
    const name = screen.getByRole("textbox", { name: "Section name" }) as HTMLInputElement;
    expect(document.activeElement).toBe(name);
    typeInto(name, "  ");
    expect(button("Rename").disabled).toBe(true);
    typeInto(name, " Intro ");
    act(() => void fireEvent.submit(name));
    expect(open(store)).toBeUndefined();
    await waitFor(() => expect(applied().at(-1)).toEqual({ type: "renameSection", index: 0, name: "Intro" }), slow);
  });

  it("renames a layout from its shown name", async () => {
    const { store, applied } = await hosted({ kind: "renameLayout", layout: "blank" });
    const name = screen.getByRole("textbox", { name: "Layout name" }) as HTMLInputElement;
    expect(name.value).toBe("Blank");
    typeInto(name, "Empty");
    click("Rename");
    await waitFor(() => expect(store.getState().doc.pres?.layouts.find((l) => l.kind === "blank")?.name).toBe("Empty"), slow);
    expect(applied()).toEqual([{ type: "renameLayout", layout: "blank", name: "Empty" }]);
  });

  it("trims the alt text", async () => {
    const { applied } = await hosted({ kind: "alt", shape: 11 });
    typeInto(screen.getByRole("textbox"), "  a red box \n");
    click("OK");
    await waitFor(() => expect(applied()).toEqual([{ type: "setAltText", shape: 11, alt: "a red box" }]), slow);
  });

  it("gives a shape without a line the shown colour at 3 pt, and sends no frame", async () => {
    const { store, applied } = await hosted({ kind: "format" }, [15]);
    expect(screen.queryByText("Size and position")).toBeTruthy();
    expect(screen.queryByText("Text box")).toBeNull();
    expect((screen.getByRole("checkbox", { name: "No line" }) as HTMLInputElement).checked).toBe(true);
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "No line" })));
    typeInto(screen.getByRole("spinbutton", { name: "Line width (pt)" }), "3");
    click("OK");
    expect(open(store)).toBeUndefined();
    await waitFor(() => expect(applied()).toHaveLength(1), slow);
    expect(JSON.stringify(applied()[0])).toContain("38100");
    expect(JSON.stringify(applied()[0])).toContain("4472C4");
    expect(JSON.stringify(applied()[0])).not.toContain("setTransform");
  });

  it("turns the guides on with their centre pair before laying the grid values over them", async () => {
    const { store } = await hosted({ kind: "gridGuides" });
    const spacing = screen.getByTestId("grid-spacing") as HTMLSelectElement;
    expect(spacing.options[0]?.textContent).toBe("Custom");
    expect(spacing.value).toBe("76200");
    act(() => void fireEvent.change(spacing, { target: { value: "457200" } }));
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "Display drawing guides on screen" })));
    click("OK");
    await waitFor(() => expect(viewProps(store.getState()).gridSpacing).toBe(457200), slow);
    const view = viewProps(store.getState());
    expect(view.showGuides).toBe(true);
    expect(view.guides).toHaveLength(2);
  });

  it("applies the footer to all slides from the Slide tab, and changes nothing from the Notes tab", async () => {
    const { store, applied } = await hosted({ kind: "headerFooter" });
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "Footer" })));
    typeInto(screen.getByRole("textbox", { name: "Footer text" }), "Acme");
    click("Apply to all");
    await waitFor(() => expect(applied()).toHaveLength(1), slow);
    expect(applied()[0]).toMatchObject({ type: "setHeaderFooter", footer: "Acme", applyTo: { kind: "all" } });
    act(() => openDialog(store, { kind: "headerFooter", tab: "notes" }));
    expect(screen.queryByRole("button", { name: "Apply" })).toBeNull();
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "Header" })));
    click("Apply to all");
    expect(open(store)).toBeUndefined();
    expect(applied()).toHaveLength(1);
  });

  it("hands the root's print options back from the Notes tab with their header and footer, the rest kept", async () => {
    const on = await engine();
    type Options = { readonly range: string; readonly notesHf?: NotesHeaderFooter };
    const options: Options = { range: "2-3" };
    const given: Options[] = [];
    render(
      <EditorProvider store={on.store}>
        <DialogHost printOptions={options} onPrintOptions={(changed: Options) => given.push(changed)} />
      </EditorProvider>,
    );
    act(() => openDialog(on.store, { kind: "headerFooter", tab: "notes" }));
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "Header" })));
    typeInto(screen.getByRole("textbox", { name: "Header text" }), "Board <review>");
    click("Apply to all");
    expect(given).toEqual([{ range: "2-3", notesHf: { date: "off", header: "Board <review>", footer: undefined, pageNumber: true } }]);
    expect(on.applied()).toHaveLength(0);
  });
});
