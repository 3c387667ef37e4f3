import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { currentLocale, isLocaleAvailable, requestedLocale, setLocale } from "../../services/i18n/locale";
import { languages } from "../../services/i18n/languages";
import { LanguageList } from "./LanguageList";
import { LanguageSelect } from "./LanguageSelect";
import { loadEnglish } from "../testing";

beforeAll(loadEnglish);

afterEach(async () => {
  cleanup();
  await setLocale("en", { persist: false });
  localStorage.clear();
});

describe("LanguageList", () => {
  it("keeps one tab stop on the active language and clamps the arrow keys", () => {
    render(<LanguageList />);
    const options = screen.getAllByRole("option");
    const english = screen.getByRole("option", { name: /English/ });
    expect(options[0]).toBe(english);
    expect(english.getAttribute("aria-selected")).toBe("true");
    expect(options.filter((option) => option.tabIndex === 0)).toEqual([english]);
    english.focus();
    fireEvent.keyDown(english, { key: "ArrowUp" });
    expect(document.activeElement).toBe(english);
    fireEvent.keyDown(english, { key: "ArrowDown" });
    expect(document.activeElement).toBe(options[1]);
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "End" });
    const last = options.at(-1);
    expect(document.activeElement).toBe(last);
    fireEvent.keyDown(last as HTMLElement, { key: "ArrowDown" });
    expect(document.activeElement).toBe(last);
    fireEvent.keyDown(last as HTMLElement, { key: "Home" });
    expect(document.activeElement).toBe(english);
  });

  it("searches, picks the first match with Enter and stores the choice", async () => {
    const onPick = vi.fn();
    render(<LanguageList onPick={onPick} />);
    const search = screen.getByLabelText("Search languages");
    fireEvent.change(search, { target: { value: "deu" } });
    // German is translated: the option names it in German, then in English.
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["DeutschGerman"]);
    fireEvent.keyDown(search, { key: "ArrowDown" });
    expect(document.activeElement?.getAttribute("data-language")).toBe("de");
    await act(async () => void fireEvent.keyDown(search, { key: "Enter" }));
    expect(onPick).toHaveBeenCalledWith("de");
    expect(requestedLocale()).toBe("de");
    expect(currentLocale()).toBe("de");
    expect(localStorage.getItem("velkora.locale")).toBe("de");
    fireEvent.change(search, { target: { value: "klingon" } });
    expect(screen.getByText("Keine Sprache passt.")).toBeTruthy();
    expect(screen.queryByRole("listbox")).toBeNull();
  });
});

describe("LanguageSelect", () => {
  it("lists the active language first and one group per initial letter, and stores a choice", async () => {
    render(<LanguageSelect />);
    const select = screen.getByTestId<HTMLSelectElement>("language-select");
    expect(select.value).toBe("en");
    const groups = [...select.querySelectorAll("optgroup")].map((group) => group.label);
    expect(groups[0]).toBe("Current language");
    expect(groups.slice(1, 4)).toEqual(["C", "D", "E"]);
    for (const language of languages) {
      const text = select.querySelector(`option[value="${language.id}"]`)?.textContent;
      expect(text, language.id).toBe(isLocaleAvailable(language.id) ? language.label : `${language.label} (not translated yet)`);
    }
    expect(screen.getByText("Language / Sprache")).toBeTruthy();
    await act(async () => void fireEvent.change(select, { target: { value: "fr" } }));
    expect(localStorage.getItem("velkora.locale")).toBe("fr");
  });
});
