import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { ColorPickerButton } from "./ColorPickerButton";
import { FontFamilySelect } from "./FontFamilySelect";
import type { RunFormat } from "./fontControls";
import { FormatToggles } from "./FormatToggles";
import { ListButtons } from "./ListButtons";
import { loadEnglish } from "../testing";

beforeAll(loadEnglish);

afterEach(cleanup);

function openPicker(kind: "text" | "fill" = "fill") {
  const onSelect = vi.fn();
  render(
    <ColorPickerButton
      label="Shape fill"
      kind={kind}
      value={{ kind: "theme", value: { slot: "accent1", tint: 0 } }}
      theme={{ accent1: "112233" }}
      onSelect={onSelect}
    />,
  );
  fireEvent.click(screen.getByRole("button", { name: "Shape fill" }));
  return onSelect;
}

describe("ColorPickerButton", () => {
  it("shows the current colour under its icon, and selects none from its first button", () => {
    const onSelect = openPicker("fill");
    expect(screen.getByTestId("color-bar").style.background).toBe("#112233");
    fireEvent.click(screen.getByRole("button", { name: "No fill" }));
    expect(onSelect).toHaveBeenCalledWith(null);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("moves through the grid by cell and by row, from the theme tints into the standard row, and not past its end", () => {
    const onSelect = openPicker();
    const cells = screen.getAllByRole("button").filter((button) => button.hasAttribute("data-cell"));
    expect(cells.filter((cell) => cell.tabIndex === 0)).toEqual([cells[0]]);
    const darkest = screen.getByRole("button", { name: "accent6 tint -0.5" });
    act(() => darkest.focus());
    expect(darkest.tabIndex).toBe(0);
    fireEvent.keyDown(darkest, { key: "ArrowDown" });
    expect(document.activeElement?.getAttribute("aria-label")).toBe("Standard color 7030A0");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowRight" });
    expect(document.activeElement?.getAttribute("aria-label")).toBe("Standard color 7030A0");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowUp" });
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "ArrowLeft" });
    expect(document.activeElement?.getAttribute("aria-label")).toBe("accent5 tint -0.5");
    cells[0]?.focus();
    fireEvent.keyDown(cells[0] as HTMLElement, { key: "ArrowUp" });
    expect(document.activeElement).toBe(cells[0]);
    fireEvent.click(screen.getByRole("button", { name: "accent1 tint 0.8" }));
    expect(onSelect).toHaveBeenCalledWith({ kind: "theme", value: { slot: "accent1", tint: 0.8 } });
  });

  it("takes six hex digits from the field with Enter, and keeps Apply off for fewer", () => {
    const onSelect = openPicker("text");
    expect(screen.getByRole("button", { name: "Automatic" })).toBeTruthy();
    const field = screen.getByLabelText("Hex color");
    const apply = screen.getByRole<HTMLButtonElement>("button", { name: "Apply" });
    fireEvent.change(field, { target: { value: "00b0f" } });
    expect(apply.disabled).toBe(true);
    expect(field.getAttribute("aria-invalid")).toBe("true");
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onSelect).not.toHaveBeenCalled();
    fireEvent.change(field, { target: { value: "#00b0f0" } });
    expect(apply.disabled).toBe(false);
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onSelect).toHaveBeenCalledWith({ kind: "rgb", value: "00B0F0" });
  });
});

describe("the font controls", () => {
  const format = (family: string | undefined, size: number | undefined): RunFormat => ({
    font: { ...(family ? { font: { kind: "named", value: family } } : {}), ...(size === undefined ? {} : { size }) },
  });

  it.each([
    ["10.5", 1050],
    ["abc", null],
    ["", null],
    ["0", null],
    ["410", null],
    ["18", null],
  ])("the size field given %j reports %j on leaving it", (text, reported) => {
    const onChange = vi.fn();
    render(<FontFamilySelect value={format("Arial", 1800)} onChange={onChange} />);
    const field = screen.getByLabelText<HTMLInputElement>("Font size");
    expect(field.value).toBe("18");
    fireEvent.change(field, { target: { value: text } });
    fireEvent.blur(field);
    if (reported === null) {
      expect(onChange).not.toHaveBeenCalled();
      expect(field.value).toBe("18");
    } else {
      expect(onChange).toHaveBeenCalledWith({ font: { size: reported } });
    }
  });

  it("commits the size on Enter, puts it back on Escape and follows the value", () => {
    const onChange = vi.fn();
    const { rerender } = render(<FontFamilySelect value={format("Arial", 1800)} onChange={onChange} />);
    const field = screen.getByLabelText<HTMLInputElement>("Font size");
    fireEvent.change(field, { target: { value: "24" } });
    fireEvent.keyDown(field, { key: "Escape" });
    expect(field.value).toBe("18");
    fireEvent.change(field, { target: { value: "24" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onChange).toHaveBeenCalledWith({ font: { size: 2400 } });
    rerender(<FontFamilySelect value={format("Arial", undefined)} onChange={onChange} />);
    expect(field.value).toBe("");
  });

  it.each([
    ["a size chosen from the list", "insertReplacementText", [{ font: { size: 2400 } }]],
    ["a typed size", "insertText", []],
  ])("%s applies before the field is left", (_what, inputType, reported) => {
    const onChange = vi.fn();
    render(<FontFamilySelect value={format("Arial", 1800)} onChange={onChange} />);
    const field = screen.getByLabelText<HTMLInputElement>("Font size");
    fireEvent.input(field, { target: { value: "24" }, inputType });
    expect(onChange.mock.calls.map(([change]) => change)).toEqual(reported);
    expect(field.value).toBe("24");
  });

  it("lists a family of its own first and keeps it; without a family it shows an empty choice", () => {
    const onChange = vi.fn();
    const { rerender } = render(<FontFamilySelect value={format("Segoe Print", 1200)} onChange={onChange} />);
    const select = screen.getByLabelText<HTMLSelectElement>("Font family");
    expect(select.value).toBe("Segoe Print");
    expect([...select.options].map((option) => option.value).slice(0, 3)).toEqual(["Segoe Print", "Arial", "Calibri"]);
    fireEvent.change(select, { target: { value: "Georgia" } });
    expect(onChange).toHaveBeenCalledWith({ font: { font: { kind: "named", value: "Georgia" } } });
    rerender(<FontFamilySelect value={undefined} onChange={onChange} />);
    expect(select.value).toBe("");
    expect(select.options[0]?.hidden).toBe(true);
    expect(select.options[0]?.disabled).toBe(true);
  });

  it("toggles bold, italic, underline and strike from what the run has", () => {
    const onChange = vi.fn();
    render(<FormatToggles value={{ font: { bold: true, underline: "double" } }} onChange={onChange} />);
    const pressed = (name: string) => screen.getByRole("button", { name }).getAttribute("aria-pressed");
    expect(["Bold", "Italic", "Underline", "Strikethrough"].map(pressed)).toEqual(["true", "false", "true", "false"]);
    for (const name of ["Bold", "Italic", "Underline", "Strikethrough"]) fireEvent.click(screen.getByRole("button", { name }));
    expect(onChange.mock.calls.map(([change]) => change)).toEqual([
      { font: { bold: false } },
      { font: { italic: true } },
      { font: { underline: "none" } },
      { font: { strike: true } },
    ]);
  });

  it("reports the list kinds and indent steps", () => {
    const onToggle = vi.fn();
    const onIndent = vi.fn();
    render(<ListButtons bullet ordered={false} onToggle={onToggle} onIndent={onIndent} />);
    expect(screen.getByRole("group", { name: "Lists" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Bulleted list" }).getAttribute("aria-pressed")).toBe("true");
    for (const name of ["Bulleted list", "Numbered list", "Decrease indent", "Increase indent"])
      fireEvent.click(screen.getByRole("button", { name }));
    expect(onToggle.mock.calls).toEqual([["bullet"], ["decimal"]]);
    expect(onIndent.mock.calls).toEqual([[-1], [1]]);
  });
});
