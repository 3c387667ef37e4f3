// What the link, action, set-up and custom-show dialogs compute: slide titles, typed addresses, the
// ids and names of new custom shows, and the show settings a set-up form sends.
import type { CustomShow, ShowSettings, Slide } from "../../model";
import { editableText, shapeText } from "../../store/findShape";

/** The slide's title placeholder text on one line, or empty. */
export function slideTitleText(slide: Slide): string {
  const title = slide.shapes.find((s) => (s.placeholder === "title" || s.placeholder === "centeredTitle") && s.kind.kind === "auto");
  const body = title && shapeText(title);
  return body ? editableText(body).replace(/\s+/g, " ").trim() : "";
}

const scheme = /^[A-Za-z][A-Za-z0-9+.-]*:/;
const email = /^[^\s@/]+@[^\s@/]+\.[^\s@/]+$/;

/** A typed address as a link: any scheme kept, an e-mail address as mailto:, else a web address. */
export function normalizeLinkAddress(text: string): string {
  const typed = text.trim();
  if (typed === "" || scheme.test(typed)) return typed;
  return email.test(typed) ? `mailto:${typed}` : `https://${typed}`;
}

/** The smallest whole number from 0 that no show has as its id. */
export function nextCustomShowId(shows: readonly CustomShow[]): number {
  const used = new Set(shows.map((s) => s.id));
  let id = 0;
  while (used.has(id)) id += 1;
  return id;
}

/** Names compare trimmed and in lower case, as the engine compares them. */
export const showNameKey = (name: string) => name.trim().toLowerCase();

/** `base` 1, `base` 2, … : the first no show is named (letter case ignored). */
export function uniqueShowName(shows: readonly CustomShow[], base: string): string {
  const taken = new Set(shows.map((s) => showNameKey(s.name)));
  for (let n = 1; ; n += 1) if (!taken.has(showNameKey(`${base} ${n}`))) return `${base} ${n}`;
}

export type ShowType = "speaker" | "window" | "kiosk";

export interface SetupFields {
  readonly type: ShowType;
  readonly scrollbar: boolean;
  readonly slides: "all" | "range" | "custom";
  readonly from: number;
  readonly to: number;
  readonly customShow: number | undefined;
  readonly loop: boolean;
  readonly noNarration: boolean;
  readonly noAnimation: boolean;
  /** "#rrggbb". */
  readonly penColor: string;
  readonly timings: boolean;
}

const showTypes: readonly ShowType[] = ["speaker", "window", "kiosk"];

/** The form's values from the stored settings of a deck of `count` slides. */
export function setupFields(settings: ShowSettings, shows: readonly CustomShow[], count: number): SetupFields {
  const stored = settings["showType"];
  const type = showTypes.find((t) => t === stored) ?? "speaker";
  const named = shows.some((s) => s.id === settings.customShow);
  const pen = typeof settings["penColor"] === "string" ? settings["penColor"] : "FF0000";
  return {
    type,
    scrollbar: settings.showScrollbar,
    slides: named ? "custom" : settings.range ? "range" : "all",
    from: settings.range?.start ?? 1,
    to: settings.range?.end ?? count,
    customShow: named ? settings.customShow : shows[0]?.id,
    loop: settings.loop,
    noNarration: settings.withoutNarration,
    noAnimation: settings.withoutAnimation,
    penColor: `#${pen}`,
    timings: settings.useTimings,
  };
}

/** The settings sent for the form: kiosk loops and uses timings; red is the pen's default and not sent. */
export function setupResult(fields: SetupFields, stored: ShowSettings, count: number): ShowSettings {
  const slide = (n: number) => Math.min(Math.max(1, Math.round(n) || 1), Math.max(1, count));
  const kiosk = fields.type === "kiosk";
  const start = slide(fields.from);
  const pen = fields.penColor.replace("#", "").toUpperCase();
  return {
    loop: fields.loop || kiosk,
    withoutNarration: fields.noNarration,
    withoutAnimation: fields.noAnimation,
    useTimings: fields.timings || kiosk,
    showScrollbar: fields.scrollbar,
    showMediaControls: stored.showMediaControls,
    ...(fields.type === "speaker" ? {} : { showType: fields.type }),
    ...(fields.slides === "range" ? { range: { start, end: Math.max(start, slide(fields.to)) } } : {}),
    ...(fields.slides === "custom" && fields.customShow !== undefined ? { customShow: fields.customShow } : {}),
    ...(pen === "FF0000" ? {} : { penColor: pen }),
  };
}
