import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { isCompactLayout, useCompactLayout, forceCompactEvent } from "./compactLayout";
import { MenuList } from "./MenuList";
import { PopoverButton } from "./PopoverButton";

afterEach(() => {
  cleanup();
  delete window.__VELKORA_FORCE_COMPACT__;
});

function Popover({ disabled = false }: { readonly disabled?: boolean }) {
  return (
    <PopoverButton label="Colour" trigger="A" disabled={disabled}>
      {(close) => (
        <>
          <input aria-label="hex" />
          <button onClick={close}>Done</button>
        </>
      )}
    </PopoverButton>
  );
}

describe("PopoverButton", () => {
  it("opens below the button, and Escape inside closes it, goes no further and refocuses the button", () => {
    const outer = vi.fn();
    document.addEventListener("keydown", outer);
    render(<Popover />);
    const button = screen.getByRole("button", { name: "Colour" });
    fireEvent.click(button);
    expect(button.getAttribute("aria-expanded")).toBe("true");
    const panel = screen.getByRole("dialog", { name: "Colour" });
    expect(button.getAttribute("aria-controls")).toBe(panel.id);
    expect(fireEvent.keyDown(screen.getByLabelText("hex"), { key: "Escape" })).toBe(false);
    document.removeEventListener("keydown", outer);
    expect(outer).not.toHaveBeenCalled();
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(button);
  });

  it("closes on a press outside it, and when it becomes disabled", () => {
    const { rerender } = render(<Popover />);
    fireEvent.click(screen.getByRole("button", { name: "Colour" }));
    fireEvent.pointerDown(screen.getByLabelText("hex"));
    expect(screen.getByRole("dialog")).toBeTruthy();
    screen.getByLabelText("hex").focus();
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Colour" }));
    fireEvent.click(screen.getByRole("button", { name: "Colour" }));
    rerender(<Popover disabled />);
    expect(screen.queryByRole("dialog")).toBeNull();
    rerender(<Popover />);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("is a sheet in the compact layout, and a menu's sheet leaves the role to the menu", () => {
    window.__VELKORA_FORCE_COMPACT__ = true;
    const onPick = vi.fn();
    render(
      <PopoverButton label="Align" trigger="≡" role="menu">
        {(close) => (
          <MenuList
            label="Align"
            items={[
              { value: "left", label: "Left" },
              { value: "right", label: "Right" },
            ]}
            onPick={(value) => {
              close();
              onPick(value);
            }}
          />
        )}
      </PopoverButton>,
    );
    const button = screen.getByRole("button", { name: "Align" });
    expect(button.getAttribute("aria-haspopup")).toBe("menu");
    fireEvent.click(button);
    const sheet = screen.getByTestId("popover-sheet");
    expect(sheet.querySelector("[data-sheet-body]")?.getAttribute("role")).toBeNull();
    const [left, right] = screen.getAllByRole("menuitem") as [HTMLElement, HTMLElement];
    expect(document.activeElement).toBe(left);
    fireEvent.keyDown(left, { key: "ArrowDown" });
    expect(document.activeElement).toBe(right);
    fireEvent.keyDown(right, { key: "ArrowDown" });
    expect(document.activeElement).toBe(left);
    fireEvent.keyDown(left, { key: "ArrowUp" });
    expect(document.activeElement).toBe(right);
    fireEvent.click(right);
    expect(onPick).toHaveBeenCalledWith("right");
    expect(screen.queryByTestId("popover-sheet")).toBeNull();
  });
});

function Layout() {
  return <span data-testid="layout">{useCompactLayout() ? "compact" : "wide"}</span>;
}

describe("isCompactLayout", () => {
  it("follows the page global when it is a boolean and is told of changes by the event", () => {
    render(<Layout />);
    expect(screen.getByTestId("layout").textContent).toBe("wide");
    act(() => {
      window.__VELKORA_FORCE_COMPACT__ = true;
      window.dispatchEvent(new Event(forceCompactEvent));
    });
    expect(screen.getByTestId("layout").textContent).toBe("compact");
    window.__VELKORA_FORCE_COMPACT__ = "yes";
    expect(isCompactLayout()).toBe(false);
  });

  it("reads the media query, and is false where media queries are not available", () => {
    const view = (window as unknown as { happyDOM: { setViewport(size: { width: number; height: number }): void } }).happyDOM;
    try {
      view.setViewport({ width: 899, height: 600 });
      expect(isCompactLayout()).toBe(true);
      window.__VELKORA_FORCE_COMPACT__ = false;
      expect(isCompactLayout()).toBe(false);
      delete window.__VELKORA_FORCE_COMPACT__;
      vi.stubGlobal("matchMedia", undefined);
      expect(isCompactLayout()).toBe(false);
    } finally {
      view.setViewport({ width: 1024, height: 768 });
    }
  });
});
