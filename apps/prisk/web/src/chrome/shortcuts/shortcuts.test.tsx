import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { useMemo, useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { HelpMenu } from "./HelpMenu";
import { pressShortcut } from "./pressShortcut";
import { ShortcutHelpDialog } from "./ShortcutHelpDialog";
import { shortcutGroups, type ShortcutEntry, type ShortcutMap } from "./ShortcutMap";
import { useShortcuts } from "./useShortcuts";
import { loadEnglish, resetPage } from "../testing";

beforeAll(loadEnglish);

afterEach(resetPage);

function Keys({ map }: { readonly map: ShortcutMap }) {
  useShortcuts(map);
  return (
    <>
      <input aria-label="notes" />
      <div role="menu" aria-label="menu">
        <button>item</button>
      </div>
      <button>stage</button>
    </>
  );
}

const key = (target: Element | Window, init: KeyboardEventInit) => fireEvent.keyDown(target, { bubbles: true, cancelable: true, ...init });

describe("the shortcut runner", () => {
  it("leaves keys in a field to the field unless the entry works there too", () => {
    const bold = vi.fn();
    const save = vi.fn();
    const field = vi.fn();
    render(
      <Keys
        map={
          new Map<string, ShortcutEntry>([
            ["Mod+B", { label: "Bold", run: bold }],
            ["Mod+S", { label: "Save", run: save, inField: true }],
          ])
        }
      />,
    );
    const notes = screen.getByLabelText("notes");
    notes.addEventListener("keydown", (event) => field(event.defaultPrevented));
    expect(key(notes, { key: "b", code: "KeyB", ctrlKey: true })).toBe(true);
    expect(key(screen.getByText("item"), { key: "b", code: "KeyB", ctrlKey: true })).toBe(true);
    expect(bold).not.toHaveBeenCalled();
    expect(field).toHaveBeenCalledWith(false);
    expect(key(notes, { key: "s", code: "KeyS", ctrlKey: true })).toBe(false);
    expect(save).toHaveBeenCalledTimes(1);
    expect(key(screen.getByText("stage"), { key: "b", code: "KeyB", ctrlKey: true })).toBe(false);
    expect(bold).toHaveBeenCalledTimes(1);
  });

  it("passes a declined key to the next entry for it, and skips entries whose condition fails", () => {
    const calls: string[] = [];
    const map = new Map<string, ShortcutEntry>([
      ["Delete", { label: "Delete text", run: () => (calls.push("text"), false) }],
      ["Del", { label: "Delete slide", when: () => false, run: () => calls.push("never") }],
      ["Del", { label: "Delete shape", run: () => calls.push("shape") }],
      ["Escape", { label: "Nothing", run: () => false }],
      ["Home", { label: "Help only" }],
    ]);
    render(<Keys map={map} />);
    expect(key(window, { key: "Delete", code: "Delete" })).toBe(false);
    expect(calls).toEqual(["text", "shape"]);
    expect(key(window, { key: "Escape" })).toBe(true);
    expect(key(window, { key: "Home" })).toBe(true);
  });

  it("ignores events already handled and keys of an input method that composes", () => {
    const run = vi.fn();
    render(<Keys map={new Map([["Mod+Z", { label: "Undo", run }]])} />);
    const handled = new KeyboardEvent("keydown", { key: "z", code: "KeyZ", ctrlKey: true, cancelable: true });
    handled.preventDefault();
    act(() => void window.dispatchEvent(handled));
    act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "z", code: "KeyZ", ctrlKey: true, isComposing: true })));
    expect(run).not.toHaveBeenCalled();
    act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "z", code: "KeyZ", ctrlKey: true })));
    expect(run).toHaveBeenCalledTimes(1);
  });

  it("always runs the latest map, and stops when disabled", () => {
    function Toggle({ enabled, label }: { readonly enabled: boolean; readonly label: string }) {
      const [seen, setSeen] = useState<string[]>([]);
      const map = useMemo(() => new Map([["Mod+K", { label, run: () => setSeen((was) => [...was, label]) }]]), [label]);
      useShortcuts(map, enabled);
      return <p data-testid="seen">{seen.join(",")}</p>;
    }
    const { rerender } = render(<Toggle enabled label="a" />);
    act(() => void pressShortcut("Mod+K"));
    rerender(<Toggle enabled label="b" />);
    act(() => void pressShortcut("Mod+K"));
    rerender(<Toggle enabled={false} label="b" />);
    expect(pressShortcut("Mod+K")).toBe(false);
    expect(screen.getByTestId("seen").textContent).toBe("a,b");
  });
});

describe("the help dialog and menu", () => {
  function App() {
    const [open, setOpen] = useState(false);
    const map = useMemo(
      () =>
        new Map<string, ShortcutEntry>([
          ["Mod+/", { label: "Keyboard shortcuts", run: () => setOpen(true), inField: true }],
          ["Mod+Shift+S", { label: "Save as", group: "File" }],
          ["Mod+C", { label: "Copy" }],
          ["Mod+O", { label: "Open", group: "File" }],
        ]),
      [],
    );
    useShortcuts(map);
    return (
      <>
        <HelpMenu />
        <ShortcutHelpDialog
          open={open}
          onClose={() => setOpen(false)}
          shortcuts={map}
          extra={[{ combo: "Mod+Enter", label: "Next placeholder", group: "Slides" }]}
        />
      </>
    );
  }

  it("groups the map's entries and the extra rows in the order groups first appear", () => {
    const map = new Map<string, ShortcutEntry>([
      ["Mod+C", { label: "Copy" }],
      ["Mod+O", { label: "Open", group: "File" }],
      ["Mod+V", { label: "Paste" }],
    ]);
    expect(
      shortcutGroups(map, [
        { combo: "F5", label: "From start", group: "Show" },
        { combo: "Mod+S", label: "Save", group: "File" },
      ]),
    ).toEqual([
      {
        group: undefined,
        rows: [
          { combo: "Mod+C", label: "Copy", group: undefined },
          { combo: "Mod+V", label: "Paste", group: undefined },
        ],
      },
      {
        group: "File",
        rows: [
          { combo: "Mod+O", label: "Open", group: "File" },
          { combo: "Mod+S", label: "Save", group: "File" },
        ],
      },
      { group: "Show", rows: [{ combo: "F5", label: "From start", group: "Show" }] },
    ]);
  });

  it("opens on Mod+/ pressed through pressShortcut, which a key nobody handles does not", () => {
    render(<App />);
    expect(pressShortcut("Mod+Shift+Y")).toBe(false);
    let handled = false;
    act(() => void (handled = pressShortcut("Mod+/")));
    expect(handled).toBe(true);
    const help = screen.getByTestId("shortcut-help");
    expect([...help.querySelectorAll("h3")].map((h) => h.textContent)).toEqual(["General", "File", "Slides"]);
    const file = within(screen.getByRole("region", { name: "File" }));
    expect(file.getByText("Ctrl+Shift+S")).toBeTruthy();
    expect(file.getByText("Open")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByTestId("shortcut-help")).toBeNull();
  });

  it("offers the shortcuts from the help menu, which closes first, and closes on Escape", () => {
    render(<App />);
    const button = screen.getByTestId("help-menu");
    expect(button.getAttribute("aria-label")).toBe("Help");
    fireEvent.click(button);
    expect(button.getAttribute("aria-expanded")).toBe("true");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    expect(document.activeElement).toBe(button);
    fireEvent.click(button);
    const item = screen.getByRole("menuitem", { name: /Keyboard shortcuts/ });
    expect(item.textContent).toContain("Ctrl+/");
    fireEvent.click(item);
    expect(screen.queryByRole("menu")).toBeNull();
    expect(screen.getByRole("dialog", { name: "Keyboard shortcuts" })).toBeTruthy();
  });

  it("sits in a bottom sheet in the compact layout", () => {
    window.__VELKORA_FORCE_COMPACT__ = true;
    render(<HelpMenu />);
    fireEvent.click(screen.getByTestId("help-menu"));
    expect(within(screen.getByTestId("help-sheet")).getByRole("menu", { name: "Help" })).toBeTruthy();
  });
});
