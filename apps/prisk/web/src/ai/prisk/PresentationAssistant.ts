// What the presentation editor gives the assistant: its context, the anchor an answer belongs to,
// the actions with their apply steps and the picture sources. Apply steps change the document
// only through the store, so each is one undo step like any other edit.
import type { ReactNode } from "react";
import { layoutChart, paintChartScene, slideChartOptions } from "../../charts";
import { chartSeriesOf } from "../../charts/data";
import type { NodeId, Presentation, Shape, Slide } from "../../model";
import { renderSlidePictures } from "../../print/slidePictures";
import { themePalette } from "../../color/color";
import type { Translator } from "../../services/i18n/catalogs";
import { run } from "../../store/actions/editing";
import { commitEdit } from "../../store/actions/text";
import type { EditorStore } from "../../store/EditorStore";
import type { EditorState } from "../../store/EditorState";
import { shapeText } from "../../store/findShape";
import { currentSlide, selectedShapes } from "../../store/queries";
import { wrapInTag } from "../session/prompt";
import type { AssistantAction, AssistantContext, AssistantPicture, AssistantTurn, ApplyStep } from "../session/types";
import { chooseLayoutTool, createSlidesTool, type LayoutChoice } from "./answerSchemas";
import { answerLines, cleanAltText, stripMarkdown } from "./answerText";
import { chartDataTable } from "./chartDataTable";
import { insertOutline } from "./insertOutline";
import { withoutListMarker, type OutlineSlide } from "./parseOutline";
import { preparePicture, type PictureWorkshop, pageWorkshop } from "./preparePicture";
import { layoutPreview, outlinePreview } from "./previews";
import { bodyText, documentSize, documentText, layoutList, slideText, textShapeOf } from "./slideText";
import { textBodyFromLines } from "./textBodyFromLines";

export interface PresentationAnchor {
  readonly slide: NodeId;
  readonly shape?: NodeId;
}

export interface AttachSource {
  readonly id: string;
  readonly label: string;
  unavailable(): string | undefined;
  picture(): Promise<AssistantPicture>;
}

export const plainTextRule =
  "Return only the resulting text – no preface, no quotes around it, no explanations, and no Markdown (no **, #, backticks, tables or list markers); it is inserted into the document exactly as you write it. Separate paragraphs with a blank line.";

export const altTextTask =
  'Write alternative text for the attached picture, for people who cannot see it: one or two plain sentences (at most about 250 characters) saying what it shows and, if it carries information (a chart, a diagram, text in it), that information. No preface such as "Image of", no quotes, no Markdown. Write it in the language of the document.';

export const chartTask =
  "Explain the attached chart: what it shows, the main trend or comparison, and anything notable (highest and lowest values, outliers). Take exact values from the data table in <chart_data>, not from the picture. A short paragraph or a few short lines of plain text, no Markdown.";

const emuPerPixel = 9525;

function positionOf(state: EditorState): { n: number; count: number } | undefined {
  const pres = state.doc.pres;
  const slide = currentSlide(state);
  if (!pres || !slide) return undefined;
  return { n: pres.slides.findIndex((s) => s.id === slide.id) + 1, count: pres.slides.length };
}

function selectedTextShape(state: EditorState) {
  const slide = currentSlide(state);
  if (!slide) return undefined;
  const shape = textShapeOf(slide, state.ui.selection);
  return shape && state.ui.selection.includes(shape.id) ? shape : undefined;
}

function singleSelected(state: EditorState, kind: "picture" | "chart"): Shape | undefined {
  const selected = selectedShapes(state);
  const only = selected.length === 1 ? selected[0] : undefined;
  return only?.kind.kind === kind ? only : undefined;
}

/** The answer's text as trimmed lines without Markdown. */
const linesOf = (value: unknown) => answerLines(stripMarkdown(typeof value === "string" ? value : ""));

/** A chart drawn on white at twice its size on the slide, as a PNG data URL. */
function chartPictureUrl(shape: Shape, pres: Presentation): string | undefined {
  if (shape.kind.kind !== "chart") return undefined;
  const chart = shape.kind.value;
  const width = Math.max(1, Math.round(shape.transform.w / emuPerPixel));
  const height = Math.max(1, Math.round(shape.transform.h / emuPerPixel));
  const scene = layoutChart(chart.chart, chartSeriesOf(chart), width, height, slideChartOptions(themePalette(pres.theme)));
  const canvas = document.createElement("canvas");
  canvas.width = width * 2;
  canvas.height = height * 2;
  const c = canvas.getContext("2d");
  if (!c) return undefined;
  c.fillStyle = "#FFFFFF";
  c.fillRect(0, 0, canvas.width, canvas.height);
  c.scale(2, 2);
  paintChartScene(c, scene);
  return canvas.toDataURL("image/png");
}

export class PresentationAssistant {
  readonly app = "prisk";
  readonly appName = "Velkora Prisk";
  /** The apply steps of free questions. */
  readonly textApply: readonly ApplyStep[];
  readonly attachSources: readonly AttachSource[];
  private readonly store: EditorStore;
  private readonly t: Translator;
  private readonly workshop: PictureWorkshop;
  private readonly steps: Readonly<Record<"setNotes" | "addNotes" | "replaceText" | "setAlt" | "applyLayout" | "insertSlides", ApplyStep>>;

  constructor(store: EditorStore, t: Translator, workshop: PictureWorkshop = pageWorkshop) {
    this.store = store;
    this.t = t;
    this.workshop = workshop;
    this.steps = {
      setNotes: { label: t("ai.prisk.setNotes"), run: (value: unknown, turn: AssistantTurn) => this.setNotes(value, turn, false) },
      addNotes: { label: t("ai.prisk.addNotes"), run: (value: unknown, turn: AssistantTurn) => this.setNotes(value, turn, true) },
      replaceText: { label: t("ai.prisk.replaceText"), run: (value: unknown, turn: AssistantTurn) => this.replaceText(value, turn) },
      setAlt: { label: t("ai.prisk.setAlt"), run: (value: unknown, turn: AssistantTurn) => this.setAlt(value, turn) },
      applyLayout: { label: t("ai.prisk.applyLayout"), run: (value: unknown, turn: AssistantTurn) => this.applyLayout(value, turn) },
      insertSlides: { label: t("ai.prisk.insertSlides"), run: (value: unknown) => this.insertSlides(value) },
    } satisfies Record<string, ApplyStep>;
    this.textApply = [this.steps.replaceText, this.steps.setNotes];
    this.attachSources = [
      {
        id: "picture",
        label: t("ai.pane.attachPicture"),
        unavailable: () => (this.selected("picture") ? undefined : t("ai.prisk.noPicture")),
        picture: () => this.selectedPicture(),
      },
      {
        id: "slide",
        label: t("ai.prisk.attachSlide"),
        unavailable: () => (currentSlide(this.store.getState()) ? undefined : t("ai.prisk.noSlide")),
        picture: () => this.slidePicture(),
      },
    ];
  }

  subscribe = (listener: () => void): (() => void) => this.store.subscribe(listener);

  hasSelection(): boolean {
    return currentSlide(this.store.getState()) !== undefined;
  }

  anchor(): PresentationAnchor | undefined {
    const state = this.store.getState();
    const slide = currentSlide(state);
    if (!slide) return undefined;
    const selected = selectedShapes(state);
    const single = selected.length === 1 ? selected[0] : undefined;
    const shape =
      single && (single.kind.kind === "picture" || single.kind.kind === "chart") ? single : textShapeOf(slide, state.ui.selection);
    return shape ? { slide: slide.id, shape: shape.id } : { slide: slide.id };
  }

  selectionLabel(): string {
    const state = this.store.getState();
    const at = positionOf(state);
    if (!at) return this.t("ai.prisk.ctxNone");
    return this.t(selectedTextShape(state) ? "ai.prisk.ctxShape" : "ai.prisk.ctxSlide", at);
  }

  documentSize(): number {
    return documentSize(this.store.getState().doc.pres);
  }

  context(includeDocument: boolean): AssistantContext {
    const state = this.store.getState();
    const pres = state.doc.pres;
    const slide = currentSlide(state);
    const at = positionOf(state);
    const textShape = selectedTextShape(state);
    const textBody = textShape ? shapeText(textShape) : undefined;
    let selection = "";
    if (slide) {
      selection = textBody ? bodyText(textBody) : slideText(slide);
      if (!textBody && slide.notes) selection += `\nSpeaker notes: ${slide.notes}`;
    }
    const facts = [
      at && slide ? `Current slide: ${at.n} of ${at.count}, layout ${slide.layout}` : "No slide selected",
      `Layouts of this presentation: ${pres ? layoutList(pres) : ""}`,
      ...(textBody ? ["The selection is one text box of the current slide."] : []),
    ];
    const count = pres?.slides.length ?? 0;
    return {
      app: this.app,
      title: state.doc.name ?? this.t("doc.untitled"),
      description: `Presentation with ${count} slide(s).`,
      facts,
      selection,
      selectionLabel: this.selectionLabel(),
      ...(includeDocument && pres ? { document: documentText(pres) } : {}),
    };
  }

  /** The free question. */
  ask(): AssistantAction {
    return {
      id: "ask",
      label: this.t("ai.pane.ask"),
      task: (text) => text,
      system: `Answer the user's request about their document. If the answer is text meant for the document, write it as plain text without Markdown. ${plainTextRule.replace("it is inserted", "it may be inserted")}`,
      apply: this.textApply,
    };
  }

  actions(): readonly AssistantAction[] {
    const t = this.t;
    const state = () => this.store.getState();
    const noSlide = () => (currentSlide(state()) ? undefined : t("ai.prisk.noSlide"));
    const layoutTool = () => chooseLayoutTool(state().doc.pres);
    return [
      {
        id: "outline",
        label: t("ai.prisk.outline"),
        input: { placeholder: t("ai.prisk.outlinePlaceholder"), required: true },
        task: (text) =>
          `Create presentation slides for this topic or outline: ${text}. Each slide gets a short title, 3 to 6 concise bullet points and brief speaker notes. Use the language of the request.`,
        tool: createSlidesTool,
        apply: [this.steps.insertSlides],
      },
      {
        id: "notes",
        label: t("ai.prisk.notes"),
        task: () => "Write speaker notes for the current slide: what the presenter should say, in a few short paragraphs of plain text.",
        system: plainTextRule,
        apply: [this.steps.setNotes],
        unavailable: noSlide,
      },
      {
        id: "rewrite",
        label: t("ai.prisk.rewrite"),
        task: () =>
          "Rewrite the text of the selected text box (or the slide's body) for a slide: clear, concise, parallel phrasing; one line per bullet; keep the meaning and the language.",
        system: `${plainTextRule} Write one bullet per line, without list markers.`,
        apply: [this.steps.replaceText],
        unavailable: () => {
          const slide = currentSlide(state());
          return slide && textShapeOf(slide, state().ui.selection) ? undefined : t("ai.prisk.noText");
        },
      },
      {
        id: "layout",
        label: t("ai.prisk.layout"),
        task: () => "Choose the layout of this presentation that fits the current slide's content best.",
        // The layouts are the presentation's as they are when the question is asked.
        get tool() {
          return layoutTool();
        },
        apply: [this.steps.applyLayout],
        unavailable: noSlide,
      },
      {
        id: "alt",
        label: t("ai.prisk.describePicture"),
        task: () => altTextTask,
        system: plainTextRule,
        apply: [this.steps.setAlt],
        attachments: async () => ({ images: [await this.selectedPicture()] }),
        unavailable: () => (this.selected("picture") ? undefined : t("ai.prisk.noPicture")),
      },
      {
        id: "explainChart",
        label: t("ai.prisk.explainChart"),
        task: () => chartTask,
        apply: [this.steps.addNotes],
        attachments: () => this.chartAttachment(),
        unavailable: () => (this.selected("chart") ? undefined : t("ai.prisk.noChart")),
      },
    ];
  }

  /** The preview of a finished outline or layout answer. */
  preview(turn: AssistantTurn): ReactNode {
    if (turn.action.id === "outline" && Array.isArray(turn.value)) return outlinePreview(turn.value as OutlineSlide[], this.t);
    if (turn.action.id === "layout" && typeof turn.value === "object" && turn.value !== null) {
      return layoutPreview(turn.value as LayoutChoice, this.store.getState().doc.pres);
    }
    return undefined;
  }

  // Pictures.

  private selected(kind: "picture" | "chart"): Shape | undefined {
    return singleSelected(this.store.getState(), kind);
  }

  private async selectedPicture(): Promise<AssistantPicture> {
    const shape = this.selected("picture");
    const media = shape?.kind.kind === "picture" ? this.store.media.get(shape.kind.value.media) : undefined;
    if (!shape || media === undefined) throw new Error(this.t("ai.prisk.noPicture"));
    return preparePicture(media, shape.name || this.t("ai.prisk.pictureLabel"), this.workshop);
  }

  private async slidePicture(): Promise<AssistantPicture> {
    const state = this.store.getState();
    const pres = state.doc.pres;
    const slide = currentSlide(state);
    if (!pres || !slide) throw new Error(this.t("ai.prisk.noSlide"));
    const [url = ""] = await renderSlidePictures({ pres, media: this.store.media, paths: this.store.shapePaths }, [slide]);
    if (url === "") throw new Error(this.t("ai.prisk.noSlideImage"));
    return preparePicture(url, this.t("ai.prisk.slideLabel", { n: pres.slides.indexOf(slide) + 1 }), this.workshop);
  }

  private async chartAttachment(): Promise<{ images: AssistantPicture[]; text: string }> {
    const shape = this.selected("chart");
    const pres = this.store.getState().doc.pres;
    if (!shape || shape.kind.kind !== "chart" || !pres) throw new Error(this.t("ai.prisk.noChart"));
    const url = chartPictureUrl(shape, pres);
    if (url === undefined) throw new Error(this.t("ai.prisk.noChart"));
    const picture = await preparePicture(url, shape.name || this.t("ai.prisk.chartLabel"), this.workshop);
    return { images: [picture], text: wrapInTag("chart_data", chartDataTable(chartSeriesOf(shape.kind.value))) };
  }

  // Apply steps: they act on the slide the question was asked about.

  private anchorSlide(turn: AssistantTurn): Slide {
    const state = this.store.getState();
    const anchor = turn.anchor as PresentationAnchor | undefined;
    const id = anchor?.slide ?? state.ui.current;
    if (id === undefined) throw new Error(this.t("ai.prisk.noSlide"));
    const slide = state.doc.pres?.slides.find((s) => s.id === id);
    // The slide was deleted since: nothing is applied elsewhere instead.
    if (!slide) throw new Error(this.t("ai.prisk.notApplied"));
    return slide;
  }

  private async setNotes(value: unknown, turn: AssistantTurn, append: boolean): Promise<string> {
    const slide = this.anchorSlide(turn);
    const text = linesOf(value).join("\n");
    const before = (slide.notes ?? "").trimEnd();
    const notes = append && before !== "" ? `${before}\n${text}` : text;
    if (notes !== (slide.notes ?? "")) {
      const done = await run(this.store, { type: "setNotes", slide: slide.id, notes: notes === "" ? null : notes });
      if (!done) throw new Error(this.t("ai.prisk.notApplied"));
    }
    return this.t(append ? "ai.prisk.notesAdded" : "ai.prisk.notesSet");
  }

  private async replaceText(value: unknown, turn: AssistantTurn): Promise<string> {
    const slide = this.anchorSlide(turn);
    const anchor = turn.anchor as PresentationAnchor | undefined;
    const anchored = anchor?.shape === undefined ? undefined : slide.shapes.find((s) => s.id === anchor.shape);
    const selection = slide.id === this.store.getState().ui.current ? this.store.getState().ui.selection : [];
    const shape = anchored && shapeText(anchored) ? anchored : textShapeOf(slide, selection);
    const old = shape && shapeText(shape);
    if (!shape || !old) throw new Error(this.t("ai.prisk.noText"));
    const texts = linesOf(value).map(withoutListMarker);
    const keep = texts.length === old.paragraphs.length;
    const lines = texts.map((text, i) => ({ text, level: keep ? (old.paragraphs[i]?.props?.level ?? 0) : 0 }));
    await commitEdit(this.store);
    const done = await run(this.store, { type: "setTextBody", shape: shape.id, body: textBodyFromLines(old, lines) });
    if (!done) throw new Error(this.t("ai.prisk.notApplied"));
    return this.t("ai.prisk.textReplaced");
  }

  private async setAlt(value: unknown, turn: AssistantTurn): Promise<string> {
    const slide = this.anchorSlide(turn);
    const anchor = turn.anchor as PresentationAnchor | undefined;
    const anchored = anchor?.shape === undefined ? undefined : slide.shapes.find((s) => s.id === anchor.shape);
    const shape = anchored?.kind.kind === "picture" ? anchored : this.selected("picture");
    const alt = cleanAltText(typeof value === "string" ? value : "");
    if (!shape || alt === "") throw new Error(this.t("ai.prisk.noPicture"));
    if ((shape.alt ?? "") !== alt) {
      const done = await run(this.store, { type: "setAltText", shape: shape.id, alt });
      if (!done) throw new Error(this.t("ai.prisk.notApplied"));
    }
    return this.t("ai.prisk.altSet");
  }

  private async applyLayout(value: unknown, turn: AssistantTurn): Promise<string> {
    const slide = this.anchorSlide(turn);
    const { layout } = value as LayoutChoice;
    await commitEdit(this.store);
    const done = await run(this.store, { type: "setSlideLayout", slide: slide.id, layout });
    if (!done) throw new Error(this.t("ai.prisk.notApplied"));
    return this.t("ai.prisk.layoutApplied");
  }

  private async insertSlides(value: unknown): Promise<string> {
    await commitEdit(this.store);
    if (!this.store.getState().doc.pres) throw new Error(this.t("ai.prisk.noSlide"));
    const added = await insertOutline(this.store, this.store.getState().ui.current, value as OutlineSlide[]);
    if (added.length === 0) throw new Error(this.t("ai.prisk.notApplied"));
    return this.t("ai.prisk.inserted", { count: added.length });
  }
}
