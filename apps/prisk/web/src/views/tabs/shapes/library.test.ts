import { describe, expect, it } from "vitest";
import type { Connector } from "../../../model";
import { tintColor } from "../../../color/color";
import { galleryGroups, toolOf } from "../../../geometry/tools";
import answers from "../../../../test/generated/shape-paths.json";
import { shapeKey, type ShapeQuery } from "../../../engine/shapeQuery";
import {
  arrowPresetChecked,
  arrowPresets,
  iconQuery,
  librarySections,
  quickShapes,
  sectionQueries,
  shapeStyleItems,
  stylePreviewLook,
} from "./library";

describe("the quick styles", () => {
  it("are the three kinds in order, each in accents 1 to 6", () => {
    expect(shapeStyleItems.map((s) => s.id)).toEqual(
      ["fill", "light", "outline"].flatMap((kind) => [1, 2, 3, 4, 5, 6].map((n) => `${kind}-${n}`)),
    );
    expect(shapeStyleItems.every((s) => s.id === `${s.kind}-${s.accent}`)).toBe(true);
  });

  it.each([
    ["fill", { fill: "4472C4", stroke: tintColor("4472C4", -0.25), strokeWidth: 1, text: "#FFFFFF" }],
    ["light", { fill: tintColor("4472C4", 0.8), stroke: "4472C4", strokeWidth: 1, text: "#333" }],
    ["outline", { fill: undefined, stroke: "4472C4", strokeWidth: 2, text: "#333" }],
  ] as const)("preview %s in the accent", (kind, look) => {
    expect(stylePreviewLook(kind, "4472C4", tintColor)).toEqual(look);
  });
});

describe("the arrow presets", () => {
  const straight = (ends: Partial<Connector>): Connector => ({ kind: "straight", ...ends });
  const end = (kind: "triangle" | "oval" | "none") => ({ kind, width: "medium", length: "medium" }) as const;
  const checked = (connector: Connector | undefined) => arrowPresets.filter((p) => arrowPresetChecked(p, connector)).map((p) => p.id);

  it.each([
    ["a lone triangle tail", straight({ tail: end("triangle") }), ["end"]],
    ["a triangle tail and a head of none", straight({ head: end("none"), tail: end("triangle") }), ["end"]],
    ["no ends at all", straight({}), ["none"]],
    ["a lone triangle head", straight({ head: end("triangle") }), ["start"]],
    ["ovals at both ends", straight({ head: end("oval"), tail: end("oval") }), ["ovalBoth"]],
    ["an oval head and a triangle tail", straight({ head: end("oval"), tail: end("triangle") }), []],
    ["no connector", undefined, []],
  ])("with %s check %j", (_, connector, ids) => {
    expect(checked(connector)).toEqual(ids);
  });
});

describe("the library's sections", () => {
  const catalogue = galleryGroups.map((g) => g.id);

  it("put the recent tools first, leaving out what is no tool", () => {
    const sections = librarySections(["star5", "noSuchTool", "line"], false);
    expect(sections.map((s) => s.id)).toEqual(["recent", ...catalogue]);
    expect(sections[0]?.tools).toEqual(["star5", "line"]);
    expect(librarySections([], false).map((s) => s.id)).toEqual(catalogue);
  });

  it("of presets only hold no lines, connectors, freehand tools, text box nor recent tools", () => {
    const sections = librarySections(["line", "rect"], true);
    expect(sections.map((s) => s.id)).toEqual(catalogue.filter((id) => id !== "lines"));
    const tools = sections.flatMap((s) => s.tools);
    expect(tools.filter((id) => toolOf(id)?.kind !== "preset")).toEqual([]);
    expect(tools).not.toContain("textBox");
    expect(tools).toContain("ellipse");
  });

  it("ask one 18-pixel outline per distinct preset", () => {
    const queries = sectionQueries(librarySections(["rect", "line"], false));
    const presets = galleryGroups.flatMap((g) => g.items).filter((id) => toolOf(id)?.kind === "preset");
    expect(queries).toHaveLength(presets.length);
    expect(new Set(queries.map(shapeKey)).size).toBe(presets.length);
    expect(iconQuery("rect")).toEqual({ kind: { kind: "preset", value: "rect" }, w: 171450, h: 171450 });
    expect([iconQuery("line"), iconQuery("textBox"), iconQuery("scribble")]).toEqual([undefined, undefined, undefined]);
  });

  it("have every icon's outline among the generated answers, each with a path", () => {
    const known = new Map(
      (answers as unknown as { query: ShapeQuery; answer: { paths: unknown[] } }[]).map((a) => [shapeKey(a.query), a.answer]),
    );
    const missing = sectionQueries(librarySections([], false)).filter((q) => !(known.get(shapeKey(q))?.paths.length ?? 0));
    expect(missing.map((q) => q.kind.value)).toEqual([]);
  });

  it("offer the quick shapes as tools", () => {
    expect(quickShapes.filter((id) => toolOf(id) === undefined)).toEqual([]);
  });
});
