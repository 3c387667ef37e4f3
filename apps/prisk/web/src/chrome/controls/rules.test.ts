import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { registerCatalogs, setLocale } from "../../services/i18n/locale";
import { buttonTitle } from "./buttonTitle";
import { colorCells, hexOfField } from "./colorPicker";
import { familyChoices, sizeOfText } from "./fontControls";
import { withLabel } from "./withLabel";

beforeAll(async () => {
  registerCatalogs({ en: { "menu.save": "Save {what}" }, de: { "menu.save": "{what} speichern" } });
  await setLocale("en", { persist: false });
});

afterEach(() => setLocale("en", { persist: false }));

describe("buttonTitle", () => {
  it.each([
    ["Save", undefined, undefined, "Save"],
    ["Save", "Mod+S", undefined, "Save (Ctrl+S)"],
    ["Save", "Mod+S", "Save the presentation", "Save the presentation (Ctrl+S)"],
    ["Bold", undefined, "Make the text bold", "Make the text bold"],
    ["Bold", "", "", "Bold"],
  ])("%s with shortcut %j and tooltip %j reads %j", (label, shortcut, tooltip, expected) => {
    expect(buttonTitle(label, shortcut, tooltip)).toBe(expected);
  });

  it("formats the shortcut in the interface language", async () => {
    await setLocale("de", { persist: false });
    expect(buttonTitle("Speichern", "Mod+Shift+S")).toBe("Speichern (Strg+Umschalt+S)");
  });
});

describe("withLabel", () => {
  it("keeps the object and reads its label in the language of the moment", async () => {
    const item = withLabel({ id: "save", shortcut: "Mod+S" }, "menu.save", { what: "deck" });
    expect(item).toMatchObject({ id: "save", shortcut: "Mod+S", label: "Save deck" });
    await setLocale("de", { persist: false });
    expect(item.label).toBe("deck speichern");
  });
});

describe("the hex field", () => {
  it.each([
    ["#00b0f0", "00B0F0"],
    ["00B0F0", "00B0F0"],
    ["abcdef", "ABCDEF"],
    ["#00b0f", null],
    ["00b0f", null],
    ["##00b0f0", null],
    ["00b0f0#", null],
    ["00g0f0", null],
    [" 00b0f0", null],
    ["", null],
  ])("%j reads %j", (text, expected) => {
    expect(hexOfField(text)).toBe(expected);
  });
});

describe("the colour cells", () => {
  it("run row by row through the theme tints, then the standard row, tinted from the theme or the default scheme", () => {
    const cells = colorCells({ accent1: "4472C4" });
    expect(cells).toHaveLength(70);
    expect(cells[4]).toMatchObject({ color: { kind: "theme", value: { slot: "accent1", tint: 0 } }, css: "#4472C4" });
    expect(cells[14]?.name).toEqual({ key: "color.themeCell", params: { slot: "accent1", tint: "0.8" } });
    expect(cells[59]?.color).toEqual({ kind: "theme", value: { slot: "accent6", tint: -0.5 } });
    expect(cells[0]?.css).toBe("#FFFFFF");
    expect(cells[69]).toMatchObject({ color: { kind: "rgb", value: "7030A0" }, css: "#7030A0", name: { params: { hex: "7030A0" } } });
  });
});

describe("the size field", () => {
  it.each([
    ["10.5", 1050],
    ["12", 1200],
    [" 18 ", 1800],
    ["1", 100],
    ["409", 40900],
    ["10.555", 1056],
    ["abc", null],
    ["", null],
    ["  ", null],
    ["0", null],
    ["0.5", null],
    ["410", null],
    ["Infinity", null],
    ["12pt", null],
  ])("%j asks for %j", (text, expected) => {
    expect(sizeOfText(text)).toBe(expected);
  });
});

describe("the family list", () => {
  it.each([
    [undefined, "Arial"],
    ["Calibri", "Arial"],
    ["Segoe Print", "Segoe Print"],
  ])("with %j starts with %j", (current, first) => {
    const choices = familyChoices(current);
    expect(choices[0]).toBe(first);
    expect(choices.filter((name) => name === current).length).toBe(current === undefined ? 0 : 1);
  });
});
