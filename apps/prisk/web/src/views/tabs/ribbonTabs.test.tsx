import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { ViewProps } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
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
  on = await renderRootOnEngine();
  act(() => void fireEvent.click(screen.getByRole("tab", { name: tab })));
  return on;
}

const key = (init: KeyboardEventInit) => act(() => void fireEvent.keyDown(window, init));
const view = (engine: StoreOnEngine) => engine.store.getState().doc.pres?.view;

describe("the View tab's Show group", { timeout: 30_000 }, () => {
  const flags: readonly [string, "showRuler" | "showGrid" | "showGuides", KeyboardEventInit | undefined][] = [
    ["Ruler", "showRuler", undefined],
    ["Gridlines", "showGrid", { key: "F9", shiftKey: true }],
    ["Guides", "showGuides", { key: "F9", altKey: true }],
  ];

  it.each(flags)("%s shows the view property, by its check box and its key", async (label, flag, keys) => {
    const engine = await rootOnTab("View");
    const box = screen.getByRole("checkbox", { name: label }) as HTMLInputElement;
    expect(box.checked).toBe(false);
    act(() => void fireEvent.click(box));
    await waitFor(() => expect(view(engine)?.[flag]).toBe(true), slow);
    expect(box.checked).toBe(true);
    const others = flags.map(([, f]) => f).filter((f) => f !== flag);
    expect(others.map((f) => (view(engine) as ViewProps)[f])).toEqual([false, false]);
    if (!keys) return;
    key(keys);
    await waitFor(() => expect(view(engine)?.[flag]).toBe(false), slow);
    expect(box.checked).toBe(false);
  });

  it("adds the centre pair when guides are shown on a deck without any", async () => {
    const engine = await rootOnTab("View");
    act(() => void fireEvent.click(screen.getByRole("checkbox", { name: "Guides" })));
    await waitFor(
      () =>
        expect(
          view(engine)
            ?.guides.map((g) => g.orient)
            .sort(),
        ).toEqual(["horizontal", "vertical"]),
      slow,
    );
  });
});
