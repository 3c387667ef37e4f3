// The master view's panel and Slide Master tab on a store over the real engine: what they list,
// which controls are off where, and what they send.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { PriskCommand } from "../../model";
import { translate } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { run } from "../../store/actions/editing";
import { openMasterView, selectDesignTarget } from "../../store/actions/master";
import { EditorProvider } from "../../store/useEditor";
import { MasterPanel } from "./MasterPanel";
import { canInsertPlaceholder, SlideMasterTab } from "./SlideMasterTab";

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

/** The editing deck (two blank slides) with its first slide on Title and Content, in master view. */
async function masterOnEngine(): Promise<StoreOnEngine> {
  on = await storeOnEngine();
  const { store } = on;
  await run(store, { type: "setSlideLayout", slide: 1, layout: "titleContent" } as PriskCommand);
  openMasterView(store);
  on.backend.sent.length = 0;
  render(
    <EditorProvider store={store}>
      <MasterPanel />
      {SlideMasterTab(translate).groups.map((g) => (
        <div key={g.label}>{g.items}</div>
      ))}
    </EditorProvider>,
  );
  return on;
}

const engine = () => {
  if (!on) throw new Error("no engine");
  return on;
};
const shownTarget = () => engine().store.getState().ui.masterView;
const item = (key: string) => document.querySelector<HTMLElement>(`[data-testid=master-thumb][data-target="${key}"]`) as HTMLElement;

describe("canInsertPlaceholder", () => {
  it.each([
    [true, ["title", "body", "dateTime"], "title", false],
    [true, ["body"], "title", true],
    [true, ["centeredTitle"], "title", false],
    [true, ["title"], "picture", false],
    [true, ["title"], "footer", true],
    [true, ["title", "footer"], "footer", false],
    [false, ["title", "body"], "title", false],
    [false, ["centeredTitle"], "title", false],
    [false, ["body"], "title", true],
    [false, ["title", "body"], "body", true],
    [false, ["title"], "picture", true],
  ])("master %s with %j: %s %s", (master, kinds, kind, offered) => {
    expect(canInsertPlaceholder(master, new Set(kinds), kind)).toBe(offered);
  });
});

describe("the master view", { timeout: 30_000 }, () => {
  it("moves through the master and its layouts with the arrow keys", async () => {
    await masterOnEngine();
    expect(shownTarget()).toEqual({ kind: "layout", value: "titleContent" });
    expect(item("layout:titleContent").getAttribute("aria-current")).toBe("true");
    const panel = screen.getByTestId("master-panel");
    act(() => void fireEvent.keyDown(panel, { key: "ArrowUp" }));
    const layouts =
      engine()
        .store.getState()
        .doc.pres?.layouts.map((l) => l.kind) ?? [];
    const before = layouts[layouts.indexOf("titleContent") - 1];
    expect(shownTarget()).toEqual(before === undefined ? { kind: "master" } : { kind: "layout", value: before });
    act(() => selectDesignTarget(engine().store, { kind: "master" }));
    act(() => void fireEvent.keyDown(panel, { key: "ArrowUp" }));
    expect(shownTarget()).toEqual({ kind: "master" });
    act(() => void fireEvent.keyDown(panel, { key: "ArrowDown" }));
    expect(shownTarget()).toEqual({ kind: "layout", value: layouts[0] });
  });

  it("offers no Delete Layout in the context menu of a layout in use, and keeps layout controls off on the master", async () => {
    await masterOnEngine();
    expect(item("layout:titleContent").getAttribute("title")).toBe("Title and Content: used by 1 slide(s)");
    act(() => void fireEvent.contextMenu(item("layout:titleContent")));
    const entries = () => screen.getAllByRole("menuitem").map((e) => e.textContent);
    expect(entries()).not.toContain("Delete Layout");
    expect(entries()).toContain("Duplicate Layout");
    act(() => void fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }));
    act(() => void fireEvent.contextMenu(item("layout:titleOnly")));
    expect(entries()).toContain("Delete Layout");
    act(() => void fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }));

    act(() => void fireEvent.click(item("master")));
    expect(shownTarget()).toEqual({ kind: "master" });
    const off = (name: string) => (screen.getByRole("button", { name }) as HTMLButtonElement).disabled;
    expect([off("Delete Layout"), off("Duplicate Layout"), off("Rename"), off("Hide background graphics")]).toEqual([
      true,
      true,
      true,
      true,
    ]);
    expect((screen.getByRole("checkbox", { name: "Footers" }) as HTMLInputElement).disabled).toBe(true);
  });

  it("hides the master's graphics on a layout, its background travelling along", async () => {
    await masterOnEngine();
    act(() => void fireEvent.click(item("layout:blank")));
    const toggle = screen.getByRole("button", { name: "Hide background graphics" });
    expect(toggle.getAttribute("aria-pressed")).toBe("false");
    act(() => void fireEvent.click(toggle));
    await waitFor(() => expect(toggle.getAttribute("aria-pressed")).toBe("true"), slow);
    expect(engine().applied()).toEqual([
      { type: "setBackground", target: { kind: "layout", value: "blank" }, fill: null, hideMasterShapes: true },
    ]);
    expect(
      engine()
        .store.getState()
        .doc.pres?.layouts.find((l) => l.kind === "blank")?.showMasterShapes,
    ).toBe(false);
  });

  it("switches a layout's footers off and on with the master's frames", async () => {
    await masterOnEngine();
    const footers = screen.getByRole("checkbox", { name: "Footers" }) as HTMLInputElement;
    const kinds = () =>
      engine()
        .store.getState()
        .doc.pres?.layouts.find((l) => l.kind === "titleContent")
        ?.placeholders?.map((p) => p.kind);
    expect(footers.checked).toBe(true);
    act(() => void fireEvent.click(footers));
    await waitFor(() => expect(kinds()).toEqual(["title", "body"]), slow);
    expect(footers.checked).toBe(false);
    act(() => void fireEvent.click(footers));
    await waitFor(() => expect(kinds()).toEqual(["title", "body", "dateTime", "footer", "slideNumber"]), slow);
  });
});
