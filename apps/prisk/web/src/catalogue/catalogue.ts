// The catalogue of animation effects and transition kinds. The directions, options and built-in
// motion paths are the engine's own (generated from its effect and transition tables); the page
// adds the columns only it uses: class, durations, default direction, amount, colour and the
// direction a transition gets when picked from the gallery.
import animTableData from "../generated/anim-tables.json";

export type EffectClass = "entrance" | "emphasis" | "path" | "media";

export interface EffectEntry {
  readonly class: EffectClass;
  readonly defaultDurationMs: number;
  readonly defaultDirection: string | undefined;
  readonly directions: readonly string[];
  readonly defaultAmount: number | undefined;
  readonly defaultColor: string | undefined;
  /** Built-in motion paths by direction, with the key "default". */
  readonly paths: Readonly<Record<string, string>>;
}

export interface TransitionEntry {
  readonly defaultDurationMs: number;
  readonly defaultDirection: string | undefined;
  readonly directions: readonly string[];
  readonly galleryDirection: string | undefined;
  readonly defaultOption: string | undefined;
  readonly options: readonly string[];
}

type EffectColumns = readonly [string, EffectClass, number, string?, number?, string?];

// effect, class, default duration (ms), default direction, default amount, default colour
const effectColumns: readonly EffectColumns[] = [
  ["appear", "entrance", 0],
  ["fade", "entrance", 500],
  ["flyIn", "entrance", 500, "down"],
  ["float", "entrance", 1000, "up"],
  ["split", "entrance", 500, "verticalOut"],
  ["wipe", "entrance", 500, "down"],
  ["circle", "entrance", 2000, "in"],
  ["box", "entrance", 2000, "in"],
  ["diamond", "entrance", 2000, "in"],
  ["plus", "entrance", 2000, "in"],
  ["wheel", "entrance", 2000, undefined, 1],
  ["randomBars", "entrance", 500, "horizontal"],
  ["growTurn", "entrance", 500],
  ["zoom", "entrance", 500, "objectCenter"],
  ["swivel", "entrance", 2000, "horizontal"],
  ["bounce", "entrance", 2000],
  ["pulse", "emphasis", 500],
  ["colorPulse", "emphasis", 500, undefined, undefined, "FF0000"],
  ["teeter", "emphasis", 500],
  ["spin", "emphasis", 2000, undefined, 360],
  ["growShrink", "emphasis", 2000, undefined, 150],
  ["desaturate", "emphasis", 500],
  ["darken", "emphasis", 500],
  ["lighten", "emphasis", 500],
  ["transparency", "emphasis", 500, undefined, 50],
  ["objectColor", "emphasis", 2000, undefined, undefined, "FF0000"],
  ["lineColor", "emphasis", 2000, undefined, undefined, "FF0000"],
  ["fillColor", "emphasis", 2000, undefined, undefined, "FF0000"],
  ["brushColor", "emphasis", 500, undefined, undefined, "FF0000"],
  ["fontColor", "emphasis", 2000, undefined, undefined, "FF0000"],
  ["underline", "emphasis", 500],
  ["boldFlash", "emphasis", 500],
  ["boldReveal", "emphasis", 500],
  ["wave", "emphasis", 500],
  ["pathLines", "path", 2000, "down"],
  ["pathArcs", "path", 2000, "down"],
  ["pathTurns", "path", 2000, "down"],
  ["pathShapes", "path", 2000],
  ["pathLoops", "path", 2000],
  ["pathCustom", "path", 2000],
  ["mediaPlay", "media", 0],
  ["mediaPause", "media", 0],
  ["mediaStop", "media", 0],
];

// kind, default duration (ms), default direction, gallery direction
const transitionColumns: readonly (readonly [string, number, string?, string?])[] = [
  ["none", 0],
  ["fade", 700],
  ["push", 1000, "left", "up"],
  ["wipe", 1000, "left", "left"],
  ["cover", 1000, "left", "left"],
  ["split", 1500, "horizontalOut", "verticalOut"],
  ["cut", 0],
  ["zoom", 500, "out", "in"],
  ["vortex", 3000, "left", "left"],
  ["ripple", 1400, "center", "center"],
  ["honeycomb", 3000],
  ["glitter", 2000, "left", "left"],
  ["shred", 2000, "in", "in"],
  ["switch", 1250, "left", "right"],
  ["flip", 1000, "left", "right"],
  ["gallery", 1600, "left", "left"],
  ["cube", 1000, "left", "left"],
  ["doors", 1400, "vertical", "vertical"],
  ["box", 1600, "left", "left"],
  ["reveal", 1400, "left", "left"],
  ["fallOver", 2000, "left", "left"],
  ["drape", 2000, "left", "left"],
  ["curtains", 2750],
  ["wind", 2000, "left", "left"],
  ["prestige", 2000],
  ["fracture", 2000],
  ["crush", 2000],
  ["peelOff", 1000, "left", "left"],
  ["pageCurl", 1000, "left", "left"],
  ["airplane", 2000, "left", "left"],
  ["origami", 2000, "left", "left"],
  ["morph", 2000],
];

interface SharedTables {
  readonly effects: readonly {
    readonly effect: string;
    readonly directions: readonly string[];
    readonly paths: Readonly<Record<string, string>>;
  }[];
  readonly transitions: readonly { readonly kind: string; readonly directions: readonly string[]; readonly options: readonly string[] }[];
}

/** The engine's columns: directions, options (default first) and built-in motion paths. */
export const animTables = animTableData as unknown as SharedTables;

const sharedEffects = new Map(animTables.effects.map((e) => [e.effect, e]));
const sharedTransitions = new Map(animTables.transitions.map((t) => [t.kind, t]));

export const effectOrder: readonly string[] = effectColumns.map(([effect]) => effect);

export const effects: Readonly<Record<string, EffectEntry>> = Object.fromEntries(
  effectColumns.map(([effect, cls, defaultDurationMs, defaultDirection, defaultAmount, defaultColor]) => {
    const shared = sharedEffects.get(effect);
    return [
      effect,
      {
        class: cls,
        defaultDurationMs,
        defaultDirection,
        directions: shared?.directions ?? [],
        defaultAmount,
        defaultColor,
        paths: shared?.paths ?? {},
      },
    ];
  }),
);

export const transitions: Readonly<Record<string, TransitionEntry>> = Object.fromEntries(
  transitionColumns.map(([kind, defaultDurationMs, defaultDirection, galleryDirection]) => {
    const shared = sharedTransitions.get(kind);
    const options = shared?.options ?? [];
    return [
      kind,
      { defaultDurationMs, defaultDirection, directions: shared?.directions ?? [], galleryDirection, defaultOption: options[0], options },
    ];
  }),
);

export const transitionKinds: readonly string[] = transitionColumns.map(([kind]) => kind);

export const catalogue = { effectOrder, effects, transitions } as const;

/** The transition gallery's groups, in order. */
export const transitionGroups: readonly { readonly id: "subtle" | "exciting"; readonly kinds: readonly string[] }[] = [
  { id: "subtle", kinds: ["none", "morph", "fade", "push", "wipe", "split", "reveal", "cut", "cover", "shred", "zoom"] },
  {
    id: "exciting",
    kinds: [
      "fallOver",
      "drape",
      "curtains",
      "wind",
      "prestige",
      "fracture",
      "crush",
      "peelOff",
      "pageCurl",
      "airplane",
      "origami",
      "honeycomb",
      "glitter",
      "vortex",
      "ripple",
      "switch",
      "flip",
      "gallery",
      "cube",
      "doors",
      "box",
    ],
  },
];
