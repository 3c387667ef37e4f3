// What the presentation editor gives the assistant: its context, the anchor an answer belongs to
// and the actions. The free question comes first in the list the pane shows.
import type { NodeId } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import type { EditorStore } from "../../store/EditorStore";
import type { EditorState } from "../../store/EditorState";
import { currentSlide, selectedShapes } from "../../store/queries";
import type { AssistantAction, AssistantContext, ApplyStep, AssistantPicture } from "../session/types";
import { bodyText, documentSize, documentText, layoutList, slideText, textShapeOf } from "./slideText";
import { shapeText } from "../../store/findShape";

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

export class PresentationAssistant {
  readonly app = "prisk";
  readonly appName = "Velkora Prisk";
  readonly textApply: readonly ApplyStep[] = [];
  readonly attachSources: readonly AttachSource[] = [];
  private readonly store: EditorStore;
  private readonly t: Translator;

  constructor(store: EditorStore, t: Translator) {
    this.store = store;
    this.t = t;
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
    return [];
  }
}
