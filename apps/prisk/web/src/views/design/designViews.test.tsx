// The Design tab and the Format Background pane on a store over the real engine: what each control
// shows as current and what it sends.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { Background, BuiltinTheme, PriskCommand, Theme } from "../../model";
import { translate } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { setBackgroundOf } from "../../store/actions/design";
import { run } from "../../store/actions/editing";
import { loadThemes } from "../../store/actions/files";
import { toggleBgPane } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { BackgroundPane } from "./BackgroundPane";
import { DesignTab } from "./DesignTab";
import { themeVariant } from "./themeVariant";

// Thumbnails draw on a canvas, which this page has not: each stands in as an element naming its slide.
vi.mock("../../render/slide/SlideThumbnail", async (original) => ({
  ...(await original<object>()),
  SlideThumbnail: ({ slide }: { slide: { id: number } }) => <span data-slide={slide.id} />,
}));

const slow = { timeout: 5000 };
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

/** The editing deck on the engine with the built-in themes loaded, the Design tab and the pane drawn. */
async function designOnEngine(setup: readonly PriskCommand[] = []): Promise<StoreOnEngine> {
  on = await storeOnEngine();
  const { store } = on;
  await loadThemes(store);
  for (const command of setup) await run(store, command);
  on.backend.sent.length = 0;
  render(
    <EditorProvider store={store}>
      {DesignTab(translate).groups.map((g) => (
        <div key={g.label}>{g.items}</div>
      ))}
      <BackgroundPane />
    </EditorProvider>,
  );
  return on;
}

const engine = () => {
  if (!on) throw new Error("no engine");
  return on;
};
const pres = () => engine().store.getState().doc.pres;
const themes = () => engine().store.getState().doc.themes as readonly BuiltinTheme[];
const click = (element: HTMLElement) => act(() => void fireEvent.click(element));
const pressed = (group: string) =>
  within(screen.getByRole("group", { name: group }))
    .getAllByRole("button")
    .filter((b) => b.getAttribute("aria-pressed") === "true")
    .map((b) => b.getAttribute("aria-label"));

const generated = join(import.meta.dirname, "../../../test/generated");

/** Browse for Themes… with this file chosen in the file chooser. */
async function browseFor(file: File): Promise<void> {
  click(screen.getByRole("button", { name: "More themes" }));
  click(screen.getByRole("menuitem", { name: "Browse for Themes…" }));
  const input = await waitFor(() => document.querySelector<HTMLInputElement>("[data-testid=theme-file-input]") as HTMLInputElement);
  expect(input.accept.split(",").slice(0, 3)).toEqual([".thmx", ".potx", ".pptx"]);
  Object.defineProperty(input, "files", { value: [file] });
  fireEvent.change(input);
}

describe("the themes and their variants", { timeout: 30_000 }, () => {
  it("selects no theme for a built-in theme's copy under another name, and rotates the copy's own colours", async () => {
    await designOnEngine();
    const harbor = themes().find((b) => b.id === "harbor")?.theme as Theme;
    const copy: Theme = { ...harbor, name: "Harbor copy", colors: { ...harbor.colors, name: "Copied" } };
    expect(pressed("Themes")).toEqual(["Office"]);
    // A built-in theme's variants are those of its own colours, whichever is chosen.
    click(screen.getByRole("button", { name: "Variant 3" }));
    await waitFor(() => expect(pressed("Variants")).toEqual(["Variant 3"]), slow);
    expect(pressed("Themes")).toEqual([]);
    await act(() => run(engine().store, { type: "applyTheme", theme: { kind: "custom", value: copy } } as unknown as PriskCommand));
    expect(pressed("Themes")).toEqual([]);
    expect(pressed("Variants")).toEqual(["Variant 1"]);
    engine().backend.sent.length = 0;

    click(screen.getByRole("button", { name: "Variant 2" }));
    await waitFor(() => expect(engine().applied()).toHaveLength(1), slow);
    const rotated = themeVariant(copy.colors, 1);
    expect(engine().applied()).toEqual([{ type: "setThemeColors", colors: rotated }]);
    expect(rotated.name).toBe("Copied 2");
  });

  it("checks the theme's font pair and sets another", async () => {
    await designOnEngine();
    const checked = () =>
      screen
        .getAllByRole("menuitemradio")
        .filter((item) => item.getAttribute("aria-checked") === "true")
        .map((item) => item.textContent);
    click(screen.getByRole("button", { name: "Fonts" }));
    expect(checked()).toEqual(["AaOffice: Calibri Light / Calibri"]);
    click(screen.getByRole("menuitemradio", { name: /^Velkora Editorial/ }));
    await waitFor(() => expect(pres()?.theme.fonts.minorLatin).toBe("Verdana"), slow);
    expect(engine().applied()).toEqual([
      {
        type: "setThemeFonts",
        fonts: {
          name: "Velkora Editorial",
          majorLatin: "Georgia",
          minorLatin: "Verdana",
          majorEastAsian: "",
          minorEastAsian: "",
          majorComplexScript: "",
          minorComplexScript: "",
        },
      },
    ]);
    click(screen.getByRole("button", { name: "Fonts" }));
    expect(checked()).toEqual(["AaVelkora Editorial: Georgia / Verdana"]);
  });

  it.each([
    ["harbor.thmx", "Harbor"],
    ["ember-design.pptx", "Ember"],
  ])("imports the design of %s through Browse for Themes", async (name, theme) => {
    await designOnEngine();
    await browseFor(new File([readFileSync(join(generated, name))], name));
    await waitFor(() => expect(pres()?.theme.name).toBe(theme), slow);
    expect(
      engine()
        .applied()
        .map((c) => c.type),
    ).toEqual(["importDesign"]);
    expect(pressed("Themes")).toEqual([theme]);
    expect(engine().store.getState().ui.toasts).toEqual([]);
  });

  it("imports nothing from a file that is no theme, template or presentation: one toast, the design as it was", async () => {
    await designOnEngine();
    const before = pres()?.theme;
    await browseFor(new File(["not a zip"], "notes.thmx"));
    await waitFor(() => expect(engine().store.getState().ui.toasts).toHaveLength(1), slow);
    expect(pres()?.theme).toEqual(before);
    expect(document.querySelector("[data-testid=theme-file-input]")).toBeNull();
  });
});

const slideTarget = { kind: "slides", value: [1] } as const;
const gradient = (stops: readonly (readonly [number, string])[]): Background => ({
  kind: "gradient",
  value: { stops: stops.map(([pos, value]) => ({ pos, color: { kind: "rgb", value } })), angleDeg: 90, shape: "linear" },
});
const lastSent = () => engine().applied().at(-1);
/** A number typed into a field of the pane, which commits on leaving it. */
function typeIn(id: string, value: string) {
  const field = screen.getByTestId(id);
  act(() => void fireEvent.change(field, { target: { value } }));
  act(() => void fireEvent.blur(field));
}
const stopPressed = () => screen.getAllByTestId("bg-stop").map((b) => b.getAttribute("aria-pressed"));

async function paneOn(background: Background | null, hide?: boolean): Promise<void> {
  await designOnEngine([{ type: "setBackground", target: slideTarget, fill: background, ...(hide ? { hideMasterShapes: true } : {}) }]);
  act(() => toggleBgPane(engine().store, true));
  await screen.findByTestId("bg-pane");
}

describe("the Format Background pane", { timeout: 30_000 }, () => {
  it("adds a stop halfway to the end after a last stop at 0.8, and keeps the edited stop selected through sorting", async () => {
    await paneOn(
      gradient([
        [0, "112233"],
        [0.8, "445566"],
      ]),
    );
    click(screen.getByRole("button", { name: "Stop 2" }));
    click(screen.getByRole("button", { name: "Add stop" }));
    await waitFor(() => expect(engine().applied()).toHaveLength(1), slow);
    expect(lastSent()).toEqual({
      type: "setBackground",
      target: slideTarget,
      fill: gradient([
        [0, "112233"],
        [0.8, "445566"],
        [0.9, "445566"],
      ]),
      hideMasterShapes: false,
    });
    await waitFor(() => expect(stopPressed()).toEqual(["false", "false", "true"]), slow);

    // Stop 3 moved to 10 % sorts in second and stays the one selected.
    const position = screen.getByTestId("bg-stop-position") as HTMLInputElement;
    act(() => void fireEvent.change(position, { target: { value: "10" } }));
    act(() => void fireEvent.blur(position));
    await waitFor(() => expect(engine().applied()).toHaveLength(2), slow);
    expect(lastSent()).toMatchObject({
      fill: gradient([
        [0, "112233"],
        [0.1, "445566"],
        [0.8, "445566"],
      ]),
    });
    await waitFor(() => expect(stopPressed()).toEqual(["false", "true", "false"]), slow);
    expect((screen.getByTestId("bg-stop-position") as HTMLInputElement).value).toBe("10");
  });

  it("keeps between two and ten stops", async () => {
    const ten = Array.from({ length: 10 }, (_, i) => [i / 9, "808080"] as const);
    await paneOn(gradient(ten));
    expect(screen.getByRole("button", { name: "Add stop" })).toHaveProperty("disabled", true);
    expect(screen.getByRole("button", { name: "Remove stop" })).toHaveProperty("disabled", false);
    act(
      () =>
        void setBackgroundOf(
          engine().store,
          slideTarget,
          gradient([
            [0, "000000"],
            [1, "FFFFFF"],
          ]),
          false,
        ),
    );
    await waitFor(() => expect(screen.getAllByTestId("bg-stop")).toHaveLength(2), slow);
    expect(screen.getByRole("button", { name: "Remove stop" })).toHaveProperty("disabled", true);
  });

  it("carries the hide flag with every change, and sends nothing for Picture fill until a file is chosen", async () => {
    await paneOn(null, true);
    for (const kind of ["gradient", "pattern", "solid"]) {
      act(() => void fireEvent.click(screen.getByTestId(`bg-kind-${kind}`)));
      await waitFor(() => expect(lastSent()).toMatchObject({ fill: { kind: kind === "solid" ? "fill" : kind } }), slow);
      expect(lastSent()).toMatchObject({ type: "setBackground", target: slideTarget, hideMasterShapes: true });
      if (kind === "pattern") {
        click(screen.getByTestId("bg-pattern-dkVert"));
        await waitFor(() => expect(lastSent()).toMatchObject({ fill: { value: { preset: "dkVert" } }, hideMasterShapes: true }), slow);
      }
    }
    const count = engine().applied().length;
    act(() => void fireEvent.click(screen.getByTestId("bg-kind-picture")));
    expect(screen.getByTestId("bg-picture")).toBeTruthy();
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(engine().applied()).toHaveLength(count);
  });

  // The second change is made before the reply to the first is in: it is built from what the first left.
  it.each([
    [
      "an angle, then a stop's position",
      () => {
        typeIn("bg-angle", "45");
        typeIn("bg-stop-position", "10");
      },
      { fill: { value: { angleDeg: 45, stops: [{ pos: 0.1 }, { pos: 1 }] } } },
    ],
    [
      "a stop's position, then an added stop",
      () => {
        typeIn("bg-stop-position", "50");
        click(screen.getByRole("button", { name: "Add stop" }));
      },
      { fill: { value: { angleDeg: 90, stops: [{ pos: 0.5 }, { pos: 0.75 }, { pos: 1 }] } } },
    ],
    [
      "a pattern, then the hide flag",
      () => {
        click(screen.getByTestId("bg-kind-pattern"));
        click(screen.getByRole("checkbox", { name: "Hide background graphics" }));
      },
      { fill: { kind: "pattern" }, hideMasterShapes: true },
    ],
  ] as const)("keeps %s", async (_, change, last) => {
    await paneOn(
      gradient([
        [0, "112233"],
        [1, "445566"],
      ]),
    );
    change();
    await waitFor(() => expect(engine().applied()).toHaveLength(2), slow);
    expect(lastSent()).toMatchObject(last);
  });

  it("keeps a picture tiled at once before its transparency is moved", async () => {
    const png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
    await designOnEngine([
      { type: "setBackgroundPicture", target: slideTarget, contentType: "image/png", bytesBase64: png, tile: false, transparency: 0 },
    ]);
    act(() => toggleBgPane(engine().store, true));
    click(await screen.findByTestId("bg-tile"));
    act(() => void fireEvent.change(screen.getByTestId("bg-transparency"), { target: { value: "50" } }));
    await waitFor(() => expect(engine().applied()).toHaveLength(2), slow);
    expect(lastSent()).toMatchObject({ fill: { kind: "picture", value: { tile: true, transparency: 0.5 } } });
  });

  it("resets a slide's own background and shows the master's graphics again", async () => {
    await paneOn(
      gradient([
        [0, "112233"],
        [1, "445566"],
      ]),
      true,
    );
    expect((screen.getByRole("checkbox", { name: "Hide background graphics" }) as HTMLInputElement).checked).toBe(true);
    click(screen.getByRole("button", { name: "Reset background" }));
    await waitFor(() => expect(pres()?.slides[0]?.background).toBeUndefined(), slow);
    expect(engine().applied()).toEqual([{ type: "setBackground", target: slideTarget, fill: null, hideMasterShapes: false }]);
    expect(pres()?.slides[0]?.showMasterShapes).not.toBe(false);
    await waitFor(() => expect(screen.getByRole("button", { name: "Reset background" })).toHaveProperty("disabled", true), slow);
  });
});
