// The header and footer: what the dialog starts from, the settings sent for one slide or all, and
// fields typed into text.
import type { TextField } from "../../model";
import { currentLocale } from "../../services/i18n/locale";
import { formatDateField } from "../../services/i18n/dateFields";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { withFieldRun } from "../commands/fields";
import { normalizeEditedBody } from "../commands/text";
import { editableText, shapeText } from "../findShape";
import { run } from "./editing";
import { sessionBody, commitEdit, startEdit } from "./text";
import { openDialog } from "./view";

/** The header-and-footer dialog's values. */
export interface HeaderFooterSettings {
  readonly dateOn: boolean;
  readonly auto: boolean;
  readonly format: number;
  readonly fixed: string;
  readonly slideNumber: boolean;
  readonly footerOn: boolean;
  readonly footer: string;
  readonly notOnTitle: boolean;
}

export const defaultHeaderFooter: HeaderFooterSettings = {
  dateOn: false,
  auto: true,
  format: 1,
  fixed: "",
  slideNumber: false,
  footerOn: false,
  footer: "",
  notOnTitle: false,
};

type FoundDate = { readonly auto: true; readonly format: number } | { readonly auto: false; readonly text: string };

/** The current slide's own date, footer and number placeholders decide; else the master's settings. */
export function headerFooterState(state: EditorState): HeaderFooterSettings {
  const pres = state.doc.pres;
  if (!pres) return defaultHeaderFooter;
  const slide = pres.slides.find((s) => s.id === state.ui.current);
  const master = pres.master.headerFooter;
  const byKind = (kind: string) => slide?.shapes.find((s) => s.placeholder === kind);
  const dateShape = byKind("dateTime");
  const footerShape = byKind("footer");
  const numberShape = byKind("slideNumber");
  let date: FoundDate | undefined;
  let footer: string | undefined;
  let slideNumber: boolean;
  if (dateShape || footerShape || numberShape) {
    const dateBody = dateShape && shapeText(dateShape);
    const field = dateBody?.paragraphs.flatMap((p) => p.runs).find((r) => r.field?.kind === "dateTime")?.field;
    if (field?.kind === "dateTime") date = { auto: true, format: field.value.format };
    else if (dateShape) date = { auto: false, text: dateBody ? editableText(dateBody) : "" };
    const footerBody = footerShape && shapeText(footerShape);
    footer = footerShape ? (footerBody ? editableText(footerBody) : "") : undefined;
    slideNumber = numberShape !== undefined;
  } else {
    const d = master?.date;
    if (d?.kind === "auto") date = { auto: true, format: d.value.format };
    else if (d?.kind === "fixed") date = { auto: false, text: d.value.text };
    footer = master?.footer;
    slideNumber = master?.slideNumber === true;
  }
  return {
    dateOn: date !== undefined,
    auto: date?.auto !== false,
    format: date?.auto ? date.format : 1,
    fixed: date && !date.auto ? date.text : "",
    slideNumber,
    footerOn: footer !== undefined,
    footer: footer ?? "",
    notOnTitle: master?.notOnTitle === true,
  };
}

export async function setHeaderFooter(store: EditorStore, settings: HeaderFooterSettings, all: boolean): Promise<void> {
  if (!all && store.getState().ui.current === undefined) return;
  await commitEdit(store);
  const current = store.getState().ui.current;
  if (!all && current === undefined) return;
  const date = !settings.dateOn
    ? { kind: "off" }
    : settings.auto
      ? { kind: "auto", value: { format: settings.format } }
      : { kind: "fixed", value: { text: settings.fixed } };
  await run(store, {
    type: "setHeaderFooter",
    date,
    footer: settings.footerOn ? settings.footer : null,
    slideNumber: settings.slideNumber,
    applyTo: all || current === undefined ? { kind: "all" } : { kind: "slides", value: [current] },
    notOnTitle: settings.notOnTitle,
  });
}

/**
 * Types a field at the caret of the text being edited (without a session: opens the header-and-footer
 * dialog). The session ends with the field in its body; when the engine refuses the body, the
 * session comes back as it was, so nothing typed is lost.
 */
export async function insertField(store: EditorStore, field: TextField): Promise<void> {
  const state = store.getState();
  const session = state.ui.editing;
  if (!session || session.cell) {
    openDialog(store, { kind: "headerFooter" });
    return;
  }
  const slides = state.doc.pres?.slides ?? [];
  const index = slides.findIndex((s) => s.id === state.ui.current);
  const text =
    field.kind === "slideNumber"
      ? index >= 0 && !state.ui.masterView
        ? String(index + 1)
        : "‹#›"
      : field.kind === "dateTime"
        ? formatDateField(field.value.format, new Date(), currentLocale())
        : "";
  const made = withFieldRun(sessionBody(store, session), session.start, text, field);
  store.set({ ui: { editing: undefined } });
  const done = await run(store, { type: "setTextBody", shape: session.shape, body: normalizeEditedBody(made.body) });
  if (!done) {
    if (store.getState().ui.editing === undefined) store.set({ ui: { editing: session } });
    return;
  }
  startEdit(store, session.shape);
  const now = store.getState().ui.editing;
  if (now?.shape === session.shape) {
    const caret = Math.min(made.caret, now.text.length);
    store.set({ ui: { editing: { ...now, start: caret, end: caret } } });
  }
}
