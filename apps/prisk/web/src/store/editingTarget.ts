// The slide that shape selections refer to: the current slide, or in master view a pseudo-slide
// made by the page with one dashed box per placeholder of the master or of the layout being edited.
import type { Layout, NodeId, PlaceholderDef, Presentation, Shape, Slide, SlideMaster, TextBody, TextParagraph } from "../model";
import { translate } from "../services/i18n/locale";
import type { MasterTarget } from "./EditorState";

/** The id of the master-view pseudo-slide; no real slide has it. */
export const masterSlideId: NodeId = 1999999999;
/** The pseudo-shape of the placeholder at position i has this id + i. */
export const placeholderIdBase: NodeId = 2000000000;

export const isPlaceholderId = (id: NodeId) => id >= placeholderIdBase;

/** The placeholders of the master or of the target layout (none for a layout that is gone). */
export function targetPlaceholders(pres: Presentation, target: MasterTarget): readonly PlaceholderDef[] {
  if (target.kind === "master") return pres.master.placeholders ?? [];
  return pres.layouts.find((l) => l.kind === target.value)?.placeholders ?? [];
}

/** The placeholder a pseudo-shape id stands for. */
export function placeholderOf(pres: Presentation, target: MasterTarget, id: NodeId): PlaceholderDef | undefined {
  return isPlaceholderId(id) ? targetPlaceholders(pres, target)[id - placeholderIdBase] : undefined;
}

const line = (text: string, level = 0): TextParagraph => ({ ...(level > 0 ? { props: { level } } : {}), runs: [{ text }] });
const centred = (text: string): TextParagraph => ({ props: { alignment: "center", bullet: { kind: "none" } }, runs: [{ text }] });

/** The text a placeholder of the kind shows until it is given a prompt. */
export function sampleParagraphs(kind: string): TextParagraph[] {
  switch (kind) {
    case "title":
    case "centeredTitle":
      return [line(translate("prisk.master.sampleTitle"))];
    case "subtitle":
      return [line(translate("prisk.master.sampleSubtitle"))];
    case "body":
      return [1, 2, 3, 4, 5].map((n) => line(translate(`prisk.master.sampleLevel${n}`), n - 1));
    case "picture":
      return [centred(translate("prisk.master.samplePicture"))];
    case "chart":
      return [centred(translate("prisk.master.sampleChart"))];
    case "table":
      return [centred(translate("prisk.master.sampleTable"))];
    case "dateTime":
      return [{ runs: [{ text: "", field: { kind: "dateTime", value: { format: 1 } } }] }];
    case "footer":
      return [line(translate("prisk.master.sampleFooter"))];
    case "slideNumber":
      return [{ runs: [{ text: "‹#›", field: { kind: "slideNumber" } }] }];
    default:
      return [{ runs: [] }];
  }
}

/** A body's plain text: paragraphs joined by line feeds. */
export const plainText = (paragraphs: readonly TextParagraph[]) => paragraphs.map((p) => p.runs.map((r) => r.text).join("")).join("\n");

/** What a placeholder's preview shows: its prompt a line per paragraph (levels in a body), else the sample of its kind. */
export function placeholderSampleText(ph: PlaceholderDef): TextParagraph[] {
  if (ph.prompt === undefined || ph.kind === "dateTime" || ph.kind === "slideNumber") return sampleParagraphs(ph.kind);
  return ph.prompt.split("\n").map((text, i) => {
    const level = ph.kind === "body" ? Math.min(i, 8) : 0;
    const props = level > 0 ? { props: { level } } : {};
    return text === "" ? { ...props, runs: [] } : { ...props, runs: [{ text }] };
  });
}

/** The n-th placeholder as a dashed, unfilled rectangle holding its sample text. */
export function placeholderPreviewShape(ph: PlaceholderDef, index: number): Shape {
  const text: TextBody = { props: ph.bodyDefaults ?? {}, paragraphs: placeholderSampleText(ph) };
  return {
    id: placeholderIdBase + index,
    name: ph.kind,
    kind: { kind: "auto", value: { geometry: "rect", text } },
    transform: ph.transform,
    placeholder: ph.kind,
    ...(ph.idx !== undefined ? { placeholderIdx: ph.idx } : {}),
    fill: { kind: "none" },
    line: { fill: { kind: "solid", value: { kind: "rgb", value: "A6A6A6" } }, width: 9525, dash: "dash" },
  };
}

// One pseudo-slide per mirrored master (or layout list) and target, so that repeated reads give one object.
const built = new WeakMap<SlideMaster | readonly Layout[], Map<string, Slide>>();

function preview(owner: SlideMaster | readonly Layout[], key: string, layout: string, placeholders: readonly PlaceholderDef[]): Slide {
  let slides = built.get(owner);
  if (!slides) built.set(owner, (slides = new Map()));
  let slide = slides.get(key);
  if (!slide) slides.set(key, (slide = { id: masterSlideId, layout, shapes: placeholders.map(placeholderPreviewShape) }));
  return slide;
}

/** The pseudo-slide of a layout of this layout list (the presentation's or another design's). */
export function layoutPreviewSlide(layouts: readonly Layout[], kind: string): Slide {
  return preview(layouts, kind, kind, layouts.find((l) => l.kind === kind)?.placeholders ?? []);
}

/** The pseudo-slide of the master or a layout: one dashed box with sample text per placeholder. */
export function masterPreviewSlide(pres: Presentation, target: MasterTarget): Slide {
  if (target.kind === "layout") return layoutPreviewSlide(pres.layouts, target.value);
  return preview(pres.master, "", pres.layouts[0]?.kind ?? "blank", pres.master.placeholders ?? []);
}

export function editingTarget(
  pres: Presentation | undefined,
  current: NodeId | undefined,
  masterView: MasterTarget | undefined,
): Slide | undefined {
  if (!pres) return undefined;
  if (masterView) return masterPreviewSlide(pres, masterView);
  return pres.slides.find((s) => s.id === current);
}
