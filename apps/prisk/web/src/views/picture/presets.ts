// The choices the Picture Format tab offers: correction and transparency steps, border weights,
// recolourings (the duotones in the theme's accents), shadows, picture styles and the crop handles.
import type { Line, PictureShadow, Recolor } from "../../model";
import { channelsHex, hexChannels } from "../../color/hsl";

export const correctionSteps: readonly number[] = [-0.4, -0.2, 0, 0.2, 0.4];
export const transparencySteps: readonly number[] = [0, 0.15, 0.3, 0.5, 0.65, 0.8];
/** Points. */
export const borderWeights: readonly number[] = [0.75, 1.5, 2.25, 3, 4.5, 6];

export interface RecolorPreset {
  readonly id: string;
  readonly recolor: Recolor;
  readonly label: string;
  readonly params?: Readonly<Record<string, string | number>>;
}

/** Each channel of the accent multiplied by 0.35: the dark end of its duotone. */
export const duotoneDark = (accent: string): string =>
  channelsHex(...(hexChannels(accent).map((c) => c * 0.35) as [number, number, number]));

/** The recolourings, the six duotones from the accents ("RRGGBB", accent 1 first). */
export function recolorPresets(accents: readonly string[]): RecolorPreset[] {
  const bw = (n: number): RecolorPreset => ({
    id: `bw${n}`,
    recolor: { kind: "blackWhite", value: { threshold: n / 100 } },
    label: `prisk.pic.bw${n}`,
  });
  return [
    { id: "none", recolor: { kind: "none" }, label: "prisk.pic.noRecolor" },
    { id: "grayscale", recolor: { kind: "grayscale" }, label: "prisk.pic.grayscale" },
    { id: "sepia", recolor: { kind: "sepia" }, label: "prisk.pic.sepia" },
    bw(25),
    bw(50),
    bw(75),
    ...[1, 2, 3, 4, 5, 6].map((n): RecolorPreset => ({
      id: `duo${n}`,
      recolor: { kind: "duotone", value: { dark: duotoneDark(accents[n - 1] ?? "000000"), light: "FFFFFF" } },
      label: `prisk.pic.duotoneN`,
      params: { n },
    })),
  ];
}

export interface ShadowPreset {
  readonly id: string;
  readonly label: string;
  readonly shadow: PictureShadow | undefined;
}

const black = { kind: "rgb", value: "000000" } as const;
const offset = (id: string, directionDeg: number): ShadowPreset => ({
  id,
  label: `prisk.pic.shadow.${id}`,
  shadow: { color: black, alpha: 0.4, blur: 50800, distance: 38100, directionDeg },
});

export const shadowPresets: readonly ShadowPreset[] = [
  { id: "none", label: "prisk.pic.noShadow", shadow: undefined },
  offset("br", 45),
  offset("b", 90),
  offset("bl", 135),
  offset("r", 0),
  { id: "c", label: "prisk.pic.shadow.c", shadow: { color: black, alpha: 0.4, blur: 127000, distance: 0, directionDeg: 0 } },
  { id: "far", label: "prisk.pic.shadow.far", shadow: { color: black, alpha: 0.35, blur: 152400, distance: 114300, directionDeg: 45 } },
];

export interface PictureStyle {
  readonly id: string;
  readonly label: string;
  /** The crop-to-shape preset; none for the plain rectangle. */
  readonly geometry: string | undefined;
  /** A line whose fill is none stands for no border. */
  readonly line: Line;
  readonly shadow: PictureShadow | undefined;
}

const solid = (rgb: string, pt: number): Line => ({
  fill: { kind: "solid", value: { kind: "rgb", value: rgb } },
  width: Math.round(pt * 12700),
  dash: "solid",
});
const noLine: Line = { fill: { kind: "none" }, width: 12700, dash: "solid" };
const shadowOf = (id: string) => shadowPresets.find((s) => s.id === id)?.shadow;

const styleRows: readonly (readonly [string, string | undefined, Line, string])[] = [
  ["plain", undefined, noLine, "none"],
  ["frame", undefined, solid("FFFFFF", 6), "br"],
  ["thinBlack", undefined, solid("000000", 1.5), "none"],
  ["rounded", "roundRect", noLine, "b"],
  ["roundedFrame", "roundRect", solid("FFFFFF", 4.5), "br"],
  ["oval", "ellipse", noLine, "none"],
  ["ovalFrame", "ellipse", solid("FFFFFF", 4.5), "c"],
  ["soft", undefined, noLine, "far"],
  ["snip", "snip1Rect", solid("404040", 2.25), "none"],
  ["hexagon", "hexagon", noLine, "br"],
];

export const pictureStyles: readonly PictureStyle[] = styleRows.map(([id, geometry, line, shadow]) => ({
  id,
  label: `prisk.pic.style.${id}`,
  geometry,
  line,
  shadow: shadowOf(shadow),
}));

export type CropHandleId = "tl" | "t" | "tr" | "r" | "br" | "b" | "bl" | "l";

export interface CropHandle {
  readonly id: CropHandleId;
  /** Fractions of the frame. */
  readonly x: number;
  readonly y: number;
  readonly cursor: string;
}

export const cropHandles: readonly CropHandle[] = [
  { id: "tl", x: 0, y: 0, cursor: "nwse-resize" },
  { id: "t", x: 0.5, y: 0, cursor: "ns-resize" },
  { id: "tr", x: 1, y: 0, cursor: "nesw-resize" },
  { id: "r", x: 1, y: 0.5, cursor: "ew-resize" },
  { id: "br", x: 1, y: 1, cursor: "nwse-resize" },
  { id: "b", x: 0.5, y: 1, cursor: "ns-resize" },
  { id: "bl", x: 0, y: 1, cursor: "nesw-resize" },
  { id: "l", x: 0, y: 0.5, cursor: "ew-resize" },
];
