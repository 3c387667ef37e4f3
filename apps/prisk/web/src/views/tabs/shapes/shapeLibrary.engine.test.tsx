// The shape library and the Shape Format groups on a store over the real engine: what a pick in
// the Shapes menus sends or arms, and which controls wait for a selection or a connector.
import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { Fragment } from "react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../../test/fake-shell/relayStore";
import { slow } from "../../../../test/fake-shell/rootOnEngine";
import { loadEnglish, resetPage } from "../../../chrome/testing";
import { toolOf } from "../../../geometry/tools";
import { translate } from "../../../services/i18n/locale";
import { registerAppCatalogs } from "../../../services/i18n/pageCatalogs";
import { select } from "../../../store/actions/selection";
import { EditorProvider } from "../../../store/useEditor";
import { insertGroups } from "../InsertTab";
import { shapeFormatGroups } from "./shapeFormatGroups";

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

/** The editing deck (rectangles 11 to 15, a rounded one 16, a group 20, straight connectors 30 and 31) with the groups drawn. */
async function groupsOnEngine(selection: readonly number[], groups = shapeFormatGroups): Promise<StoreOnEngine> {
  on = await storeOnEngine();
  select(on.store, selection);
  render(
    <EditorProvider store={on.store}>
      {groups(translate).map((g) => (
        <Fragment key={g.label}>{g.items}</Fragment>
      ))}
    </EditorProvider>,
  );
  return on;
}

const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;
const library = () => screen.getByTestId("shape-library");
const icons = () => [...library().querySelectorAll("[data-shape-icon]")].map((icon) => icon.getAttribute("data-shape-icon"));
const settle = (engine: StoreOnEngine) => act(() => engine.store.enqueue(() => Promise.resolve()));

describe("the Shapes menu", { timeout: 30_000 }, () => {
  it("inserts the rectangle picked with Enter, 914400 EMU square and centred on the slide", async () => {
    const engine = await groupsOnEngine([], insertGroups);
    act(() => void fireEvent.click(button("Shapes")));
    const rect = within(library()).getByRole("button", { name: "Rectangle" });
    // The first gallery has the focus; Enter activates the focused item without a pointer press.
    expect(document.activeElement?.closest("[data-testid=shape-library]")).not.toBeNull();
    act(() => {
      fireEvent.keyDown(rect, { key: "Enter" });
      fireEvent.click(rect);
    });
    await waitFor(() => expect(engine.applied()).toHaveLength(1), slow);
    expect(engine.applied()[0]).toMatchObject({
      type: "addShape",
      slide: 1,
      shape: { kind: { kind: "auto", value: { geometry: "rect" } }, transform: { x: 5638800, y: 2971800, w: 914400, h: 914400 } },
    });
    expect(screen.queryByTestId("shape-library")).toBeNull();
    expect(engine.store.getState().ui.recentShapes[0]).toBe("rect");
  });

  it("arms the tool clicked with the pointer and sends nothing", async () => {
    const engine = await groupsOnEngine([], insertGroups);
    act(() => void fireEvent.click(button("Shapes")));
    const star = within(library()).getByRole("button", { name: "Star: 5 points" });
    act(() => {
      fireEvent.pointerDown(star);
      fireEvent.click(star);
    });
    expect(engine.store.getState().ui.drawMode).toBe("star5");
    expect(screen.queryByTestId("shape-library")).toBeNull();
    await settle(engine);
    expect(engine.applied()).toEqual([]);
  });

  it("asks every icon's outline in one request and draws each from it", async () => {
    const engine = await groupsOnEngine([], insertGroups);
    engine.backend.sent.length = 0;
    act(() => void fireEvent.click(button("Shapes")));
    await waitFor(() => expect(library().querySelectorAll("[data-waiting]")).toHaveLength(0), { timeout: 15_000 });
    const asked = engine.backend.sent.filter((r) => r.type === "shapePaths");
    expect(asked).toHaveLength(1);
    const presets = icons().filter((id) => toolOf(id ?? "")?.kind === "preset");
    expect((asked[0]?.["queries"] as unknown[]).length).toBe(new Set(presets).size);
    expect(library().querySelectorAll("[data-shape-icon] path[d^=M]").length).toBeGreaterThanOrEqual(presets.length);
  });
});

describe("the Shape Format groups", { timeout: 30_000 }, () => {
  it("change shape offers presets only: no lines, connectors, freehand tools or text box", async () => {
    const engine = await groupsOnEngine([11]);
    act(() => void fireEvent.click(button("Change shape")));
    const offered = icons();
    expect(offered).toContain("ellipse");
    expect(offered.filter((id) => toolOf(id ?? "")?.kind !== "preset")).toEqual([]);
    act(() => void fireEvent.click(within(library()).getByRole("button", { name: "Oval" })));
    await waitFor(() => expect(engine.applied()).toEqual([{ type: "setGeometry", shapes: [11], geometry: "ellipse" }]), slow);
  });

  it("disables fill, outline, styles, Rotate, Arrows and Connector type with nothing selected", async () => {
    await groupsOnEngine([]);
    const off = ["Shape fill", "Shape outline", "Shape Styles", "Rotate", "Arrows", "Connector type", "Change shape", "Edit Points"];
    expect(off.filter((name) => !button(name).disabled)).toEqual([]);
    expect(button("Shapes").disabled).toBe(false);
  });

  it("keeps Arrows and Connector type for a connector, styles and Rotate for any shape", async () => {
    await groupsOnEngine([11]);
    expect([button("Arrows").disabled, button("Connector type").disabled]).toEqual([true, true]);
    expect([button("Shape Styles").disabled, button("Rotate").disabled, button("Shape fill").disabled]).toEqual([false, false, false]);
  });

  it("checks the connector's arrows and kind and sends the picked ones", async () => {
    const engine = await groupsOnEngine([30]);
    const checked = () => screen.getAllByRole("menuitemradio", { checked: true }).map((item) => item.textContent);
    act(() => void fireEvent.click(button("Arrows")));
    expect(checked()).toEqual(["No arrows"]);
    act(() => void fireEvent.click(screen.getByRole("menuitemradio", { name: "Arrow at the end" })));
    await waitFor(() => expect(engine.applied()).toHaveLength(1), slow);
    expect(engine.applied()[0]).toMatchObject({
      type: "setConnector",
      shape: 30,
      patch: { head: { kind: "none" }, tail: { kind: "triangle" } },
    });
    await settle(engine);
    act(() => void fireEvent.click(button("Arrows")));
    expect(checked()).toEqual(["Arrow at the end"]);
    act(() => void fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }));
    act(() => void fireEvent.click(button("Connector type")));
    expect(checked()).toEqual(["Straight connector"]);
    act(() => void fireEvent.click(screen.getByRole("menuitemradio", { name: "Elbow connector" })));
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()[1]).toMatchObject({ type: "setConnector", shape: 30, patch: { kind: "elbow" } });
  });

  it("applies a quick style picked from its gallery", async () => {
    const engine = await groupsOnEngine([11, 12]);
    act(() => void fireEvent.click(button("Shape Styles")));
    const items = within(screen.getByRole("group", { name: "Shape Styles" })).getAllByRole("button");
    expect(items.map((b) => b.getAttribute("aria-label"))).toHaveLength(18);
    expect(items[8]?.getAttribute("aria-label")).toBe("Light fill – Accent 3");
    act(() => void fireEvent.click(items[8] as HTMLElement));
    await waitFor(() => expect(engine.applied()).toHaveLength(1), slow);
    expect(engine.applied()[0]).toMatchObject({
      type: "setShapeStyle",
      shapes: [11, 12],
      fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent3", tint: 0.8 } } },
    });
  });
});
