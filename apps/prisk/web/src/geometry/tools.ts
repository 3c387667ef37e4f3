// The shape tools of the ribbon and the shape library, and the new shapes they make.
import type { ArrowEnd, ConnectorKind, GeomPath, Shape, ShapeKind, Transform } from "../model";
import type { Fill, Line } from "../model";
import type { Point } from "./frame";

export type FreehandMode = "freeform" | "scribble";

export type Tool =
  | { readonly kind: "connector"; readonly connector: ConnectorKind; readonly head: boolean; readonly tail: boolean }
  | { readonly kind: "textBox" }
  | { readonly kind: "freehand"; readonly mode: FreehandMode }
  | { readonly kind: "preset"; readonly preset: string };

/** The gallery groups in order, each with its tool ids in order. */
export const galleryGroups: readonly { readonly id: string; readonly items: readonly string[] }[] = [
  { id: "lines", items: ["line", "lineArrow", "lineDoubleArrow", "elbow", "elbowArrow", "curved", "curvedArrow", "freeform", "scribble"] },
  {
    id: "rectangles",
    items: [
      "rect",
      "roundRect",
      "snip1Rect",
      "snip2SameRect",
      "snip2DiagRect",
      "snipRoundRect",
      "round1Rect",
      "round2SameRect",
      "round2DiagRect",
    ],
  },
  {
    id: "basic",
    items: (
      "textBox ellipse triangle rtTriangle parallelogram trapezoid diamond pentagon hexagon heptagon octagon decagon " +
      "dodecagon pie chord teardrop frame halfFrame corner diagStripe plus plaque can cube bevel donut noSmoking " +
      "blockArc foldedCorner smileyFace heart lightningBolt sun moon cloud arc bracketPair bracePair leftBracket " +
      "rightBracket leftBrace rightBrace"
    ).split(" "),
  },
  {
    id: "arrows",
    items: (
      "rightArrow leftArrow upArrow downArrow leftRightArrow upDownArrow quadArrow leftRightUpArrow bentArrow " +
      "uturnArrow leftUpArrow bentUpArrow curvedRightArrow curvedLeftArrow curvedUpArrow curvedDownArrow " +
      "stripedRightArrow notchedRightArrow homePlate chevron rightArrowCallout downArrowCallout leftArrowCallout " +
      "upArrowCallout leftRightArrowCallout upDownArrowCallout quadArrowCallout circularArrow"
    ).split(" "),
  },
  { id: "equation", items: ["mathPlus", "mathMinus", "mathMultiply", "mathDivide", "mathEqual", "mathNotEqual"] },
  {
    id: "flowchart",
    items: (
      "Process AlternateProcess Decision InputOutput PredefinedProcess InternalStorage Document Multidocument " +
      "Terminator Preparation ManualInput ManualOperation Connector OffpageConnector PunchedCard PunchedTape " +
      "SummingJunction Or Collate Sort Extract Merge OnlineStorage Delay MagneticTape MagneticDisk MagneticDrum " +
      "Display OfflineStorage"
    )
      .split(" ")
      .map((name) => `flowChart${name}`),
  },
  {
    id: "stars",
    items: (
      "irregularSeal1 irregularSeal2 star4 star5 star6 star7 star8 star10 star12 star16 star24 star32 ribbon2 " +
      "ribbon ellipseRibbon2 ellipseRibbon verticalScroll horizontalScroll wave doubleWave"
    ).split(" "),
  },
  {
    id: "callouts",
    items: (
      "wedgeRectCallout wedgeRoundRectCallout wedgeEllipseCallout cloudCallout borderCallout1 borderCallout2 " +
      "borderCallout3 accentCallout1 accentCallout2 accentCallout3 callout1 callout2 callout3 " +
      "accentBorderCallout1 accentBorderCallout2 accentBorderCallout3"
    ).split(" "),
  },
  {
    id: "actionButtons",
    items: "BackPrevious ForwardNext Beginning End Home Information Return Movie Document Sound Help Blank"
      .split(" ")
      .map((name) => `actionButton${name}`),
  },
];

/** Presets offered as tools beyond the gallery. */
const extraPresets = (
  "leftCircularArrow leftRightCircularArrow leftRightRibbon nonIsoscelesTrapezoid pieWedge funnel gear6 gear9 " +
  "swooshArrow cornerTabs plaqueTabs squareTabs chartPlus chartStar chartX"
).split(" ");

const connectorTools: Readonly<Record<string, Tool>> = {
  line: { kind: "connector", connector: "straight", head: false, tail: false },
  lineArrow: { kind: "connector", connector: "straight", head: false, tail: true },
  lineDoubleArrow: { kind: "connector", connector: "straight", head: true, tail: true },
  elbow: { kind: "connector", connector: "elbow", head: false, tail: false },
  elbowArrow: { kind: "connector", connector: "elbow", head: false, tail: true },
  curved: { kind: "connector", connector: "curved", head: false, tail: false },
  curvedArrow: { kind: "connector", connector: "curved", head: false, tail: true },
};

const presetTools = new Set([...galleryGroups.flatMap((g) => g.items), ...extraPresets]);

/** The tool of an id; none for an unknown id. */
export function toolOf(id: string): Tool | undefined {
  const connector = connectorTools[id];
  if (connector) return connector;
  if (id === "textBox") return { kind: "textBox" };
  if (id === "freeform" || id === "scribble") return { kind: "freehand", mode: id };
  return presetTools.has(id) ? { kind: "preset", preset: id } : undefined;
}

export const isToolId = (id: unknown): id is string => typeof id === "string" && toolOf(id) !== undefined;

/** The frame a tool's shape gets from a click at (x, y). */
export function defaultToolFrame(tool: Tool, at: Point): Transform {
  const [w, h] = tool.kind === "textBox" ? [900000, 369332] : tool.kind === "preset" ? [914400, 914400] : [914400, 0];
  return { x: Math.round(at.x), y: Math.round(at.y), w, h, rotationDeg: 0 };
}

/** The recent-shapes list after using a tool: it first, at most ten. */
export function recentShapesAfter(list: readonly string[], id: string): string[] {
  return [id, ...list.filter((other) => other !== id)].slice(0, 10);
}

const accent = (tint: number) => ({ kind: "theme", value: { slot: "accent1", tint } }) as const;
const solid = (tint: number): Fill => ({ kind: "solid", value: accent(tint) });
const stroke = (tint: number): Line => ({ fill: solid(tint), width: 12700, dash: "solid" });
const noFill: Fill = { kind: "none" };
const insets = { left: 91440, top: 45720, right: 91440, bottom: 45720 };
const arrow: ArrowEnd = { kind: "triangle", width: "medium", length: "medium" };

const actionTargets: Readonly<Record<string, "first" | "last" | "next" | "previous" | "lastViewed">> = {
  actionButtonHome: "first",
  actionButtonBeginning: "first",
  actionButtonEnd: "last",
  actionButtonBackPrevious: "previous",
  actionButtonForwardNext: "next",
  actionButtonReturn: "lastViewed",
};

function shape(id: number, transform: Transform, kind: ShapeKind, rest: Partial<Shape>): Shape {
  return { id, name: "", kind, transform, ...rest };
}

/** A custom-geometry shape of one recorded path: filled in accent 1 when the path is filled. */
export function freeformShape(frame: Transform, path: GeomPath, id: number): Shape {
  return shape(
    id,
    frame,
    { kind: "auto", value: { geometry: { custom: { paths: [path] } } } },
    {
      fill: path.fill ? solid(0) : noFill,
      line: stroke(path.fill ? -0.25 : 0),
    },
  );
}

/** The new shape of a tool; `noWrap` makes a text box that does not wrap. */
export function newToolShape(tool: Tool, frame: Transform, id: number, noWrap = false): Shape {
  switch (tool.kind) {
    case "textBox":
      return shape(
        id,
        frame,
        {
          kind: "auto",
          value: {
            geometry: "rect",
            text: { props: { anchor: "top", insets, autofit: "resize", wrap: !noWrap }, paragraphs: [{ runs: [] }] },
          },
        },
        { fill: noFill, line: { fill: noFill, width: 12700, dash: "solid" } },
      );
    case "connector":
      return shape(
        id,
        frame,
        {
          kind: "connector",
          value: {
            kind: tool.connector,
            ...(tool.connector === "straight" ? {} : { bends: 2 }),
            ...(tool.head ? { head: arrow } : {}),
            ...(tool.tail ? { tail: arrow } : {}),
          },
        },
        { fill: noFill, line: stroke(0) },
      );
    case "freehand":
      return freeformShape(frame, { w: frame.w, h: frame.h, fill: false, stroke: true, commands: [] }, id);
    case "preset": {
      const target = actionTargets[tool.preset];
      return shape(
        id,
        frame,
        {
          kind: "auto",
          value: {
            geometry: tool.preset,
            text: {
              props: { anchor: "middle", insets, wrap: true, autofit: "none" },
              paragraphs: [{ props: { alignment: "center" }, runs: [] }],
            },
          },
        },
        {
          fill: solid(0),
          textColor: { kind: "theme", value: { slot: "light1", tint: 0 } },
          line: stroke(-0.25),
          ...(target ? { clickAction: { target: { kind: "slide", value: { kind: target } } } } : {}),
        },
      );
    }
  }
}
