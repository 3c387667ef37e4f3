// The Picture Format tab and Shape Format's picture group in the editor's root on the real engine,
// on the deck with a cropped picture (140), a picture with a 3 pt border (141) and two clips.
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

async function selected(ids: readonly number[]): Promise<StoreOnEngine> {
  on = await renderRootOnEngine("media.json");
  const engine = on;
  act(() => select(engine.store, ids));
  return engine;
}

const click = (role: string, name: string | RegExp) => act(() => void fireEvent.click(screen.getByRole(role, { name })));
const tabNames = () => screen.getAllByRole("tab").map((t) => t.textContent);

describe("the Picture Format tab", { timeout: 30_000 }, () => {
  it("comes with pictures alone; a picture with a clip brings Shape Format with its Picture group", async () => {
    const engine = await selected([140, 141]);
    expect(tabNames()).toContain("Picture Format");
    expect(tabNames()).not.toContain("Shape Format");
    act(() => select(engine.store, [141, 142]));
    expect(tabNames()).toContain("Shape Format");
    expect(tabNames()).not.toContain("Picture Format");
    click("tab", "Shape Format");
    click("button", "Reset size");
    await waitFor(() => expect(engine.applied()).toEqual([{ type: "resetPictureSize", shapes: [141] }]), slow);
  });

  it("shows the 5 × 5 corrections on the picture and sets the chosen pair", async () => {
    const engine = await selected([140]);
    click("tab", "Picture Format");
    click("button", "Corrections");
    const gallery = screen.getByRole("group", { name: "Brightness/Contrast" });
    const swatches = within(gallery).getAllByRole("button");
    expect(swatches).toHaveLength(25);
    const url = engine.store.media.get(1);
    expect(url).toMatch(/^data:image\/png;base64,/);
    const sources = new Set([...gallery.querySelectorAll("img")].map((img) => img.getAttribute("src")));
    expect([...sources]).toEqual([url]);
    expect(swatches[0]?.getAttribute("aria-label")).toBe("Brightness: −40 % Contrast: −40 %");
    expect(swatches[12]?.getAttribute("aria-pressed")).toBe("true");
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Brightness: +20 % Contrast: −20 %" })));
    await waitFor(
      () => expect(engine.applied()).toEqual([{ type: "setPictureProps", shapes: [140], patch: { brightness: 0.2, contrast: -0.2 } }]),
      slow,
    );
  });

  it("recolours with the theme's accent, checks the border weight and sets a style", async () => {
    const engine = await selected([141]);
    click("tab", "Picture Format");
    click("button", "Color");
    const duo = screen.getByRole("button", { name: "Accent 1 dark" });
    expect(duo.querySelector("feColorMatrix")?.getAttribute("values")).toBe(
      "0.271 0.532 0.103 0 0.094 0.252 0.495 0.096 0 0.157 0.218 0.428 0.083 0 0.271 0 0 0 1 0",
    );
    expect(screen.getByRole("button", { name: "No Recolor" }).getAttribute("aria-pressed")).toBe("true");
    act(() => void fireEvent.click(duo));
    await waitFor(() => expect(engine.applied()).toHaveLength(1), slow);
    expect(engine.applied()[0]).toEqual({
      type: "setPictureProps",
      shapes: [141],
      patch: { recolor: { kind: "duotone", value: { dark: "182845", light: "FFFFFF" } } },
    });
    click("button", "Border Weight");
    const checked = screen.getAllByRole("menuitemradio").filter((item) => item.getAttribute("aria-checked") === "true");
    expect(checked.map((item) => item.textContent)).toEqual(["3 pt"]);
    act(() => void fireEvent.click(screen.getByRole("menuitemradio", { name: "0.75 pt" })));
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()[1]).toMatchObject({ type: "setShapeStyle", line: { width: 9525, fill: { value: { value: "1F4E79" } } } });
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Oval" })));
    await waitFor(() => expect(engine.applied()).toHaveLength(3), slow);
    expect(engine.applied()[2]).toMatchObject({ type: "compound" });
  });

  // The weight is chosen before the reply to the colour is in: it is made from the border the colour left.
  it("keeps a border colour chosen at once before a weight", async () => {
    const engine = await selected([140]);
    click("tab", "Picture Format");
    click("button", "Picture Border");
    act(() => {
      fireEvent.change(screen.getByRole("textbox", { name: "Hex color" }), { target: { value: "C00000" } });
      fireEvent.keyDown(screen.getByRole("textbox", { name: "Hex color" }), { key: "Enter" });
    });
    click("button", "Border Weight");
    click("menuitemradio", "6 pt");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()[1]).toMatchObject({ type: "setShapeStyle", line: { width: 76200, fill: { value: { value: "C00000" } } } });
  });

  it("changes the picture through the hidden chooser, and crops only one picture", async () => {
    const engine = await selected([140, 141]);
    click("tab", "Picture Format");
    expect((screen.getByRole("button", { name: "Crop" }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole("button", { name: "Change picture…" }) as HTMLButtonElement).disabled).toBe(true);
    act(() => select(engine.store, [140]));
    const input = screen.getByTestId("replace-picture-input") as HTMLInputElement;
    let opened = 0;
    input.addEventListener("click", () => opened++);
    click("button", "Change picture…");
    expect(opened).toBe(1);
    expect(engine.store.getState().ui.dialog).toBeUndefined();
    const file = new File([Uint8Array.from(atob(dot), (c) => c.charCodeAt(0))], "dot.png", { type: "image/png" });
    act(() => void fireEvent.change(input, { target: { files: [file] } }));
    await waitFor(() => expect(engine.applied().map((c) => c.type)).toEqual(["replacePicture"]), slow);
    expect(engine.applied()[0]).toMatchObject({ shape: 140, contentType: "image/png", bytesBase64: dot });
    click("button", "Crop");
    expect(engine.store.getState().ui.crop?.shape).toBe(140);
    expect(screen.getByRole("button", { name: "Crop" }).getAttribute("aria-pressed")).toBe("true");
  });
});

const dot = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
