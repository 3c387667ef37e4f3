import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish } from "../../chrome/testing";
import { readNotesSize, settingKeys } from "../../services/settings";
import { translate } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { acceptMessage, audienceLabel, documentLabel, newShowId } from "./channel";
import { changeSlide, elapsedMs, pauseTimer, resetTimer, resumeTimer, slideMs, startConsoleTimer } from "./consoleTimer";
import { choiceName, listMonitors, pickAudienceMonitor, type ShowMonitor } from "./monitors";
import { nextView } from "./nextView";
import { stepNotesSize } from "./PresenterConsole";

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(() => localStorage.clear());

const t = (key: string, params?: Record<string, string | number>) => translate(key, params);

const display = (id: string, x: number, primary = false): ShowMonitor => ({
  id,
  label: `D${id}`,
  primary,
  x,
  y: 0,
  width: 1920,
  height: 1080,
});
const left = display("0", 0, true);
const right = display("1", 1920);

describe("pickAudienceMonitor", () => {
  it.each([
    ["two displays, automatic, presenter on the left: the right one", [left, right], "auto", { x: 1, y: 1 }, right],
    ["presenter on the right: the left one", [left, right], "auto", { x: 1921, y: 1 }, left],
    ["no presenter point: the one that is not primary", [left, right], "auto", undefined, right],
    ["primary, even on the presenter's display", [left, right], "primary", { x: 1, y: 1 }, left],
    ["a chosen display by id", [left, right], "1", { x: 1921, y: 1 }, right],
    ["an unlisted stored id: automatic", [left, right], "7", { x: 1, y: 1 }, right],
    ["one display: none", [left], "auto", { x: 1, y: 1 }, undefined],
    ["one display, an unlisted id: none", [left], "3", { x: 1, y: 1 }, undefined],
    ["no displays", [], "primary", undefined, undefined],
  ] as const)("%s", (_name, monitors, choice, point, wanted) => {
    expect(pickAudienceMonitor(monitors, choice, point)).toBe(wanted);
  });

  it("counts the right and bottom edges to the next display", () => {
    expect(pickAudienceMonitor([left, right], "auto", { x: 1920, y: 5 })).toBe(left);
  });
});

describe("window labels", () => {
  it.each([
    ["main", "audience"],
    ["doc-2", "audience-doc-2"],
  ])("%s → %s and back", (document, audience) => {
    expect(audienceLabel(document)).toBe(audience);
    expect(documentLabel(audience)).toBe(document);
  });

  it("finds no document window for a label that is no audience window's", () => {
    expect(documentLabel("doc-2")).toBeUndefined();
    expect(documentLabel("audience-")).toBeUndefined();
  });

  it("makes show ids of 8 letters and digits", () => {
    expect(newShowId()).toMatch(/^[0-9a-z]{8}$/);
    expect(newShowId((b) => b.fill(35))).toBe("zzzzzzzz");
  });
});

describe("monitors", () => {
  it("names the displays by their trimmed names, else by their number, and reads a failure as none", async () => {
    const shell = {
      invoke: <T>() =>
        Promise.resolve<unknown>([
          { index: 0, name: "  Built-in  ", primary: true, x: 0, y: 0, width: 1920, height: 1080 },
          { index: 1, name: " ", primary: false, x: 1920, y: 0, width: 1280, height: 720 },
          { index: 2, name: null, primary: false, x: 3200, y: 0, width: 800, height: 600 },
          { index: "3", name: "broken" },
        ]) as Promise<T>,
    };
    const monitors = await listMonitors(shell, t);
    expect(monitors.map((m) => [m.id, m.label, m.primary])).toEqual([
      ["0", "Built-in", true],
      ["1", "Monitor 2", false],
      ["2", "Monitor 3", false],
    ]);
    expect(await listMonitors({ invoke: <T>() => Promise.reject<T>(new Error("no displays")) }, t)).toEqual([]);
    expect(choiceName("1", monitors, t)).toBe("Monitor 2");
    expect(choiceName("primary", monitors, t)).toBe("Primary Monitor");
    expect(choiceName("9", monitors, t)).toBe("Automatic");
  });
});

describe("acceptMessage", () => {
  const from = (role: string, msg: unknown) => ({ from: role, msg });
  it.each([
    ["the partner's hello", "presenter", from("audience", { kind: "hello" }), "audience", true],
    ["an action", "presenter", from("audience", { kind: "action", action: { type: "next" } }), "audience", true],
    ["its own role", "presenter", from("presenter", { kind: "hello" }), "audience", false],
    ["a kind the other role does not send", "presenter", from("audience", { kind: "state" }), "audience", false],
    ["an unknown kind", "audience", from("presenter", { kind: "reload" }), "main", false],
    ["a sender that is not the partner", "audience", from("presenter", { kind: "end" }), "doc-2", false],
    ["an event of the shell itself", "audience", from("presenter", { kind: "end" }), undefined, false],
    ["an action without one", "presenter", from("audience", { kind: "action" }), "audience", false],
    ["no envelope", "presenter", { kind: "hello" }, "audience", false],
  ] as const)("%s", (_name, role, payload, sender, taken) => {
    const partner = role === "presenter" ? "audience" : "main";
    expect(acceptMessage(role, partner, payload, sender) !== undefined).toBe(taken);
  });
});

describe("console timers", () => {
  it("a 10 s pause leaves both clocks 10 s behind", () => {
    let timer = startConsoleTimer(0);
    timer = pauseTimer(timer, 5_000);
    expect(elapsedMs(timer, 12_000)).toBe(5_000);
    timer = resumeTimer(timer, 15_000);
    expect([elapsedMs(timer, 20_000), slideMs(timer, 20_000)]).toEqual([10_000, 10_000]);
  });

  it("a slide change while paused restarts the slide clock at 0 and stays paused", () => {
    let timer = pauseTimer(startConsoleTimer(0), 5_000);
    timer = changeSlide(timer, 8_000);
    expect([elapsedMs(timer, 9_000), slideMs(timer, 9_000)]).toEqual([5_000, 0]);
    timer = resumeTimer(timer, 10_000);
    expect([elapsedMs(timer, 12_000), slideMs(timer, 12_000)]).toEqual([7_000, 2_000]);
  });

  it("reset while paused starts again at 0, still paused", () => {
    const timer = resetTimer(pauseTimer(startConsoleTimer(0), 5_000), 30_000);
    expect([elapsedMs(timer, 40_000), slideMs(timer, 40_000), timer.pausedAt]).toEqual([0, 0, 30_000]);
    expect(elapsedMs(resumeTimer(timer, 41_000), 43_000)).toBe(2_000);
  });
});

describe("notes size", () => {
  it.each([
    ["17", 18],
    ["24", 24],
    ["huge", 18],
  ])("a stored %s reads as %i", (stored, wanted) => {
    localStorage.setItem(settingKeys.notesSize, stored);
    expect(readNotesSize()).toBe(wanted);
  });

  it("steps through the sizes and stops at their ends", () => {
    expect([stepNotesSize(18, 1), stepNotesSize(18, -1), stepNotesSize(40, 1), stepNotesSize(12, -1)]).toEqual([20, 16, 40, 12]);
  });
});

describe("nextView", () => {
  const show = (index: number, step: number, extra: Partial<Parameters<typeof nextView>[0]> = {}) => ({
    index,
    count: 3,
    step,
    steps: [2, 0, 0],
    ended: false,
    loop: false,
    ...extra,
  });
  it.each([
    ["steps left: the same slide one build further", show(0, 1), { kind: "slide", index: 0, step: 2 }],
    ["the last step: the next slide", show(0, 2), { kind: "slide", index: 1, step: 0 }],
    ["no next slide: the end", show(2, 0), { kind: "end" }],
    ["looping: the first slide", show(2, 0, { loop: true }), { kind: "slide", index: 0, step: 0 }],
    ["after the end: nothing", show(2, 0, { ended: true }), { kind: "none" }],
  ])("%s", (_name, state, wanted) => {
    expect(nextView(state)).toEqual(wanted);
  });
});
