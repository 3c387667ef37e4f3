// Writes a chart scene as SVG text: shared clip rectangles, gradients and one shadow filter in its
// definitions, every id under a prefix of its own so that charts on one page never share ids, and
// every text and attribute escaped.
import type { ChartScene, SceneGradient, SceneItem, ScenePath, SceneRect, SceneText } from "../layout/types";
import { chartFontFamilies, defaultFamilies } from "./fonts";

let written = 0;

export function escapeSvg(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

type Attrs = Record<string, string | number | undefined>;

function element(name: string, attrs: Attrs, content?: string): string {
  const list = Object.entries(attrs)
    .filter((e): e is [string, string | number] => e[1] !== undefined)
    .map(([k, v]) => ` ${k}="${escapeSvg(String(v))}"`)
    .join("");
  return content === undefined ? `<${name}${list}/>` : `<${name}${list}>${content}</${name}>`;
}

function strokeAttrs(item: { stroke?: string; lineWidth?: number; dash?: readonly number[] }): Attrs {
  if (!item.stroke) return { stroke: "none" };
  return {
    stroke: item.stroke,
    "stroke-width": item.lineWidth ?? 1,
    "stroke-dasharray": item.dash && item.dash.length > 0 ? item.dash.join(" ") : undefined,
  };
}

const anchors = { left: "start", center: "middle", right: "end" } as const;
const baselines = { top: "hanging", middle: "central", bottom: "text-after-edge" } as const;

class Definitions {
  private readonly clips = new Map<string, string>();
  private readonly gradientParts: string[] = [];
  private shadow = false;
  private readonly parts: string[] = [];

  constructor(readonly prefix: string) {}

  clip(box: { x: number; y: number; w: number; h: number } | undefined): string | undefined {
    if (!box) return undefined;
    const key = `${box.x},${box.y},${box.w},${box.h}`;
    let id = this.clips.get(key);
    if (id === undefined) {
      id = `${this.prefix}${this.clips.size}`;
      this.clips.set(key, id);
      this.parts.push(
        element("clipPath", { id }, element("rect", { x: box.x, y: box.y, width: Math.max(0, box.w), height: Math.max(0, box.h) })),
      );
    }
    return `url(#${id})`;
  }

  gradient(g: SceneGradient): string {
    const id = `${this.prefix}g${this.gradientParts.length}`;
    const stops = g.stops.map((s) => element("stop", { offset: Math.min(1, Math.max(0, s.pos)), "stop-color": s.color })).join("");
    const attrs: Attrs = g.radial
      ? { id, gradientUnits: "userSpaceOnUse", cx: g.x0, cy: g.y0, r: g.r || 1 }
      : { id, gradientUnits: "userSpaceOnUse", x1: g.x0, y1: g.y0, x2: g.x1, y2: g.y1 };
    this.gradientParts.push(element(g.radial ? "radialGradient" : "linearGradient", attrs, stops));
    return `url(#${id})`;
  }

  shadowFilter(): string {
    this.shadow = true;
    return `url(#${this.prefix}shadow)`;
  }

  toString(): string {
    const filter = this.shadow
      ? element(
          "filter",
          { id: `${this.prefix}shadow`, x: "-5%", y: "-5%", width: "115%", height: "115%" },
          element("feDropShadow", { dx: 2, dy: 2, stdDeviation: 2, "flood-opacity": 0.4 }),
        )
      : "";
    const all = [...this.parts, ...this.gradientParts, filter].join("");
    return all === "" ? "" : `<defs>${all}</defs>`;
  }
}

function rectSvg(r: SceneRect, defs: Definitions): string {
  const fill = r.gradient ? defs.gradient(r.gradient) : (r.fill ?? (r.shadow ? "#FFFFFF" : "none"));
  const box = { x: r.x, y: r.y, width: Math.max(0, r.w), height: Math.max(0, r.h) };
  const corners = r.radius !== undefined ? { rx: r.radius, ry: r.radius } : {};
  const filter = r.shadow ? defs.shadowFilter() : undefined;
  if (!r.image) return element("rect", { ...box, ...corners, fill, ...strokeAttrs(r), filter });
  return [
    element("rect", { ...box, ...corners, fill, stroke: "none", filter }),
    element("image", { ...box, href: r.image, preserveAspectRatio: "none" }),
    element("rect", { ...box, ...corners, fill: "none", ...strokeAttrs(r) }),
  ].join("");
}

function pathSvg(p: ScenePath, defs: Definitions): string {
  return element("path", {
    d: p.d,
    fill: p.fill ?? "none",
    "fill-rule": "evenodd",
    ...strokeAttrs(p),
    "stroke-linejoin": p.join,
    "stroke-linecap": p.cap,
    "clip-path": defs.clip(p.clip),
  });
}

function textSvg(t: SceneText): string {
  return element(
    "text",
    {
      x: t.x,
      y: t.y,
      "font-size": t.size,
      "font-family": t.font !== undefined ? chartFontFamilies(t.font, "") : undefined,
      "font-weight": t.bold ? "bold" : undefined,
      "font-style": t.italic ? "italic" : undefined,
      fill: t.color,
      "text-anchor": anchors[t.align ?? "left"],
      "dominant-baseline": baselines[t.baseline ?? "top"],
      transform: t.rotate ? `rotate(${t.rotate} ${t.x} ${t.y})` : undefined,
    },
    escapeSvg(t.text),
  );
}

function itemSvg(item: SceneItem, defs: Definitions): string {
  if (item.t === "rect") return rectSvg(item, defs);
  if (item.t === "path") return pathSvg(item, defs);
  return textSvg(item);
}

/** The SVG document of a scene; ids begin with `idPrefix`, by default one of its own per call. */
export function chartSceneSvg(scene: ChartScene, idPrefix?: string): string {
  const defs = new Definitions(idPrefix ?? `vkc${++written}-`);
  const body = scene.items.map((item) => itemSvg(item, defs)).join("");
  return element(
    "svg",
    {
      xmlns: "http://www.w3.org/2000/svg",
      width: scene.width,
      height: scene.height,
      viewBox: `0 0 ${scene.width} ${scene.height}`,
      "font-family": defaultFamilies.replace(/'/g, ""),
    },
    `${defs.toString()}${body}`,
  );
}
