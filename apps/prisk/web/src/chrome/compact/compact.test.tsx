import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { setLocale } from "../../services/i18n/locale";
import { registerCommonCatalogs } from "../../services/i18n/pageCatalogs";
import type { BackstageSession } from "../backstage/session";
import { RibbonButton } from "../controls/RibbonButton";
import { openBackstage } from "../ribbon/openBackstage";
import type { RibbonTab } from "../ribbon/types";
import { CompactShell } from "./CompactShell";
import { keyboardInset, readVisualViewport, trackVisualViewport } from "./visualViewport";

beforeAll(async () => {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
});

afterEach(cleanup);

describe("readVisualViewport and the keyboard inset", () => {
  it.each([
    ["scale 1.005 counts as unzoomed", { scale: 1.005, offsetTop: 20, height: 480.4 }, { top: 20, height: 480.4 }, 300],
    ["a zoomed page reads the layout viewport", { scale: 1.2, offsetTop: 20, height: 400 }, { top: 0, height: 800 }, 0],
    ["no visual viewport reads the layout viewport", null, { top: 0, height: 800 }, 0],
    ["a viewport taller than the layout hides nothing", { scale: 1, offsetTop: 0, height: 820 }, { top: 0, height: 820 }, 0],
  ])("%s", (_, visualViewport, seen, inset) => {
    const reading = readVisualViewport({ innerHeight: 800, visualViewport });
    expect(reading).toEqual({ layoutHeight: 800, ...seen });
    expect(keyboardInset(reading)).toBe(inset);
  });

  it("keeps the properties and the keyboard flag on the root while tracking, and removes them on stop", () => {
    const root = document.createElement("div");
    const visual = Object.assign(new EventTarget(), { scale: 1, offsetTop: 0, height: 500 });
    const view = Object.assign(new EventTarget(), { innerHeight: 800, visualViewport: visual }) as unknown as Window;
    const stop = trackVisualViewport(root, view);
    const read = () => ["--vk-vv-top", "--vk-vv-height", "--vk-kb-inset"].map((name) => root.style.getPropertyValue(name));
    expect(read()).toEqual(["0px", "500px", "300px"]);
    expect(root.hasAttribute("data-keyboard")).toBe(true);
    visual.height = 730;
    visual.dispatchEvent(new Event("resize"));
    expect(read()).toEqual(["0px", "730px", "70px"]);
    expect(root.hasAttribute("data-keyboard")).toBe(false);
    stop();
    expect(read()).toEqual(["", "", ""]);
  });
});

describe("CompactShell", () => {
  const session: BackstageSession = {
    recent: [],
    subscribe: () => () => undefined,
    refresh: () => undefined,
    openRecent: () => undefined,
    connectionName: () => undefined,
    ai: { openSettings: vi.fn() },
  };
  const tabs: RibbonTab[] = [
    { id: "home", label: "Home", groups: [{ label: "Clipboard", items: <RibbonButton label="Paste" icon="paste" /> }] },
    { id: "empty", label: "Empty", groups: [{ label: "None", items: false }] },
    { id: "insert", label: "Insert", groups: [{ label: "Slides", items: <RibbonButton label="New slide" icon="newSlide" /> }] },
  ];

  it("marks the root while shown, selects pills with the arrow keys and takes open requests", () => {
    const onTabChange = vi.fn();
    const onUndo = vi.fn();
    const { unmount } = render(
      <CompactShell
        tabs={tabs}
        appName="Velkora Prisk"
        backstage={{ session }}
        onTabChange={onTabChange}
        undo={{ canUndo: true, canRedo: false, onUndo, onRedo: vi.fn() }}
      />,
    );
    expect(document.documentElement.hasAttribute("data-compact")).toBe(true);
    expect(screen.getByTestId("compact-title").textContent).toBe("Untitled");
    expect(screen.getAllByRole("tab").map((pill) => [pill.textContent, pill.tabIndex])).toEqual([
      ["Home", 0],
      ["Insert", -1],
    ]);
    screen.getByRole("tab", { name: "Home" }).focus();
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowRight" });
    expect(screen.getByRole("toolbar", { name: "Insert" }).hasAttribute("data-compact-strip")).toBe(true);
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "End" });
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowRight" });
    expect(onTabChange.mock.calls).toEqual([["insert"], ["home"]]);
    expect((screen.getByTestId("compact-redo") as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByTestId("compact-undo"));
    expect(onUndo).toHaveBeenCalledOnce();
    let taken = false;
    act(() => {
      taken = openBackstage("open");
    });
    expect(taken).toBe(true);
    expect(screen.getByTestId("compact-file").getAttribute("aria-expanded")).toBe("true");
    unmount();
    expect(document.documentElement.hasAttribute("data-compact")).toBe(false);
  });

  it("offers options, shortcuts and the language in the More sheet, closing it before an item runs", () => {
    const pressed = vi.fn();
    window.addEventListener("keydown", pressed);
    render(<CompactShell tabs={tabs} appName="Velkora Prisk" backstage={{ session }} />);
    const more = screen.getByTestId("compact-more");
    fireEvent.click(more);
    const sheet = screen.getByRole("dialog", { name: "More commands" });
    expect([...sheet.querySelectorAll("[role=menuitem]")].map((item) => item.getAttribute("data-testid"))).toEqual([
      "compact-more-options",
      "compact-more-shortcuts",
    ]);
    expect(screen.getByTestId("language-select")).toBeTruthy();
    fireEvent.click(screen.getByTestId("compact-more-shortcuts"));
    expect(screen.queryByRole("dialog", { name: "More commands" })).toBeNull();
    expect(pressed.mock.calls.map(([event]) => [(event as KeyboardEvent).key, (event as KeyboardEvent).ctrlKey])).toEqual([["/", true]]);
    expect(document.activeElement).toBe(more);
    window.removeEventListener("keydown", pressed);
  });
});
