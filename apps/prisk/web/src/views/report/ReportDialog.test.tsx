import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { MoreSheet } from "../../chrome/compact/MoreSheet";
import { HelpMenu } from "../../chrome/shortcuts/HelpMenu";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { PageReportContext, pageReport } from "../../report/pageReport";
import { PrivacySection, type PrivacySession } from "../PrivacySection";
import { ReportController } from "../../report/ReportController";
import { ReportDialog } from "./ReportDialog";

beforeAll(loadEnglish);
afterEach(() => {
  resetPage();
  localStorage.clear();
  vi.useRealTimers();
});

const issues = "https://github.com/velkora/prisk/issues";
const environment = () => ({ userAgent: "Agent", platform: "Linux", width: 640, height: 480, online: true });

function setUp(fetch: typeof globalThis.fetch = () => Promise.resolve(new Response("", { status: 500 }))) {
  const controller = new ReportController({ relayUrl: "https://reports.invalid/api/report", fetch, locale: () => "en", environment });
  controller.attach({ ping: () => Promise.resolve("Velkora Prisk 3.14159.0") });
  render(<ReportDialog controller={controller} issuesUrl={issues} />);
  act(() => controller.open());
  return controller;
}

const byId = (id: string) => screen.getByTestId(id);
const type = (id: string, value: string) => fireEvent.change(byId(id), { target: { value } });

describe("the report form", () => {
  it("counts what is typed and words its placeholders by kind", () => {
    setUp();
    expect(screen.getByRole("dialog", { name: "Report a problem" })).toBeTruthy();
    expect(byId("report-title").getAttribute("placeholder")).toBe("A short summary");
    type("report-title", "😀 crash");
    expect(byId("report-title-count").textContent).toBe("7/120");
    type("report-description", "  broken  ");
    expect(byId("report-description-count").textContent).toBe("6/4000");
    expect(byId("report-description").getAttribute("placeholder")).toMatch(/^What happened, and what did you expect instead\?/);
    expect(byId("report-steps").getAttribute("placeholder")).toBe("1. Open a new document\n2. …\n3. …");
    fireEvent.click(screen.getByRole("radio", { name: "Feature request" }));
    expect(byId("report-description").getAttribute("placeholder")).toBe(
      "What would you like to do, and how should it work? (at least 20 characters)",
    );
    expect(screen.queryByTestId("report-steps")).toBeNull();
    fireEvent.click(screen.getByRole("radio", { name: "Question" }));
    expect(byId("report-description").getAttribute("placeholder")).toBe("What would you like to know? (at least 20 characters)");
    expect(byId("report-public").textContent).toContain("posted publicly at github.com/velkora/prisk/issues.");
  });

  it("shows the messages under the fields and sends nothing", () => {
    const fetch = vi.fn(() => Promise.resolve(new Response("")));
    setUp(fetch);
    type("report-description", `${"x".repeat(19)}     `);
    fireEvent.click(byId("report-understood"));
    fireEvent.click(byId("report-submit"));
    expect(byId("report-title-error").textContent).toBe("Enter a title (up to 120 characters).");
    expect(byId("report-description-error").textContent).toBe("Describe it in at least 20 characters (up to 4000).");
    expect(fetch).not.toHaveBeenCalled();
  });

  it("keeps Submit disabled until I understand, while sending and while a wait applies", async () => {
    let release: (r: Response) => void = () => undefined;
    const fetch = vi.fn(() => new Promise<Response>((resolve) => (release = resolve)));
    const controller = setUp(fetch);
    type("report-title", "Crash");
    type("report-description", "The program closes when I save.");
    const submit = byId("report-submit") as HTMLButtonElement;
    expect(submit.disabled).toBe(true);
    fireEvent.click(byId("report-understood"));
    expect(submit.disabled).toBe(false);
    fireEvent.click(submit);
    await vi.waitFor(() => expect(fetch).toHaveBeenCalled());
    expect(byId("report-sending").textContent).toBe("Sending…");
    expect((byId("report-submit") as HTMLButtonElement).disabled).toBe(true);
    // Every control of the form sits in the fieldset that sending disables.
    expect(byId("report-title").closest("fieldset")?.disabled).toBe(true);
    await act(async () => {
      release(new Response(JSON.stringify({ error: "spam" }), { status: 429, headers: { "retry-after": "120" } }));
      await vi.waitFor(() => expect(controller.getState().phase).toBe("edit"));
    });
    expect(byId("report-error").textContent).toBe("Too many reports – you can send another report in 2 min.");
    expect(byId("report-wait").textContent).toBe("You can send another report in 2 min.");
    expect((byId("report-submit") as HTMLButtonElement).disabled).toBe(true);
  });

  it("previews exactly what is sent but the texts and screenshots, with diagnostics on and off", async () => {
    const bodies: string[] = [];
    const controller = setUp((_, init) => {
      bodies.push(String(init?.body));
      return Promise.resolve(new Response("", { status: 500 }));
    });
    await act(() => controller.resolveContext().then(() => undefined));
    type("report-title", "Crash");
    type("report-description", "The program closes when I save.");
    type("report-steps", "1. Save");
    fireEvent.click(byId("report-understood"));
    for (const diagnostics of [true, false]) {
      if (!diagnostics) fireEvent.click(byId("report-diagnostics"));
      const shown = JSON.parse(byId("report-diagnostics-preview").textContent ?? "") as Record<string, unknown>;
      fireEvent.click(byId("report-submit"));
      await act(() => vi.waitFor(() => expect(controller.getState().phase).toBe("edit")));
      const sent = JSON.parse(bodies.at(-1) ?? "") as Record<string, unknown>;
      const texts = ["title", "description", "steps", "screenshots"];
      expect(sent).toMatchObject({ title: "Crash", steps: "1. Save", screenshots: [] });
      expect(shown).toEqual(Object.fromEntries(Object.entries(sent).filter(([key]) => !texts.includes(key))));
      expect(Object.keys(shown)).toEqual(
        expect.arrayContaining(["app", "appVersion", "platform", "os", "locale", "instanceId", ...(diagnostics ? ["diagnostics"] : [])]),
      );
      expect("diagnostics" in shown).toBe(diagnostics);
    }
  });

  it("counts the wait down in whole minutes after a report went through", async () => {
    vi.useFakeTimers({ now: 1_000_000, toFake: ["Date", "setInterval", "clearInterval"] });
    const controller = setUp(() =>
      Promise.resolve(new Response(JSON.stringify({ number: 12, url: "https://github.com/x/y/issues/12" }), { status: 201 })),
    );
    controller.update({ title: "Crash", description: "The program closes when I save.", understood: true });
    await act(() => controller.submit().then(() => undefined));
    const success = byId("report-success");
    expect(success.textContent).toContain("Thank you! Your report is issue #12.");
    const link = within(success).getByTestId("report-issue-link");
    expect([link.getAttribute("href"), link.getAttribute("target"), link.getAttribute("rel")]).toEqual([
      "https://github.com/x/y/issues/12",
      "_blank",
      "noopener noreferrer",
    ]);
    expect(byId("report-wait").textContent).toBe("You can send another report in 60 min.");
    act(() => vi.advanceTimersByTime(30_000));
    expect(byId("report-wait").textContent).toBe("You can send another report in 60 min.");
    act(() => vi.advanceTimersByTime(30_000));
    expect(byId("report-wait").textContent).toBe("You can send another report in 59 min.");
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    act(() => controller.open());
    expect((byId("report-title") as HTMLInputElement).value).toBe("");
    expect((byId("report-submit") as HTMLButtonElement).disabled).toBe(true);
  });
});

describe("where reports are offered", () => {
  it("has no entry points in a build without a relay", () => {
    expect(pageReport()).toBeNull();
    render(<HelpMenu />);
    fireEvent.click(byId("help-menu"));
    expect(screen.queryByRole("menuitem", { name: "Report a problem…" })).toBeNull();
    render(<MoreSheet onClose={() => undefined} />);
    expect(screen.queryByTestId("compact-more-report")).toBeNull();
  });

  it("opens the dialog from the help menu with the document's counts", () => {
    const controller = new ReportController({ relayUrl: "https://reports.invalid/api/report", locale: () => "en", environment });
    render(
      <PageReportContext value={{ controller, issuesUrl: issues }}>
        <HelpMenu docStats={() => ({ slides: 4 })} />
        <ReportDialog controller={controller} issuesUrl={issues} />
      </PageReportContext>,
    );
    fireEvent.click(byId("help-menu"));
    fireEvent.click(screen.getByRole("menuitem", { name: "Report a problem…" }));
    expect(screen.queryByRole("menu")).toBeNull();
    expect(byId("report-dialog")).toBeTruthy();
    expect(controller.getState().diagnostics?.docStats).toEqual({ slides: 4 });
  });
});

describe("the privacy section", () => {
  function session(): PrivacySession & { keep: boolean } {
    const listeners = new Set<() => void>();
    const s = {
      keep: true,
      getState: () => ({ keepAutosave: s.keep }),
      subscribe: (l: () => void) => {
        listeners.add(l);
        return () => listeners.delete(l);
      },
      setKeepAutosave: vi.fn((on: boolean) => {
        s.keep = on;
        for (const l of listeners) l();
      }),
      clearLocalData: vi.fn(),
    };
    return s;
  }

  it("calls the session, and says what reports send only when the build sends them", () => {
    const s = session();
    const { rerender } = render(<PrivacySection session={s} reports={false} />);
    expect(byId("privacy-text").textContent).toMatch(/^Your documents stay on this device\./);
    expect(screen.queryByTestId("privacy-report")).toBeNull();
    fireEvent.click(byId("privacy-remove"));
    expect(s.clearLocalData).toHaveBeenCalledTimes(1);
    expect(byId("privacy-removed").textContent).toBe("Local copies were removed.");
    fireEvent.click(byId("privacy-keep"));
    expect(s.setKeepAutosave).toHaveBeenCalledWith(false);
    expect((byId("privacy-keep") as HTMLInputElement).checked).toBe(false);
    expect(screen.queryByTestId("privacy-removed")).toBeNull();
    rerender(<PrivacySection session={s} reports />);
    expect(byId("privacy-report").textContent).toMatch(/^Report a problem \(Help › Report a problem…\) sends only/);
    expect(screen.queryByTestId("privacy-connections")).toBeNull();
  });
});
