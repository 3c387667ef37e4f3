// The slide views' own rules: layout names in the menus, the advance time under a sorter thumbnail,
// edge scrolling while dragging, and where slides dragged in the sorter would land.
import { describe, expect, it } from "vitest";
import type { Layout, Presentation } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { layoutChoices } from "../stage/menus/slideMenus";
import {
  advanceText,
  edgeScroll,
  headerDrop,
  listWindow,
  sorterDropTarget,
  type ListPart,
  type ListView,
  type ThumbBox,
} from "./slideViews";

const t = ((key: string) => `<${key}>`) as Translator;

describe("layout item names", () => {
  it.each<[string, Layout, string]>([
    ["its own name", { kind: "custom:Quote", name: "Big quote" }, "Big quote"],
    ["the rest of a custom kind", { kind: "custom:Quote" }, "Quote"],
    ["the catalog text of the kind", { kind: "twoContent" }, "<prisk.layout.twoContent>"],
  ])("uses %s", (_, layout, name) => {
    expect(layoutChoices({ layouts: [layout] } as unknown as Presentation, t)).toEqual([{ kind: layout.kind, name }]);
  });

  it("offers the three built-in kinds without layouts", () => {
    expect(layoutChoices({ layouts: [] } as unknown as Presentation, t).map((l) => l.kind)).toEqual(["title", "titleContent", "blank"]);
  });
});

describe("the advance time", () => {
  it.each([
    [0, "0:00"],
    [1_499, "0:01"],
    [59_400, "0:59"],
    [59_600, "1:00"],
    [61_000, "1:01"],
    [600_000, "10:00"],
  ])("shows %i ms as %s", (ms, text) => {
    expect(advanceText(ms)).toBe(text);
  });
});

describe("edge scrolling", () => {
  it.each([
    [100, -12],
    [123, -12],
    [124, 0],
    [400, 0],
    [477, 12],
    [500, 12],
    [99, 0],
    [501, 0],
  ])("at y %i over a list from 100 to 500 scrolls %i px a frame", (y, step) => {
    expect(edgeScroll(y, 100, 500)).toBe(step);
  });
});

describe("the sorter's drop target", () => {
  // Two rows of 100 × 60 thumbnails 20 px apart: slides 1 to 3 in section 0, 4 and 5 in section 1.
  const box = (id: number, col: number, row: number, section?: number): ThumbBox => ({
    id,
    section,
    x: col * 120,
    y: row * 100,
    width: 100,
    height: 60,
  });
  const sectioned = [box(1, 0, 0, 0), box(2, 1, 0, 0), box(3, 2, 0, 0), box(4, 0, 1, 1), box(5, 1, 1, 1)];
  const flat = [box(1, 0, 0), box(2, 1, 0), box(3, 2, 0)];

  it.each([
    ["left of the nearest middle", sectioned, 130, 30, { before: 2, section: 0 }],
    ["right of the nearest middle", sectioned, 175, 30, { before: 3, section: 0 }],
    ["in the gap, nearest the right slide", sectioned, 115, 30, { before: 2, section: 0 }],
    ["8 px above a row", sectioned, 10, -8, { before: 1, section: 0 }],
    ["past the last slide of a section", sectioned, 290, 30, { section: 0 }],
    ["past the last slide of the deck", sectioned, 400, 130, { section: 1 }],
    ["past the last slide without sections", flat, 290, 30, {}],
  ])("goes %s", (_, thumbs, x, y, target) => {
    expect(sorterDropTarget(thumbs, x, y)?.target).toEqual(target);
  });

  it.each([
    ["between the rows", 50, 75],
    ["below every row", 50, 175],
  ])("is none %s", (_, x, y) => {
    expect(sorterDropTarget(sectioned, x, y)).toBeUndefined();
  });

  it("marks the end of a section after its last thumbnail and a header's drop before its first", () => {
    expect(sorterDropTarget(sectioned, 290, 30)?.mark).toEqual({ kind: "end", section: 0 });
    expect(headerDrop({ index: 1, name: "B", start: 3, count: 2, slideIds: [4, 5] })).toEqual({
      target: { before: 4, section: 1 },
      mark: { kind: "before", id: 4 },
    });
    expect(headerDrop({ index: 2, name: "C", start: 5, count: 0, slideIds: [] }).target).toEqual({ section: 2 });
  });
});

describe("the rows of a long list that are mounted", () => {
  // Ten rows of 100 px under a header of 20 px: the view is 200 px high.
  const heights = [20, ...Array.from({ length: 10 }, () => 100)];
  const header = (index: number) => index === 0;
  it.each<[string, ListView | undefined, (index: number) => boolean, ListPart[]]>([
    ["every row without a view", undefined, header, heights.map((_, index) => ({ show: index }))],
    [
      "the view and a screen either side, the rest one gap",
      { top: 0, height: 200 },
      header,
      [{ show: 0 }, { show: 1 }, { show: 2 }, { show: 3 }, { show: 4 }, { from: 5, to: 10, height: 600 }],
    ],
    [
      "a gap above the view at the end of the list",
      { top: 600, height: 200 },
      header,
      [
        { show: 0 },
        { from: 1, to: 3, height: 300 },
        { show: 4 },
        { show: 5 },
        { show: 6 },
        { show: 7 },
        { show: 8 },
        { show: 9 },
        { show: 10 },
      ],
    ],
    [
      "a kept row far from the view splits the gap",
      { top: 0, height: 100 },
      (index) => index === 0 || index === 8,
      [{ show: 0 }, { show: 1 }, { show: 2 }, { from: 3, to: 7, height: 500 }, { show: 8 }, { from: 9, to: 10, height: 200 }],
    ],
  ])("%s", (_, view, kept, parts) => {
    expect(listWindow(heights, view, kept)).toEqual(parts);
  });

  it("keeps the rows' total height", () => {
    const parts = listWindow(heights, { top: 400, height: 100 }, () => false);
    const total = parts.reduce((sum, part) => sum + ("show" in part ? (heights[part.show] ?? 0) : part.height), 0);
    expect(total).toBe(1020);
  });
});
