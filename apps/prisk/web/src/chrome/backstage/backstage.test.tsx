import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { setLocale } from "../../services/i18n/locale";
import { registerCommonCatalogs } from "../../services/i18n/pageCatalogs";
import { Backstage, type BackstageArgs, type BackstagePage } from "./Backstage";
import { RecentList } from "./RecentList";
import { saveAsName } from "./saveAsName";
import type { BackstageSession, RecentEntry } from "./session";

beforeAll(async () => {
  registerCommonCatalogs();
  await setLocale("en", { persist: false });
});

afterEach(cleanup);

const noReason = "File access is not available with this core";

function fakeSession(recent: RecentEntry[] = [], extra: Partial<BackstageSession> = {}) {
  const listeners = new Set<() => void>();
  const session = {
    recent,
    subscribe: (listener: () => void) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    refresh: vi.fn(),
    openRecent: vi.fn(),
    connectionName: (id: string) => (id === "dav" ? "Team drive" : undefined),
    ...extra,
  };
  const publish = (next: RecentEntry[]) => {
    session.recent = next;
    act(() => listeners.forEach((listener) => listener()));
  };
  return { session, publish };
}

function Shell({ args, start = "home", onClose }: { args: BackstageArgs; start?: BackstagePage; onClose?: () => void }) {
  const [open, setOpen] = useState(true);
  const [page, setPage] = useState<BackstagePage>(start);
  return (
    <>
      <button onClick={() => setOpen(true)}>reopen</button>
      <Backstage
        {...args}
        open={open}
        page={page}
        onPage={setPage}
        onClose={() => {
          onClose?.();
          setOpen(false);
        }}
        appName="Velkora Prisk"
        documentTitle="Talk.pptx"
      />
    </>
  );
}

const item = (id: string) => screen.queryByTestId(`backstage-${id}`) as HTMLButtonElement | null;
const ids = () => [...document.querySelectorAll("[data-testid^=backstage-]")].map((node) => node.getAttribute("data-testid"));

describe("saveAsName", () => {
  it.each([
    ["Talk •", "Talk"],
    ["  Talk.pptx •  ", "Talk.pptx"],
    ["a/b/c.pptx", "c.pptx"],
    ["", "Untitled.pptx"],
    ["Untitled", "Untitled.pptx"],
    ["Untitled •", "Untitled.pptx"],
  ])("%j gives %j", (title, name) => {
    expect(saveAsName(title, [".pptx", ".potx"])).toBe(name);
  });
});

describe("the backstage's column", () => {
  it("without connections, print page or assistant: no Home, and Open… runs its command after closing", () => {
    const order: string[] = [];
    const { session } = fakeSession();
    render(
      <Shell args={{ session, onNew: vi.fn(), onOpen: () => order.push("open"), onSave: vi.fn() }} onClose={() => order.push("close")} />,
    );
    expect(ids()).toEqual(["backstage-back", "backstage-new", "backstage-open", "backstage-save", "backstage-version"]);
    expect(item("open")?.title).toBe("Open… (Ctrl+O)");
    fireEvent.click(item("open") as HTMLElement);
    expect(order).toEqual(["close", "open"]);
    expect(screen.queryByTestId("backstage")).toBeNull();
  });

  it("with the file-disabled reason, Open…, Save and Save As… are disabled with the reason while New, Print and Export PDF… stay", () => {
    const { session } = fakeSession([{ name: "a.pptx", path: "/d/a.pptx", openedAt: null }]);
    const all = { session, onNew: vi.fn(), onOpen: vi.fn(), onSave: vi.fn(), onSaveAs: vi.fn(), onExportPdf: vi.fn(), print: <p>panel</p> };
    render(<Shell args={{ ...all, fileDisabledReason: noReason }} />);
    const state = (id: string) => [item(id)?.disabled, item(id)?.title];
    expect(state("open")).toEqual([true, noReason]);
    expect(state("save")).toEqual([true, noReason]);
    expect(state("saveAs")).toEqual([true, noReason]);
    expect(state("new")).toEqual([false, "New (Ctrl+N)"]);
    expect(state("print")).toEqual([false, "Print (Ctrl+P)"]);
    expect(state("exportPdf")).toEqual([false, "Export PDF…"]);
    expect(screen.getByTestId("file-disabled").textContent).toBe(noReason);
    expect((screen.getByTestId("recent-entry") as HTMLButtonElement).disabled).toBe(true);
  });

  it("without slides, Print and Export PDF… are disabled and the print page is not shown", () => {
    const { session } = fakeSession();
    render(<Shell args={{ session, onExportPdf: vi.fn(), print: <p>panel</p>, exportDisabled: true }} start="print" />);
    expect([item("print")?.disabled, item("exportPdf")?.disabled]).toEqual([true, true]);
    expect(item("home")?.getAttribute("aria-current")).toBe("page");
    expect(screen.queryByText("panel")).toBeNull();
  });

  it("shows the version line, and the assistant's Options… and Report a problem… at the foot", () => {
    const openSettings = vi.fn();
    const { session } = fakeSession([], { ai: { openSettings } });
    render(<Shell args={{ session, onCloseDocument: vi.fn(), onReport: vi.fn() }} />);
    expect(screen.getByTestId("backstage-version").textContent).toBe("Velkora Prisk 3.14159");
    expect(screen.getByTestId("backstage-version").title).toBe("3.14159.0");
    expect(item("report")?.title).toMatch(/^Report a bug/);
    fireEvent.click(item("options") as HTMLElement);
    expect(openSettings).toHaveBeenCalledOnce();
  });

  it("with connections, Open… and Save As… are pages given the save-as name, and this device runs the command", () => {
    const onSaveAs = vi.fn();
    const { session } = fakeSession([], { connectors: { fileExtensions: [".pptx"] }, canSaveRemote: true });
    const remoteFiles = vi.fn(({ mode, defaultName, onThisDevice }) => (
      <button data-autofocus="" onClick={onThisDevice}>{`${mode}:${defaultName}`}</button>
    ));
    render(<Shell args={{ session, onOpen: vi.fn(), onSaveAs, remoteFiles }} />);
    fireEvent.click(item("saveAs") as HTMLElement);
    expect(item("saveAs")?.getAttribute("aria-current")).toBe("page");
    const choice = screen.getByText("save:Talk.pptx");
    expect(document.activeElement).toBe(choice);
    fireEvent.click(choice);
    expect(onSaveAs).toHaveBeenCalledOnce();
    expect(screen.queryByTestId("backstage")).toBeNull();
  });
});

describe("the backstage's focus and keys", () => {
  it("Escape on the print page closes the whole backstage; the focus enters the print panel", () => {
    const { session } = fakeSession();
    const print = (
      <div data-testid="print-panel">
        <button disabled>x</button>
        <select aria-label="Printer" />
      </div>
    );
    render(<Shell args={{ session, print }} start="print" />);
    expect(document.activeElement).toBe(screen.getByLabelText("Printer"));
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Escape" });
    expect(screen.queryByTestId("backstage")).toBeNull();
  });

  it.each([
    ["a plain button", false, true],
    ["a ribbon tab, which the ribbon restores", true, false],
  ])("closing, it gives the focus back to %s: %s", (_, tab, back) => {
    const { session } = fakeSession();
    function Opener() {
      const [open, setOpen] = useState(false);
      return (
        <>
          <button data-ribbon-tab={tab ? "" : undefined} onClick={() => setOpen(true)}>
            opener
          </button>
          <Backstage session={session} open={open} page="home" onPage={vi.fn()} onClose={() => setOpen(false)} appName="Velkora Prisk" />
        </>
      );
    }
    render(<Opener />);
    const opener = screen.getByText("opener");
    opener.focus();
    fireEvent.click(opener);
    expect(document.activeElement).toBe(item("back"));
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Tab", shiftKey: true });
    expect(document.activeElement?.getAttribute("data-testid")).toBe("language-select");
    fireEvent.keyDown(document.activeElement as HTMLElement, { key: "Tab" });
    expect(document.activeElement).toBe(item("back"));
    fireEvent.click(item("back") as HTMLElement);
    expect(document.activeElement === opener).toBe(back);
  });
});

describe("RecentList", () => {
  const today = new Date(2026, 2, 14, 18, 0).getTime();
  const entries: RecentEntry[] = [
    { name: "Talk.pptx", path: "/home/u/Talk.pptx", openedAt: new Date(2026, 2, 14, 9, 5).getTime() },
    {
      name: "Plan.pptx",
      path: null,
      openedAt: new Date(2026, 2, 3, 14, 5).getTime(),
      remote: { connectionId: "dav", path: "/team/Plan.pptx" },
    },
    { name: "Old.pptx", path: null, remote: { connectionId: "gone", path: "/x/Old.pptx" } },
  ];

  it("describes local and remote entries, today by time only, other days with day and month; a lost connection is ? and opens nothing", () => {
    const { session } = fakeSession(entries);
    const pick = vi.fn((action: () => void) => action());
    render(<RecentList session={session} pick={pick} now={today} />);
    const rows = screen.getAllByTestId("recent-entry") as HTMLButtonElement[];
    expect(rows.map((row) => [row.textContent, row.title, row.dataset["remote"] ?? null, row.disabled])).toEqual([
      ["Talk.pptx/home/u/Talk.pptx09:05 AM", "/home/u/Talk.pptx", null, false],
      ["Plan.pptxTeam drive › /team/Plan.pptx3 Mar 02:05 PM", "Team drive › /team/Plan.pptx", "true", false],
      ["Old.pptx? › /x/Old.pptx", "? › /x/Old.pptx", "true", true],
    ]);
    fireEvent.click(rows[1] as HTMLElement);
    expect(session.openRecent).toHaveBeenCalledWith(entries[1]);
  });

  it("asks for a refresh each time it is shown and follows the session's list", () => {
    const { session, publish } = fakeSession();
    render(<Shell args={{ session }} />);
    expect(screen.getByTestId("recent-empty").textContent).toBe("No recent files");
    publish(entries.slice(0, 1));
    expect(screen.getAllByTestId("recent-entry")).toHaveLength(1);
    fireEvent.keyDown(screen.getByTestId("backstage"), { key: "Escape" });
    fireEvent.click(screen.getByText("reopen"));
    expect(session.refresh).toHaveBeenCalledTimes(2);
  });
});

describe("the backstage's pages", () => {
  it("back on the start page, the focus stays on the item that chose it", () => {
    const { session } = fakeSession();
    const print = (
      <div data-testid="print-panel">
        <button>Print now</button>
      </div>
    );
    render(<Shell args={{ session, print }} start="print" />);
    expect(document.activeElement?.textContent).toBe("Print now");
    const home = item("home") as HTMLButtonElement;
    home.focus();
    fireEvent.click(home);
    expect(home.getAttribute("aria-current")).toBe("page");
    expect(document.activeElement).toBe(home);
  });
});
