import { act, render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { PresenterShell } from "../../host/bridge";
import { ShapePathsContext } from "../../render/slide/shapePaths";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { EditorProvider } from "../../store/useEditor";
import { started } from "../../../test/fake-shell/storeFixture";
import { SlideShow } from "../controller/SlideShow";
import type { ShowTimers } from "../controller/timers";
import { AudiencePage } from "./AudiencePage";
import { PresenterShellContext } from "./shellContext";

// The drawn slides need a canvas, which this page has not: the link is tested here, the drawing
// in Chromium.
vi.mock("../player/SlidePlayer", () => ({ SlidePlayer: () => null }));
vi.mock("../anim/AnimatedSlide", () => ({ AnimatedSlide: () => null }));
vi.mock("../../render/slide/SlideThumbnail", () => ({ SlideThumbnail: () => null }));

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => resetPage());

/** A shell that records what the page sends; `create` answers the window's creation. */
function fakeShell(label: string, create: () => Promise<unknown> = () => Promise.resolve(null)) {
  const sent: { target: string; event: string; payload: unknown }[] = [];
  const invoked: string[] = [];
  const listeners = new Map<string, ((payload: unknown, sender?: string) => void)[]>();
  const deliver = (event: string, sender?: string) => act(() => listeners.get(event)?.forEach((h) => h(null, sender)));
  const shell: PresenterShell = {
    label,
    invoke: <T,>(cmd: string) => {
      invoked.push(cmd);
      if (cmd === "plugin:webview|create_webview_window") return create() as Promise<T>;
      return Promise.reject<T>(new Error(`no ${cmd} here`));
    },
    listen: (event, handler) => {
      listeners.set(event, [...(listeners.get(event) ?? []), handler]);
      return () =>
        listeners.set(
          event,
          (listeners.get(event) ?? []).filter((h) => h !== handler),
        );
    },
    emitTo: (target, event, payload) => {
      sent.push({ target, event, payload });
      return Promise.resolve();
    },
    closeWindow: () => Promise.resolve(),
  };
  return { shell, sent, invoked, deliver };
}

const stillTimers: ShowTimers = { now: () => 0, after: () => () => undefined };
const settle = () => act(() => new Promise<void>((done) => setTimeout(done, 20)));

async function presenterShow(shell: PresenterShell) {
  const store = await started({
    slides: [
      { id: 1, layout: "blank", shapes: [], notes: "Say hello" },
      { id: 2, layout: "blank", shapes: [] },
    ],
  });
  const onEnd = vi.fn();
  const view = render(
    <StrictMode>
      <EditorProvider store={store}>
        <ShapePathsContext value={store.shapePaths}>
          <PresenterShellContext value={shell}>
            <SlideShow
              request={{ mode: "presenter", rehearse: false, record: false, notesShown: true, link: true }}
              onEnd={onEnd}
              timers={stillTimers}
            />
          </PresenterShellContext>
        </ShapePathsContext>
      </EditorProvider>
    </StrictMode>,
  );
  return { view, onEnd };
}

const kinds = (sent: { payload: unknown }[]) => sent.map((s) => (s.payload as { msg?: { kind?: string } } | null)?.msg?.kind ?? "close");

describe("the presenter's link", () => {
  it("opens one audience window across a remount, and closes it with the show", async () => {
    const { shell, sent, invoked } = fakeShell("main");
    const { view } = await presenterShow(shell);
    expect(screen.getByTestId("console-status").textContent).toBe("Opening the slide show window…");
    await settle();
    expect(invoked.filter((c) => c === "plugin:webview|create_webview_window")).toHaveLength(1);
    expect(screen.queryByTestId("console-status")).toBeNull();
    expect(screen.getByTestId("console-counter").textContent).toBe("Slide 1 of 2");
    expect(sent.every((s) => s.target === "audience")).toBe(true);
    expect(kinds(sent)).toEqual(expect.arrayContaining(["state", "tools", "deck"]));
    sent.length = 0;
    view.unmount();
    await settle();
    expect(kinds(sent)).toEqual(["end", "close"]);
  });

  it("ends the show when the shell says the audience window has gone, not when a page says so", async () => {
    const { shell, deliver } = fakeShell("main");
    const { onEnd } = await presenterShow(shell);
    await settle();
    deliver("velkora://audience-closed", "audience");
    expect(onEnd).not.toHaveBeenCalled();
    deliver("velkora://audience-closed");
    expect(onEnd).toHaveBeenCalledTimes(1);
  });

  it("falls back to the single show with the notes shown when the window cannot be opened", async () => {
    const { shell } = fakeShell("main", () => Promise.reject(new Error("no windows")));
    await presenterShow(shell);
    await settle();
    expect(screen.queryByTestId("presenter-console")).toBeNull();
    expect(screen.getByTestId("presenter")).toBeTruthy();
    expect((screen.getByRole("textbox", { name: "Speaker notes" }) as HTMLTextAreaElement).value).toBe("Say hello");
  });
});

describe("AudiencePage", () => {
  it.each([
    ["an id that is not letters and digits", "audience", "ab-1"],
    ["a window that is no audience window", "doc-2", "ab1"],
  ])("shows and sends nothing for %s", async (_name, label, id) => {
    const { shell, sent } = fakeShell(label);
    const { container } = render(<AudiencePage id={id} shell={shell} />);
    await settle();
    expect(container.innerHTML).toBe("");
    expect(sent).toEqual([]);
  });

  it("waits for the deck and greets its document window only", async () => {
    const { shell, sent } = fakeShell("audience-doc-2");
    render(<AudiencePage id="ab1" shell={shell} />);
    await settle();
    expect(screen.getByTestId("audience-waiting").textContent).toBe("Waiting for the presentation…");
    expect(sent).toEqual([
      { target: "doc-2", event: "velkora-prisk-presenter-ab1", payload: { from: "audience", msg: { kind: "hello" } } },
    ]);
  });
});
