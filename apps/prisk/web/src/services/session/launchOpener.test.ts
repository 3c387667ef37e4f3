import { describe, expect, it, vi } from "vitest";
import type { FileData, LaunchDocuments, LaunchDocumentsHost } from "./sessionHost";
import { launchOpener, type LaunchTarget } from "./launchOpener";
import { Catalogs } from "../i18n/catalogs";
import common from "../../locales/common/en.json";

const english = new Catalogs({ en: common });
const t = (key: string, params?: Record<string, string | number>) => english.translate("en", key, params);

const deck = (name: string): FileData => ({ name, bytesBase64: "UEs=" });

/** A launch queue of the shell: what `take` answers, one list of replies after another. */
function queue(replies: (LaunchDocuments | Error)[], pending = true) {
  const takes: boolean[] = [];
  let listener: (() => void) | undefined;
  const host: LaunchDocumentsHost = {
    pending: () => Promise.resolve(pending),
    take: (open) => {
      takes.push(open);
      const reply = replies.shift() ?? { file: null, notOpened: [], unsupported: [] };
      return reply instanceof Error ? Promise.reject(reply) : Promise.resolve(reply);
    },
    subscribe: (l) => {
      listener = l;
      return () => (listener = undefined);
    },
  };
  return { host, takes, fire: () => listener?.(), listening: () => listener !== undefined };
}

function target(options: { opens?: boolean; replace?: boolean } = {}) {
  const reports: string[] = [];
  const opened: string[] = [];
  const refresh = vi.fn();
  const t: LaunchTarget = {
    openFile: (file) => {
      opened.push(file.name);
      return Promise.resolve(options.opens ?? true);
    },
    confirmReplace: () => Promise.resolve(options.replace ?? true),
    report: (error) => reports.push(error instanceof Error ? error.message : String(error)),
    refresh,
  };
  return { target: t, reports, opened, refresh };
}

describe("opening launch documents", () => {
  it.each([
    {
      what: "a presentation and a text file",
      reply: { file: deck("talk.pptx"), notOpened: [], unsupported: ["notes.txt"] },
      answer: true,
      opened: ["talk.pptx"],
      reports: ["This app can't open notes.txt."],
      refreshed: true,
    },
    {
      what: "three presentations",
      reply: { file: deck("a.pptx"), notOpened: ["b.pptx", "c.pptx"], unsupported: [] },
      answer: true,
      opened: ["a.pptx"],
      reports: ["Only one document opens at a time – you'll find b.pptx, c.pptx under “Recent”."],
      refreshed: true,
    },
    {
      what: "only unsupported files",
      reply: { file: null, notOpened: [], unsupported: ["a.txt", "b.png"] },
      answer: false,
      opened: [],
      reports: ["This app can't open a.txt, b.png."],
      refreshed: false,
    },
    {
      what: "a file the shell cannot read",
      reply: new Error("could not read /tmp/gone.pptx: No such file or directory"),
      answer: false,
      opened: [],
      reports: ["could not read /tmp/gone.pptx: No such file or directory"],
      refreshed: false,
    },
  ])("with $what", async ({ reply, answer, opened, reports, refreshed }) => {
    const q = queue([reply]);
    const page = target();
    await expect(launchOpener(q.host, page.target, t).open()).resolves.toBe(answer);
    expect(q.takes).toEqual([true]);
    expect(page.opened).toEqual(opened);
    expect(page.reports).toEqual(reports);
    expect(page.refresh).toHaveBeenCalledTimes(refreshed ? 1 : 0);
  });

  it("answers false when the editor could not open the file", async () => {
    const q = queue([{ file: deck("broken.pptx"), notOpened: [], unsupported: [] }]);
    const page = target({ opens: false });
    await expect(launchOpener(q.host, page.target, t).open()).resolves.toBe(false);
    expect(page.opened).toEqual(["broken.pptx"]);
  });

  it("drops the presentations when the document may not be replaced, and still names the rest", async () => {
    const q = queue([{ file: null, notOpened: [], unsupported: ["x.txt"] }]);
    const page = target({ replace: false });
    await expect(launchOpener(q.host, page.target, t).open()).resolves.toBe(false);
    expect(q.takes).toEqual([false]);
    expect(page.opened).toEqual([]);
    expect(page.reports).toEqual(["This app can't open x.txt."]);
  });

  it("takes without opening when nothing openable waits, without asking", async () => {
    const q = queue([], false);
    const page = target();
    const ask = vi.spyOn(page.target, "confirmReplace");
    await expect(launchOpener(q.host, page.target, t).open()).resolves.toBe(false);
    expect(q.takes).toEqual([false]);
    expect(ask).not.toHaveBeenCalled();
  });

  it("runs one take after the other: the second of two quick events finds the queue empty", async () => {
    const q = queue([{ file: deck("a.pptx"), notOpened: [], unsupported: [] }]);
    let finish: (ok: boolean) => void = () => undefined;
    const page = target();
    page.target.openFile = (file) => {
      page.opened.push(file.name);
      return new Promise((resolve) => (finish = resolve));
    };
    const opener = launchOpener(q.host, page.target, t);
    const first = opener.open();
    const second = opener.open();
    await vi.waitFor(() => expect(page.opened).toEqual(["a.pptx"]));
    expect(q.takes).toEqual([true]);
    finish(true);
    await expect(first).resolves.toBe(true);
    await expect(second).resolves.toBe(false);
    expect(q.takes).toEqual([true, true]);
  });
});
