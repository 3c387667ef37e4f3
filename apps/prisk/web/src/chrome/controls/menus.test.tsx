import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { CompactStripContext } from "../ui/CompactStripContext";
import { ContextMenu } from "./ContextMenu";
import { MenuButton } from "./MenuButton";
import type { MenuEntry } from "./menuItems";
import { MenuPanel } from "./MenuPanel";
import { SplitButton } from "./SplitButton";
import { loadEnglish, resetPage } from "../testing";

beforeAll(loadEnglish);

afterEach(resetPage);

const focused = () => document.activeElement?.textContent;

function entries(onSelect: (id?: string) => unknown = vi.fn()): MenuEntry[] {
  return [
    { id: "cut", label: "Cut", shortcut: "Mod+X", disabled: true, onSelect },
    { id: "copy", label: "Copy", shortcut: "Mod+C", onSelect: () => onSelect("copy") },
    { separator: true, label: "Paste options" },
    { id: "paste", label: "Paste", onSelect: () => onSelect("paste") },
    { id: "fit", label: "Fit", checked: true, onSelect: () => onSelect("fit") },
    { id: "off", label: "Off", disabled: true, onSelect },
  ];
}

describe("MenuPanel", () => {
  it("focuses the first enabled item, skips disabled ones and wraps both ways", () => {
    render(<MenuPanel label="Edit" items={entries()} onClose={() => undefined} />);
    expect(focused()).toBe("CopyCtrl+C");
    const key = (name: string) => fireEvent.keyDown(document.activeElement as HTMLElement, { key: name });
    key("ArrowDown");
    expect(focused()).toBe("Paste");
    key("ArrowDown");
    expect(focused()).toBe("Fit");
    key("ArrowDown");
    expect(focused()).toBe("CopyCtrl+C");
    key("ArrowUp");
    expect(focused()).toBe("Fit");
    key("Home");
    expect(focused()).toBe("CopyCtrl+C");
    key("End");
    expect(focused()).toBe("Fit");
    expect(screen.getByRole("menuitemradio", { name: "Fit" }).getAttribute("aria-checked")).toBe("true");
    expect(screen.getByText("Paste options").getAttribute("role")).toBe("separator");
  });

  it("closes the popup before the chosen item runs", () => {
    const order: string[] = [];
    render(<MenuPanel label="Edit" items={entries((id) => order.push(`run ${id ?? ""}`))} onClose={() => order.push("close")} />);
    fireEvent.click(screen.getByRole("menuitem", { name: "Paste" }));
    expect(order).toEqual(["close", "run paste"]);
  });

  it("does nothing without enabled items", () => {
    const onSelect = vi.fn();
    render(<MenuPanel label="Empty" items={[{ id: "a", label: "A", disabled: true, onSelect }]} onClose={() => undefined} />);
    const before = document.activeElement;
    expect(() => fireEvent.keyDown(screen.getByRole("menu"), { key: "ArrowDown" })).not.toThrow();
    fireEvent.click(screen.getByRole("menuitem"));
    expect(onSelect).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(before);
  });
});

describe("MenuButton", () => {
  it("opens with Down, closes on Escape with the focus back, and a choice closes it before running", () => {
    const picked = vi.fn();
    render(<MenuButton label="Arrange" icon="arrange" menu={entries(picked)} />);
    const button = screen.getByRole("button", { name: "Arrange" });
    expect(button.getAttribute("aria-haspopup")).toBe("menu");
    fireEvent.keyDown(button, { key: "ArrowDown" });
    expect(button.getAttribute("aria-expanded")).toBe("true");
    expect(screen.getByRole("menu", { name: "Arrange" }).parentElement?.id).toBe(button.getAttribute("aria-controls"));
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    expect(document.activeElement).toBe(button);
    fireEvent.click(button);
    fireEvent.click(screen.getByRole("menuitem", { name: /Copy/ }));
    expect(screen.queryByRole("menu")).toBeNull();
    expect(picked).toHaveBeenCalledWith("copy");
  });

  it("opens a drawn panel as a dialog named by its label", () => {
    render(<MenuButton label="Shapes" menu={(close) => <button onClick={close}>Rectangle</button>} />);
    fireEvent.click(screen.getByRole("button", { name: "Shapes" }));
    expect(screen.getByRole("dialog", { name: "Shapes" })).toBeTruthy();
    fireEvent.click(screen.getByText("Rectangle"));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("SplitButton", () => {
  it("in the compact strip opens a sheet whose first row is the main action", () => {
    window.__VELKORA_FORCE_COMPACT__ = true;
    const onClick = vi.fn();
    const picked = vi.fn();
    render(
      <CompactStripContext.Provider value>
        <SplitButton label="Paste" icon="paste" onClick={onClick} menu={entries(picked)} />
      </CompactStripContext.Provider>,
    );
    const button = screen.getByRole("button", { name: "Paste" });
    expect(button.getAttribute("data-split-menu")).toBe("Paste options");
    expect(button.getAttribute("aria-haspopup")).toBe("dialog");
    fireEvent.click(button);
    const sheet = screen.getByTestId("popup-sheet");
    const body = sheet.querySelector("[data-sheet-body]");
    expect(body?.getAttribute("role")).toBe("dialog");
    const main = body?.firstElementChild;
    expect(main?.hasAttribute("data-split-main")).toBe(true);
    expect(main?.textContent).toBe("Paste");
    fireEvent.click(main as Element);
    expect(screen.queryByTestId("popup-sheet")).toBeNull();
    expect(onClick).toHaveBeenCalledTimes(1);
    expect(picked).not.toHaveBeenCalled();
  });

  it("on the desktop runs the main action or opens the menu from its arrow", () => {
    const onClick = vi.fn();
    render(<SplitButton label="New slide" icon="newSlide" shortcut="Mod+M" onClick={onClick} menu={entries()} />);
    const main = screen.getByRole("button", { name: "New slide" });
    expect(main.title).toBe("New slide (Ctrl+M)");
    fireEvent.click(main);
    expect(onClick).toHaveBeenCalledTimes(1);
    const arrow = screen.getByRole("button", { name: "New slide options" });
    fireEvent.click(arrow);
    expect(screen.getByRole("menu", { name: "New slide options" })).toBeTruthy();
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
  });
});

describe("ContextMenu", () => {
  function Menu({ onClose }: { readonly onClose: () => void }) {
    return (
      <ContextMenu
        at={{ x: 10, y: 10 }}
        label="Slide"
        onClose={onClose}
        items={[
          { id: "a", label: "Cut", disabled: true, onSelect: () => undefined },
          { id: "b", label: "Copy", shortcut: "Mod+C", onSelect: () => undefined },
          { separator: true },
          { id: "c", label: "Delete", onSelect: () => undefined },
        ]}
      />
    );
  }

  it("focuses the first enabled item, wraps, and closes on Escape or Tab without passing them on", () => {
    const outer = vi.fn();
    document.addEventListener("keydown", outer);
    const onClose = vi.fn();
    const opener = document.createElement("button");
    document.body.append(opener);
    opener.focus();
    const { unmount } = render(<Menu onClose={onClose} />);
    expect(focused()).toBe("CopyCtrl+C");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowUp" });
    expect(focused()).toBe("Delete");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowDown" });
    expect(focused()).toBe("CopyCtrl+C");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Escape" });
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Tab" });
    expect(onClose).toHaveBeenCalledTimes(2);
    expect(outer).not.toHaveBeenCalled();
    document.removeEventListener("keydown", outer);
    unmount();
    expect(document.activeElement).toBe(opener);
    opener.remove();
  });

  it("closes on a press outside, and in the compact layout fills a sheet that Escape anywhere closes", () => {
    const onClose = vi.fn();
    const { unmount } = render(<Menu onClose={onClose} />);
    fireEvent.pointerDown(screen.getByRole("menuitem", { name: "Delete" }));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.pointerDown(document.body);
    expect(onClose).toHaveBeenCalledTimes(1);
    unmount();
    window.__VELKORA_FORCE_COMPACT__ = true;
    render(<Menu onClose={onClose} />);
    expect(screen.getByTestId("context-sheet").querySelector("[role=menu]")).toBeTruthy();
    expect(fireEvent.keyDown(document.body, { key: "Escape" })).toBe(false);
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
