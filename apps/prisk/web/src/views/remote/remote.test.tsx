import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { scriptedPlatform } from "../../../test/fake-shell/scriptedConnectors";
import { translate } from "../../services/i18n/locale";
import { ConnectionManager } from "../../services/remote/ConnectionManager";
import { ConnectionDialog } from "./ConnectionDialog";
import { ConnectorOverlays } from "./ConnectorOverlays";
import { formatSize, shownEntries } from "./format";
import { RemoteFileBrowser } from "./RemoteFileBrowser";
import type { ConnectorEntry } from "../../model/connector";

beforeAll(loadEnglish);
afterEach(resetPage);

async function connected() {
  const server = scriptedPlatform();
  const manager = new ConnectionManager({ platform: server.platform, translate });
  await manager.load();
  const record = await manager.saveConnection({
    name: "Work",
    baseUrl: "https://dav.example.com",
    auth: { kind: "basic", username: "ann", password: "pw" },
    rootPath: "/",
    allowHttp: false,
    rememberPassword: false,
  });
  return { server, manager, record };
}

async function browse(mode: "open" | "save", setUp: (server: ReturnType<typeof scriptedPlatform>) => void = () => undefined) {
  const c = await connected();
  setUp(c.server);
  const onOpen = vi.fn();
  const onSave = vi.fn();
  render(
    <RemoteFileBrowser
      manager={c.manager}
      connection={c.record}
      mode={mode}
      defaultName="Talk.pptx"
      onOpen={onOpen}
      onSave={onSave}
      onEdit={() => undefined}
      onRemove={() => undefined}
    />,
  );
  // The first listing is in once its rows or the empty note show.
  await waitFor(() =>
    expect(screen.queryAllByTestId("file-entry").length + screen.queryAllByTestId("folder-empty").length).toBeGreaterThan(0),
  );
  const rows = () => screen.queryAllByTestId("file-entry").map((row) => row.querySelector(".truncate")?.textContent);
  return { ...c, onOpen, onSave, rows };
}

const entry = (name: string, kind: "file" | "folder" = "file"): ConnectorEntry => ({
  name,
  path: `/${name}`,
  kind,
  size: null,
  modified: null,
  etag: null,
});

describe("order, filter and sizes", () => {
  it("puts folders first, then names by number and without case or accents; other files only when asked", () => {
    const entries = [
      entry("b10.pptx"),
      entry("B2.pptx"),
      entry("zeta", "folder"),
      entry("Émile.pptx"),
      entry("notes.txt"),
      entry("alpha", "folder"),
    ];
    expect(shownEntries(entries, [".pptx"], false).map((e) => e.name)).toEqual(["alpha", "zeta", "B2.pptx", "b10.pptx", "Émile.pptx"]);
    expect(shownEntries(entries, [".pptx"], true).map((e) => e.name)).toContain("notes.txt");
  });

  it.each([
    [null, ""],
    [0, "0 B"],
    [1023, "1,023 B"],
    [1024, "1.0 KB"],
    [10 * 1024, "10 KB"],
    [5.5 * 1024 ** 2, "5.5 MB"],
    [3 * 1024 ** 5, "3,072 TB"],
  ])("%j bytes show as %j", (size, text) => expect(formatSize(size)).toBe(text));
});

describe("the connection dialog", () => {
  it("refuses a plain http address until the box is ticked", async () => {
    const { manager } = await connected();
    render(<ConnectionDialog manager={manager} onSaved={() => undefined} onClose={() => undefined} />);
    const dialog = screen.getByTestId("connection-dialog");
    fireEvent.change(within(dialog).getByLabelText("Server URL"), { target: { value: "http://nas.local/dav" } });
    expect(screen.getByTestId("conn-url-error").textContent).toContain("unencrypted http://");
    expect(within(dialog).getByRole("button", { name: "Test connection" })).toHaveProperty("disabled", true);
    expect(within(dialog).getByRole("button", { name: "Save connection" })).toHaveProperty("disabled", true);
    fireEvent.click(within(dialog).getByLabelText("Allow unencrypted http:// (local network only)"));
    expect(screen.queryByTestId("conn-url-error")).toBeNull();
    expect(screen.getByTestId("conn-contacts").textContent).toBe(
      "Velkora will contact http://nas.local directly – no other server is involved.",
    );
    fireEvent.change(within(dialog).getByLabelText("Server URL"), { target: { value: "https://me@dav.example.com" } });
    expect(screen.getByTestId("conn-url-error").textContent).toBe(
      "Enter the server's address, e.g. https://cloud.example.com/remote.php/dav/files/me/",
    );
  });

  it("never shows a stored password and saves without one in the store", async () => {
    const { manager, record, server } = await connected();
    const onSaved = vi.fn();
    render(<ConnectionDialog manager={manager} record={record} onSaved={onSaved} onClose={() => undefined} />);
    const password = screen.getByLabelText("Password");
    expect([(password as HTMLInputElement).value, password.getAttribute("type"), password.getAttribute("placeholder")]).toEqual([
      "",
      "password",
      "Leave empty to keep it",
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Test connection" }));
    await waitFor(() => expect(screen.getByTestId("conn-test-result").textContent).toBe("Connected. The folder lists 0 entries."));
    fireEvent.submit(screen.getByTestId("connection-dialog"));
    await waitFor(() => expect(onSaved).toHaveBeenCalled());
    expect(server.stored()).not.toContain('"pw"');
  });
});

describe("the file browser", () => {
  it("saves report as report.pptx, refuses a folder's name and asks before replacing a file", async () => {
    const b = await browse("save", (s) => {
      s.folders.add("/v1.0");
      s.put("/Deck.pptx", new Uint8Array([1]));
    });
    const name = screen.getByLabelText("File name");
    const save = screen.getByRole("button", { name: "Save" });
    fireEvent.change(name, { target: { value: " report " } });
    fireEvent.click(save);
    await waitFor(() => expect(b.onSave).toHaveBeenCalledWith("/report.pptx"));
    b.onSave.mockClear();
    fireEvent.change(name, { target: { value: "V1.0" } });
    fireEvent.click(save);
    expect(screen.getByTestId("browser-error").textContent).toBe("“V1.0” is a folder. Choose another name.");
    expect(b.onSave).not.toHaveBeenCalled();
    fireEvent.change(name, { target: { value: "deck.pptx" } });
    fireEvent.click(save);
    expect(screen.getByRole("dialog", { name: "Replace file" }).textContent).toContain("“deck.pptx” already exists on Work.");
    fireEvent.click(screen.getByRole("button", { name: "Replace" }));
    await waitFor(() => expect(b.onSave).toHaveBeenCalledWith("/deck.pptx"));
  });

  it("does nothing on Backspace at the top; PageDown on five rows reaches the last", async () => {
    const b = await browse("open", (s) => [1, 2, 3, 4, 5].forEach((i) => s.put(`/d${i}.pptx`, new Uint8Array([i]))));
    const list = screen.getByTestId("file-list");
    const calls = b.server.calls.length;
    fireEvent.keyDown(list, { key: "Backspace" });
    expect(b.server.calls.length).toBe(calls);
    fireEvent.keyDown(list, { key: "PageDown" });
    expect(screen.getAllByTestId("file-entry")[4]?.getAttribute("aria-selected")).toBe("true");
    fireEvent.keyDown(list, { key: "Enter" });
    expect(b.onOpen).toHaveBeenCalledWith("/d5.pptx");
  });

  it("sends nothing for a rename to the same name, and makes no folder without a name", async () => {
    const b = await browse("open", (s) => s.put("/Deck.pptx", new Uint8Array([1])));
    fireEvent.keyDown(screen.getByTestId("file-list"), { key: "F2" });
    fireEvent.keyDown(screen.getByLabelText("New name for Deck.pptx"), { key: "Enter" });
    fireEvent.click(screen.getByRole("button", { name: "New folder" }));
    const field = screen.getByLabelText("Name of the new folder");
    fireEvent.change(field, { target: { value: "   " } });
    fireEvent.keyDown(field, { key: "Enter" });
    await act(() => Promise.resolve());
    expect(b.server.calls.filter((c) => c.startsWith("rename") || c.startsWith("mkdir"))).toEqual([]);
    fireEvent.click(screen.getByRole("button", { name: "New folder" }));
    fireEvent.keyDown(screen.getByLabelText("Name of the new folder"), { key: "Enter" });
    await waitFor(() => expect(b.rows()).toContain("New folder"));
    expect(b.server.calls).toContain("mkdir /New folder");
  });

  it("shows the folder clicked last, even when its listing arrives first", async () => {
    const b = await browse("open", (s) => {
      s.folders.add("/A");
      s.folders.add("/B");
      s.put("/A/a.pptx", new Uint8Array([1]));
      s.put("/B/b.pptx", new Uint8Array([2]));
      s.holding.add("/A");
    });
    fireEvent.click(screen.getByText("A", { selector: "[data-testid=file-list] span" }));
    fireEvent.click(screen.getByText("B", { selector: "[data-testid=file-list] span" }));
    await waitFor(() => expect(b.rows()).toEqual(["b.pptx"]));
    await act(async () => b.server.held.get("/A")?.());
    expect(b.rows()).toEqual(["b.pptx"]);
  });

  it("reveals files of every type only with Show all files", async () => {
    const b = await browse("open", (s) => {
      s.put("/Deck.pptx", new Uint8Array([1]));
      s.put("/notes.txt", new Uint8Array([2]));
    });
    expect(b.rows()).toEqual(["Deck.pptx"]);
    fireEvent.click(screen.getByLabelText("Show all files"));
    expect(b.rows()).toEqual(["Deck.pptx", "notes.txt"]);
  });
});

describe("the questions and the notice", () => {
  it("asks on a stale save; Save a copy writes the copy and says so until dismissed", async () => {
    const { manager, record, server } = await connected();
    server.put("/Deck.pptx", new Uint8Array([1]));
    render(<ConnectorOverlays manager={manager} />);
    manager.bind({ connectionId: record.id, path: "/Deck.pptx", etag: '"old"' });
    let saving: Promise<unknown> = Promise.resolve();
    act(() => {
      saving = manager.trySave("Deck.pptx", "AQ==");
    });
    const dialog = await screen.findByTestId("conflict-dialog");
    expect(dialog.textContent).toContain("“Deck.pptx” was changed on Work since you opened it");
    // The choice that loses nothing is the default: Enter saves a copy.
    expect(document.activeElement?.textContent).toBe("Save a copy");
    fireEvent.click(within(dialog).getByRole("button", { name: "Save a copy" }));
    await act(async () => {
      expect(await saving).toEqual({ name: "Deck (copy).pptx" });
    });
    const notice = screen.getByTestId("connector-notice");
    expect([notice.getAttribute("role"), notice.firstChild?.textContent]).toEqual(["status", "Saved as “Deck (copy).pptx” on Work."]);
    fireEvent.click(screen.getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByTestId("connector-notice")).toBeNull();
  });

  it("empties the password field for each question; Cancel answers nothing", async () => {
    const { manager, record } = await connected();
    render(<ConnectorOverlays manager={manager} />);
    const asked = vi.fn();
    const withoutPassword = { ...record, auth: { kind: "basic" as const, username: "ann", password: "" } };
    await act(async () => {
      await manager.saveConnection(withoutPassword, "other");
    });
    act(() => {
      manager.list("other", "/").catch(asked);
    });
    const field = (await screen.findByLabelText("Password")) as HTMLInputElement;
    expect(screen.getByTestId("password-prompt").textContent).toContain("Enter the password for ann at https://dav.example.com.");
    fireEvent.change(field, { target: { value: "typed" } });
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(asked).toHaveBeenCalledWith(expect.objectContaining({ kind: "cancelled" })));
    act(() => {
      manager.list("other", "/").catch(asked);
    });
    expect(((await screen.findByLabelText("Password")) as HTMLInputElement).value).toBe("");
    expect(manager.getState().notice).toBeNull();
  });
});
