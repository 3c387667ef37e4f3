import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { action, context, scriptedSession } from "../session/testing";
import type { AssistantAction } from "../session/types";
import { AssistantPane, type PaneAdapter } from "./AssistantPane";
import type { ConversationSink } from "./exportConversation";

const outline = action("outline", {
  label: "Outline to slides",
  input: { placeholder: "Topic", required: true },
  tool: { name: "create_slides", description: "", schema: {} },
});

function adapter(size = 1000, actions: AssistantAction[] = [outline]): PaneAdapter {
  return {
    appName: "Velkora Prisk",
    attachSources: [],
    subscribe: () => () => undefined,
    selectionLabel: () => "slide 2 of 3",
    documentSize: () => size,
    context: () => context,
    anchor: () => ({ slide: 7 }),
    ask: () => action("ask"),
    actions: () => actions,
    preview: (turn) => <span>{JSON.stringify(turn.value)}</span>,
  };
}

function sink(over: Partial<ConversationSink> = {}): ConversationSink {
  return { exportFile: vi.fn(() => Promise.resolve("/tmp/a.md")), writeText: vi.fn(() => Promise.resolve()), ...over };
}

async function setup(
  options: {
    settings?: Parameters<typeof scriptedSession>[0];
    keys?: Parameters<typeof scriptedSession>[1];
    size?: number;
    sink?: ConversationSink;
  } = {},
) {
  const made = scriptedSession(options.settings, options.keys ?? { anthropic: "sk-test" });
  const onError = vi.fn();
  const out = options.sink ?? sink();
  made.session.openPanel();
  await act(() => made.session.loadKey());
  render(
    <AssistantPane session={made.session} adapter={adapter(options.size)} sink={out} onError={onError} now={() => new Date(2026, 4, 2)} />,
  );
  return { ...made, onError, sink: out };
}

const prompt = () => screen.getByTestId<HTMLTextAreaElement>("ai-prompt");

async function ask(text: string) {
  fireEvent.change(prompt(), { target: { value: text } });
  fireEvent.click(screen.getByTestId("ai-send"));
  await waitFor(() => expect(screen.getByTestId("ai-turn").dataset["status"]).not.toBe("streaming"));
}

beforeAll(loadEnglish);
afterEach(resetPage);

describe("AssistantPane", () => {
  it("with the assistant off shows the off text and disables actions and the field", async () => {
    await setup({ settings: { enabled: false } });
    expect(screen.getByTestId("ai-off").textContent).toContain("The AI assistant is off.");
    expect(prompt().disabled).toBe(true);
    expect(screen.getByRole("button", { name: "Outline to slides" })).toHaveProperty("disabled", true);
  });

  it.each([
    ["openai", {}, false],
    ["anthropic", {}, true],
    ["anthropic", { anthropic: "sk" }, false],
  ] as const)("with provider %s and keys %o the no-key text shows: %s", async (provider, keys, noKey) => {
    await setup({ settings: { provider }, keys });
    await waitFor(() => expect(screen.queryByText("Loading the AI settings…")).toBeNull());
    expect(screen.queryByTestId("ai-no-key") !== null).toBe(noKey);
    expect(prompt().disabled).toBe(noKey);
  });

  it("focuses the question field when it opens", async () => {
    await setup();
    expect(document.activeElement).toBe(prompt());
  });

  it.each([
    [1000, "The whole document (about 1,000 characters, ~250 tokens) is sent", false],
    [50_000, "The whole document (about 50,000 characters, ~12,500 tokens)", false],
    [50_001, "Large document: about 50,001 characters (~12,501 tokens)", true],
    [400_000, "Large document: about 400,000 characters (~100,000 tokens)", true],
    [900_000, "Very large document (900,000 characters): only the first part (~100,000 tokens)", true],
  ])("the size note of a %i-character document", async (size, text, warn) => {
    await setup({ size });
    expect(screen.queryByTestId("ai-doc-warning")).toBeNull();
    fireEvent.click(screen.getByTestId("ai-include-document"));
    const note = screen.getByTestId("ai-doc-warning");
    expect(note.textContent).toContain(text);
    expect(note.className.includes("amber")).toBe(warn);
  });

  it("makes an action with a field pending; Send waits for text and sending clears it", async () => {
    const { script } = await setup();
    script.answers = [
      [{ type: "wait" }, { type: "toolUse", id: "1", name: "create_slides", input: { slides: [] } }, { type: "stop", reason: "tool_use" }],
    ];
    fireEvent.click(screen.getByRole("button", { name: "Outline to slides" }));
    expect(screen.getByTestId("ai-pending").textContent).toContain("Outline to slides");
    expect(screen.getByTestId("ai-send")).toHaveProperty("disabled", true);
    expect(document.activeElement).toBe(prompt());
    fireEvent.change(prompt(), { target: { value: "Solar power" } });
    fireEvent.click(screen.getByTestId("ai-send"));
    expect(screen.queryByTestId("ai-pending")).toBeNull();
    await waitFor(() => expect(screen.getByTestId("ai-answer").textContent).toBe("Working…"));
    expect(screen.queryByRole("button", { name: "Clear conversation" })).toBeNull();
    act(() => script.release());
    await waitFor(() => expect(screen.getByTestId("ai-preview").textContent).toBe('{"slides":[]}'));
    expect(screen.queryByRole("button", { name: "Copy" })).toBeNull();
    expect(screen.getByRole("button", { name: "Clear conversation" })).toBeTruthy();
  });

  it("saves the conversation through export_file and says so only then", async () => {
    const { sink: out } = await setup();
    await ask("Hello");
    fireEvent.click(screen.getByTestId("ai-export-save"));
    await waitFor(() => expect(screen.getByTestId("ai-export-note").textContent).toBe("Conversation saved."));
    const [name, bytes, filter, ext] = vi.mocked(out.exportFile).mock.calls[0] ?? [];
    expect([name, filter, ext]).toEqual(["ai-conversation-2026-05-02.md", "Markdown", "md"]);
    expect(new TextDecoder().decode(Uint8Array.from(atob(bytes ?? ""), (c) => c.charCodeAt(0)))).toContain(
      "> Hello\n\n**Assistant**\n\nOK\n",
    );
  });

  it.each([
    ["a failed save", { exportFile: () => Promise.reject(new Error("disk full")) }, "ai-export-save", "disk full"],
    ["a cancelled save", { exportFile: () => Promise.resolve(null) }, "ai-export-save", undefined],
    ["a refused copy", { writeText: () => Promise.reject(new Error("not allowed")) }, "ai-export-copy", "not allowed"],
  ])("%s claims nothing", async (_, over, button, message) => {
    const { onError } = await setup({ sink: sink(over) });
    await ask("Hello");
    fireEvent.click(screen.getByTestId(button));
    await waitFor(() => expect(onError.mock.calls.length).toBe(message === undefined ? 0 : 1));
    await act(() => Promise.resolve());
    expect(screen.queryByTestId("ai-export-note")).toBeNull();
    if (message !== undefined) expect((onError.mock.calls[0]?.[0] as Error).message).toBe(message);
  });

  it("copies an answer and reads Copied only when the clipboard took it", async () => {
    const writeText = vi.fn((text: string): Promise<void> => (text === "" ? Promise.resolve() : Promise.reject(new Error("no"))));
    const { onError } = await setup({ sink: sink({ writeText }) });
    await ask("Hello");
    fireEvent.click(screen.getByRole("button", { name: "Copy" }));
    await waitFor(() => expect(onError).toHaveBeenCalled());
    expect(screen.queryByRole("button", { name: "Copied" })).toBeNull();
    writeText.mockImplementation(() => Promise.resolve());
    fireEvent.click(screen.getByRole("button", { name: "Copy" }));
    await waitFor(() => expect(screen.getByRole("button", { name: "Copied" })).toBeTruthy());
    expect(writeText).toHaveBeenLastCalledWith("OK");
  });

  it("Escape closes the pane unless a request runs", async () => {
    const { session, script } = await setup();
    script.answers = [[{ type: "wait" }, { type: "text", text: "x" }, { type: "stop", reason: "end_turn" }]];
    fireEvent.change(prompt(), { target: { value: "Hi" } });
    fireEvent.click(screen.getByTestId("ai-send"));
    await waitFor(() => expect(session.getState().running).toBe(true));
    fireEvent.keyDown(prompt(), { key: "Escape" });
    expect(session.getState().panelOpen).toBe(true);
    act(() => script.release());
    await waitFor(() => expect(session.getState().running).toBe(false));
    fireEvent.keyDown(prompt(), { key: "Escape" });
    expect(session.getState().panelOpen).toBe(false);
  });
});
