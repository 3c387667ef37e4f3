import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { CompactStripContext } from "../ui/CompactStripContext";
import { GalleryControl } from "./GalleryControl";
import { ItemGallery } from "./ItemGallery";
import { TableSizePicker } from "./TableSizePicker";
import { loadEnglish } from "../testing";

beforeAll(loadEnglish);

afterEach(cleanup);

const items = Array.from({ length: 6 }, (_, i) => ({ id: `item${i + 1}`, label: `Item ${i + 1}`, preview: <span>{i + 1}</span> }));
const focusedLabel = () => document.activeElement?.getAttribute("aria-label");

describe("ItemGallery", () => {
  it.each([
    ["Item 2", "ArrowDown", "Item 5"],
    ["Item 5", "ArrowDown", "Item 5"],
    ["Item 5", "ArrowUp", "Item 2"],
    ["Item 3", "ArrowRight", "Item 4"],
    ["Item 6", "ArrowRight", "Item 6"],
    ["Item 1", "ArrowLeft", "Item 1"],
    ["Item 4", "End", "Item 6"],
    ["Item 4", "Home", "Item 1"],
  ])("in 6 items and 3 columns, from %s %s consumes the key and goes to %s", (from, keyName, to) => {
    render(<ItemGallery label="Layouts" items={items} columns={3} onPick={() => undefined} />);
    const start = screen.getByRole("button", { name: from });
    start.focus();
    expect(fireEvent.keyDown(start, { key: keyName })).toBe(false);
    expect(focusedLabel()).toBe(to);
  });

  it("marks the selected item, focuses it on request and picks by click", () => {
    const onPick = vi.fn();
    render(<ItemGallery label="Layouts" items={items} selected="item4" autoFocus onPick={onPick} />);
    expect(focusedLabel()).toBe("Item 4");
    expect(screen.getAllByRole("button").map((b) => b.getAttribute("aria-pressed"))).toEqual([
      "false",
      "false",
      "false",
      "true",
      "false",
      "false",
    ]);
    expect(screen.getByRole("button", { name: "Item 2" }).textContent).toBe("2Item 2");
    fireEvent.click(screen.getByRole("button", { name: "Item 2" }));
    expect(onPick).toHaveBeenCalledWith("item2");
  });

  it("reports a context menu at the pointer, or from the keyboard at the item's bottom-left corner", () => {
    const onMenu = vi.fn();
    render(<ItemGallery label="Layouts" items={items} onPick={() => undefined} onItemContextMenu={onMenu} />);
    const item = screen.getByRole("button", { name: "Item 3" });
    item.getBoundingClientRect = () => ({
      left: 40,
      bottom: 90,
      top: 50,
      right: 90,
      x: 40,
      y: 50,
      width: 50,
      height: 40,
      toJSON: () => ({}),
    });
    expect(fireEvent.contextMenu(item, { clientX: 55, clientY: 66, button: 2 })).toBe(false);
    fireEvent.contextMenu(item, { clientX: 0, clientY: 0, button: 0 });
    expect(onMenu.mock.calls).toEqual([
      ["item3", { x: 55, y: 66 }],
      ["item3", { x: 40, y: 90 }],
    ]);
  });

  it("does nothing when nothing in it is enabled", () => {
    const onPick = vi.fn();
    render(<ItemGallery label="Layouts" items={items} disabled onPick={onPick} />);
    const first = screen.getByRole("button", { name: "Item 1" });
    expect(() => fireEvent.keyDown(first, { key: "ArrowRight" })).not.toThrow();
    fireEvent.click(first);
    expect(onPick).not.toHaveBeenCalled();
  });
});

describe("GalleryControl", () => {
  it("is the gallery itself in the ribbon and a menu button in the compact strip, whose choice closes first", () => {
    const onSelect = vi.fn();
    const { unmount } = render(<GalleryControl label="Styles" items={items} onSelect={onSelect} />);
    expect(screen.getByRole("group", { name: "Styles" }).style.gridTemplateColumns).toBe("repeat(6, auto)");
    unmount();
    render(
      <CompactStripContext.Provider value>
        <GalleryControl label="Styles" icon="format" items={items} selected="item2" onSelect={onSelect} />
      </CompactStripContext.Provider>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Styles" }));
    expect(focusedLabel()).toBe("Item 2");
    fireEvent.click(screen.getByRole("button", { name: "Item 5" }));
    expect(screen.queryByRole("group", { name: "Styles" })).toBeNull();
    expect(onSelect).toHaveBeenCalledWith("item5");
  });
});

describe("TableSizePicker", () => {
  it("names the size under the pointer or focus and picks it with a click", () => {
    const onPick = vi.fn();
    render(<TableSizePicker maxRows={8} maxCols={10} onPick={onPick} />);
    const caption = screen.getByTestId("table-size");
    expect(caption.textContent).toBe("1 × 1 table");
    expect(focusedLabel()).toBe("1 × 1 table");
    const cell = screen.getByRole("button", { name: "3 × 4 table" });
    fireEvent.mouseEnter(cell);
    expect(caption.textContent).toBe("3 × 4 table");
    expect(document.querySelectorAll("[data-lit]")).toHaveLength(12);
    fireEvent.click(cell);
    expect(onPick).toHaveBeenCalledWith(3, 4);
    fireEvent.keyDown(cell, { key: "ArrowDown" });
    expect(caption.textContent).toBe("4 × 4 table");
    expect(screen.getAllByRole("button")).toHaveLength(80);
  });
});
