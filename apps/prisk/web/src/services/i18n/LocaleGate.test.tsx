import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { LocaleGate, useTranslate } from "./LocaleGate";
import { registerCatalogs, setLocale } from "./locale";

function Greeting() {
  const t = useTranslate();
  return <p>{t("app.hello")}</p>;
}

describe("LocaleGate", () => {
  afterEach(cleanup);

  it("shows nothing before the first language is active, then redraws on every change", async () => {
    registerCatalogs({ en: { "app.hello": "Hello" }, de: { "app.hello": "Hallo" } });
    render(
      <LocaleGate>
        <Greeting />
      </LocaleGate>,
    );
    expect(screen.queryByText("Hello")).toBeNull();
    await act(() => setLocale("en", { persist: false }));
    expect(screen.getByText("Hello")).toBeTruthy();
    await act(() => setLocale("de"));
    expect(screen.getByText("Hallo")).toBeTruthy();
    expect(localStorage.getItem("velkora.locale")).toBe("de");
  });

  it("activates an explicit language without storing it", async () => {
    await act(() => setLocale("en"));
    localStorage.removeItem("velkora.locale");
    await act(async () => {
      render(
        <LocaleGate language="de">
          <Greeting />
        </LocaleGate>,
      );
    });
    expect(screen.getAllByText("Hallo")).toHaveLength(1);
    expect(localStorage.getItem("velkora.locale")).toBeNull();
  });
});
