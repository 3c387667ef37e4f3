import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { DocumentSession } from "../../services/session/DocumentSession";
import { translate } from "../../services/i18n/locale";
import { DataFolder } from "../../../test/fake-shell/dataFolder";
import { loadEnglish, resetPage } from "../testing";
import { RecoveryBanner } from "./RecoveryBanner";

beforeAll(loadEnglish);

afterEach(resetPage);

/** A session offering the snapshots `names` (null: untitled) of earlier sessions; restore waits for `finish`. */
async function offering(names: (string | null)[]) {
  const folder = new DataFolder();
  const now = Date.now();
  names.forEach((name, i) =>
    folder.snapshots.set(`s${i}`, { id: `s${i}`, name, savedAt: now - 60_000 * (i + 1), revision: 2, json: "{}" }),
  );
  const session = new DocumentSession(
    { storage: folder.storage(), dispatch: () => Promise.resolve({}) },
    { translate, window: null, locks: null },
  );
  let finish: (ok: boolean) => void = () => undefined;
  const errors: string[] = [];
  session.attach({
    restore: () => new Promise((resolve) => (finish = resolve)),
    openFile: () => Promise.resolve(true),
    onError: (error) => errors.push((error as Error).message),
  });
  await session.refresh();
  render(<RecoveryBanner session={session} />);
  return { folder, session, errors, finish: (ok: boolean) => act(() => finish(ok)) };
}

describe("the recovered-documents banner", () => {
  it("shows nothing while nothing is offered", async () => {
    await offering([]);
    expect(screen.queryByTestId("recovery-banner")).toBeNull();
  });

  it("names one document, without Discard all", async () => {
    await offering(["Talk.pptx"]);
    const banner = screen.getByRole("region", { name: "Recovered documents" });
    expect(banner.querySelector("p")?.textContent).toBe("Recovered document: unsaved changes from an earlier session.");
    const entry = within(banner).getByTestId("recovery-entry");
    expect(entry.textContent).toMatch(/^Talk\.pptxautosaved /);
    expect(within(banner).queryByRole("button", { name: "Discard all" })).toBeNull();
    expect(
      within(entry)
        .getAllByRole("button")
        .map((b) => b.getAttribute("aria-label")),
    ).toEqual(["Restore Talk.pptx", "Discard Talk.pptx"]);
  });

  it("with several, discards all; with an untitled one, names it Untitled", async () => {
    const { folder } = await offering(["Talk.pptx", null]);
    expect(screen.getByTestId("recovery-banner").querySelector("p")?.textContent).toBe(
      "2 recovered documents: unsaved changes from an earlier session.",
    );
    expect(screen.getByRole("button", { name: "Restore Untitled" })).toBeDefined();
    fireEvent.click(screen.getByRole("button", { name: "Discard all" }));
    await act(() => Promise.resolve());
    expect(screen.queryByTestId("recovery-banner")).toBeNull();
    expect(folder.snapshots.size).toBe(0);
  });

  it("holds every button while a restore runs, then drops the restored entry", async () => {
    const { finish } = await offering(["Talk.pptx", "Notes.pptx"]);
    fireEvent.click(screen.getByRole("button", { name: "Restore Talk.pptx" }));
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    const buttons = () => screen.getByTestId("recovery-banner").querySelectorAll("button");
    expect([...buttons()].every((b) => b.disabled)).toBe(true);
    finish(true);
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(screen.getAllByTestId("recovery-entry").map((e) => e.querySelector("span")?.textContent)).toEqual(["Notes.pptx"]);
    expect([...buttons()].some((b) => b.disabled)).toBe(false);
  });

  it("drops a snapshot that vanished meanwhile, with a message", async () => {
    const { folder, errors } = await offering(["Talk.pptx", "Notes.pptx"]);
    folder.snapshots.delete("s0");
    fireEvent.click(screen.getByRole("button", { name: "Restore Talk.pptx" }));
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(errors).toEqual(["This recovered document is no longer available."]);
    expect(screen.getAllByTestId("recovery-entry")).toHaveLength(1);
  });
});
