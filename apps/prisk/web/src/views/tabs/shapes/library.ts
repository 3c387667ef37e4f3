// What the shape library and the shape formatting controls offer: the library's sections, the
// outline queries of its icons, the quick shapes, the arrow presets and the quick styles.
import type { ArrowEnd, Connector } from "../../../model";
import type { ShapeQuery } from "../../../engine/shapeQuery";
import { galleryGroups, isToolId, toolOf } from "../../../geometry/tools";

/** The Home tab's quick gallery. */
export const quickShapes: readonly string[] = [
  "textBox",
  "line",
  "lineArrow",
  "rect",
  "roundRect",
  "ellipse",
  "triangle",
  "rightArrow",
  "star5",
  "wedgeRectCallout",
];

export interface LibrarySection {
  /** "recent" or a catalogue group's id. */
  readonly id: string;
  readonly tools: readonly string[];
}

/** The library's sections: the recent tools first when there are any, then the catalogue groups; presets only leave out lines and the text box. */
export function librarySections(recent: readonly string[], presetsOnly: boolean): LibrarySection[] {
  const offered = (id: string) => !presetsOnly || toolOf(id)?.kind === "preset";
  const recentTools = presetsOnly ? [] : recent.filter(isToolId);
  const groups = galleryGroups.map((g) => ({ id: g.id, tools: g.items.filter(offered) })).filter((g) => g.tools.length > 0);
  return recentTools.length > 0 ? [{ id: "recent", tools: recentTools }, ...groups] : groups;
}

/** The icon's outline size: 18 pixels square. */
export const ICON_EMU = 171450;

const iconQueries = new Map<string, ShapeQuery | undefined>();

/** The outline query of a preset tool's icon (one object per tool); none for lines, freehand tools and the text box. */
export function iconQuery(toolId: string): ShapeQuery | undefined {
  if (iconQueries.has(toolId)) return iconQueries.get(toolId);
  const tool = toolOf(toolId);
  const query: ShapeQuery | undefined =
    tool?.kind === "preset" ? { kind: { kind: "preset", value: tool.preset }, w: ICON_EMU, h: ICON_EMU } : undefined;
  iconQueries.set(toolId, query);
  return query;
}

/** Every distinct icon query of the sections, in order. */
export function sectionQueries(sections: readonly LibrarySection[]): ShapeQuery[] {
  const ids = [...new Set(sections.flatMap((s) => s.tools))];
  return ids.flatMap((id) => iconQuery(id) ?? []);
}

export type ArrowKind = ArrowEnd["kind"];

export interface ArrowPreset {
  readonly id: string;
  readonly head: ArrowKind;
  readonly tail: ArrowKind;
}

export const arrowPresets: readonly ArrowPreset[] = [
  { id: "none", head: "none", tail: "none" },
  { id: "end", head: "none", tail: "triangle" },
  { id: "start", head: "triangle", tail: "none" },
  { id: "both", head: "triangle", tail: "triangle" },
  { id: "stealthEnd", head: "none", tail: "stealth" },
  { id: "openEnd", head: "none", tail: "arrow" },
  { id: "diamondEnd", head: "none", tail: "diamond" },
  { id: "ovalEnd", head: "none", tail: "oval" },
  { id: "ovalBoth", head: "oval", tail: "oval" },
];

/** Whether the connector's ends are the preset's; a missing end counts as none. */
export function arrowPresetChecked(preset: ArrowPreset, connector: Connector | undefined): boolean {
  if (!connector) return false;
  return (connector.head?.kind ?? "none") === preset.head && (connector.tail?.kind ?? "none") === preset.tail;
}

export type ShapeStyleKind = "fill" | "light" | "outline";

export interface ShapeStyleItem {
  /** kind + "-" + accent. */
  readonly id: string;
  readonly kind: ShapeStyleKind;
  readonly accent: number;
}

/** The quick styles: each kind in order, accents 1 to 6 within it. */
export const shapeStyleItems: readonly ShapeStyleItem[] = (["fill", "light", "outline"] as const).flatMap((kind) =>
  [1, 2, 3, 4, 5, 6].map((accent) => ({ id: `${kind}-${accent}`, kind, accent })),
);

export interface StylePreviewLook {
  /** "RRGGBB", or none for no fill. */
  readonly fill: string | undefined;
  readonly stroke: string;
  readonly strokeWidth: number;
  readonly text: string;
}

/** How a quick style's preview looks with the accent colour ("RRGGBB") and a tint function. */
export function stylePreviewLook(kind: ShapeStyleKind, accent: string, tint: (hex: string, t: number) => string): StylePreviewLook {
  switch (kind) {
    case "fill":
      return { fill: accent, stroke: tint(accent, -0.25), strokeWidth: 1, text: "#FFFFFF" };
    case "light":
      return { fill: tint(accent, 0.8), stroke: accent, strokeWidth: 1, text: "#333" };
    case "outline":
      return { fill: undefined, stroke: accent, strokeWidth: 2, text: "#333" };
  }
}
