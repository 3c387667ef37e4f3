import { beforeEach, describe, expect, it, vi } from "vitest";
import {
  readAudienceScreen,
  readKeepAutosave,
  readLocale,
  readNotesSize,
  readRecentShapes,
  readReportNextAllowedAt,
  reportInstance,
  settingKeys,
  writeAudienceScreen,
  writeKeepAutosave,
  writeLocale,
  writeRecentShapes,
  writeReportNextAllowedAt,
} from "./settings";

const known = (name: string) => name !== "notAShape";

beforeEach(() => localStorage.clear());

describe("stored values are validated on every read", () => {
  it.each([
    ["17", 18],
    ["24", 24],
    ["", 18],
    ["18.0", 18],
    ["big", 18],
  ])("notes size %j reads as %d", (stored, expected) => {
    localStorage.setItem(settingKeys.notesSize, stored);
    expect(readNotesSize()).toBe(expected);
    expect(localStorage.getItem(settingKeys.notesSize)).toBe(stored);
  });

  it.each([
    ["not json", []],
    ['{"rect":1}', []],
    ['["rect", 5, "notAShape", "textBox"]', ["rect", "textBox"]],
    [JSON.stringify(Array.from({ length: 12 }, (_, i) => `s${i}`)), Array.from({ length: 10 }, (_, i) => `s${i}`)],
  ])("recent shapes %s read as %j", (stored, expected) => {
    localStorage.setItem(settingKeys.recentShapes, stored);
    expect(readRecentShapes(known)).toEqual(expected);
  });

  it("keeps tool ids that are not preset names when the caller offers them", () => {
    writeRecentShapes(["lineArrow", "textBox", "ellipse"]);
    expect(readRecentShapes(known)).toEqual(["lineArrow", "textBox", "ellipse"]);
  });

  it.each([
    ["NaN", 0],
    ["Infinity", 0],
    ["soon", 0],
    ["", 0],
    ["1734000000000", 1734000000000],
  ])("next report time %j reads as %d", (stored, expected) => {
    localStorage.setItem(settingKeys.reportNextAllowedAt, stored);
    expect(readReportNextAllowedAt()).toBe(expected);
  });

  it("stores the next report time as a whole number", () => {
    writeReportNextAllowedAt(1000.6);
    expect(localStorage.getItem(settingKeys.reportNextAllowedAt)).toBe("1001");
  });

  it("ignores a stored language the caller does not accept", () => {
    localStorage.setItem(settingKeys.locale, "xx");
    expect(readLocale((id) => id === "fr")).toBeNull();
    writeLocale("fr");
    expect(readLocale((id) => id === "fr")).toBe("fr");
  });

  it.each([
    [null, true],
    ["off", false],
    ["on", true],
    ["OFF", true],
  ])("keep-autosave %j reads as %s", (stored, expected) => {
    if (stored !== null) localStorage.setItem(settingKeys.keepAutosave, stored);
    expect(readKeepAutosave()).toBe(expected);
  });

  it("removes the keys whose value is the default", () => {
    writeKeepAutosave(false);
    writeAudienceScreen("primary");
    expect(readKeepAutosave()).toBe(false);
    expect(readAudienceScreen()).toBe("primary");
    writeKeepAutosave(true);
    writeAudienceScreen("auto");
    expect(localStorage.getItem(settingKeys.keepAutosave)).toBeNull();
    expect(localStorage.getItem(settingKeys.audienceScreen)).toBeNull();
    expect(readAudienceScreen()).toBe("auto");
  });
});

describe("installation id", () => {
  const uuid = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

  it.each([[null], ["not-a-uuid"], ["6F9619FF-8B86-4011-B42D-00C04FC964FF"], ["6f9619ff-8b86-1011-b42d-00c04fc964ff"]])(
    "replaces %j with a new lower-case version-4 id and keeps it",
    (stored) => {
      if (stored !== null) localStorage.setItem(settingKeys.reportInstance, stored);
      const id = reportInstance();
      expect(id).toMatch(uuid);
      expect(localStorage.getItem(settingKeys.reportInstance)).toBe(id);
      expect(reportInstance()).toBe(id);
    },
  );

  it("keeps a valid stored id", () => {
    localStorage.setItem(settingKeys.reportInstance, "6f9619ff-8b86-4011-b42d-00c04fc964ff");
    expect(reportInstance()).toBe("6f9619ff-8b86-4011-b42d-00c04fc964ff");
  });
});

describe("storage that throws or is missing", () => {
  const throwing = {
    getItem: () => {
      throw new Error("denied");
    },
    setItem: () => {
      throw new Error("quota exceeded");
    },
    removeItem: () => {
      throw new Error("denied");
    },
  };

  it.each([
    ["throwing", throwing],
    ["missing", undefined],
  ])("with %s storage reads give defaults and writes are skipped", (_, storage) => {
    vi.stubGlobal("localStorage", storage);
    expect(readNotesSize()).toBe(18);
    expect(readRecentShapes(known)).toEqual([]);
    expect(readReportNextAllowedAt()).toBe(0);
    expect(readKeepAutosave()).toBe(true);
    expect(readAudienceScreen()).toBe("auto");
    expect(readLocale(() => true)).toBeNull();
    expect(reportInstance()).toMatch(/^[0-9a-f-]{36}$/);
    expect(() => {
      writeLocale("fr");
      writeKeepAutosave(false);
      writeRecentShapes(["rect"]);
      writeReportNextAllowedAt(5);
      writeAudienceScreen("auto");
    }).not.toThrow();
  });
});
