// The text editing overlay: an editable page element laid exactly over the text area of the shape
// being edited, while the canvas draws that shape without its text. The browser's editing events
// become edits of the store's editing session, with an undo history of their own for the target;
// the store sends one text command when editing ends.
import { useEffect, useLayoutEffect, useMemo, useRef } from "react";
import { shapeQuery } from "../../engine/shapeQuery";
import { useShapeEntry } from "../../render/slide/shapePaths";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { placeEdit, sessionBody } from "../../store/actions/text";
import { wordAt } from "../../store/commands/text";
import type { EditingSession } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { findShape } from "../../store/findShape";
import { currentSlide } from "../../store/queries";
import { shallowEqual, useEditor } from "../../store/useEditor";
import { OverlayBox } from "./OverlayBox";
import { listenToOverlay, type OverlayLocal } from "./overlayEvents";
import { overlayGeometry } from "./overlayGeometry";
import { buildRichTextDom, offsetAtPoint, patchRichTextDom, setDomSelection } from "./richTextDom";
import { TypingHistory } from "./TypingHistory";

export interface TextOverlayProps {
  readonly store: EditorStore;
  /** Screen pixels per slide pixel. */
  readonly scale: number;
}

const targetOf = (s: EditingSession | undefined) => (s ? `${s.shape}:${s.cell ? `${s.cell.row},${s.cell.col}` : ""}` : "");

export function TextOverlay({ store, scale }: TextOverlayProps) {
  const t = useTranslate();
  const session = useEditor((s) => s.ui.editing);
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide, shallowEqual);
  const masterView = useEditor((s) => s.ui.masterView);
  const revision = useEditor((s) => s.doc.revision);
  const found = session && slide ? findShape(slide.shapes, session.shape) : undefined;
  const entry = useShapeEntry(store.shapePaths, found?.shape.kind.kind === "auto" ? shapeQuery(found.shape) : undefined);
  const geometry = useMemo(
    () =>
      pres && slide && session
        ? overlayGeometry({ pres, slide, masterView, session, body: sessionBody(store, session), entry, translate: t })
        : undefined,
    [pres, slide, masterView, session, entry, t, store],
  );

  const element = useRef<HTMLDivElement>(null);
  const promptElement = useRef<HTMLDivElement>(null);
  const local = useRef<OverlayLocal>({
    composing: false,
    content: undefined,
    backward: false,
    written: undefined,
    history: new TypingHistory(),
    target: "",
    geometry: undefined,
  });
  useLayoutEffect(() => {
    local.current.geometry = geometry;
  });

  /** The element brought up to date with the session: rebuilt when its content changed, the page selection put back. */
  const refresh = useMemo(
    () => () => {
      const el = element.current;
      const state = local.current;
      const now = store.getState().ui.editing;
      const shown = state.geometry;
      if (!el || !now || !shown || state.composing) return;
      const before = state.content;
      const content = patchRichTextDom(el, shown.paragraphs, before);
      state.content = content;
      const rebuilt = !before || before.length !== content.length || before.some((key, i) => key !== content[i]);
      if (el.ownerDocument.activeElement !== el) return;
      const written = state.written;
      const none = (el.ownerDocument.getSelection()?.rangeCount ?? 0) === 0;
      if (rebuilt || none || !written || written.start !== now.start || written.end !== now.end) {
        setDomSelection(el, now.start, now.end, state.backward && now.start !== now.end);
        state.written = { start: now.start, end: now.end };
      }
    },
    [store],
  );

  // A new target: a fresh history, the focus in the element with the selection at the session's range.
  const shown = session !== undefined && geometry !== undefined;
  const target = shown ? targetOf(session) : "";
  useLayoutEffect(() => {
    const state = local.current;
    if (target === state.target) return;
    state.target = target;
    state.history = new TypingHistory();
    state.backward = false;
    state.written = undefined;
    state.content = undefined;
    if (target !== "") element.current?.focus({ preventScroll: true });
  }, [target]);

  useLayoutEffect(() => {
    refresh();
    const prompt = promptElement.current;
    if (prompt && geometry?.prompt) buildRichTextDom(prompt, geometry.prompt);
  });

  // Editing the pointer started: once its text is in the element, the caret goes where the pointer
  // was, or the word there is selected.
  const pick = shown ? session.pick : undefined;
  useLayoutEffect(() => {
    const el = element.current;
    const now = store.getState().ui.editing;
    if (!el || !pick || !now) return;
    const at = offsetAtPoint(el, pick.x, pick.y);
    const range = at === undefined ? { start: now.start, end: now.end } : pick.word ? wordAt(now.text, at) : { start: at, end: at };
    placeEdit(store, range.start, range.end);
  }, [pick, store]);

  // After a change of the document, the focus comes back unless a field took it.
  useEffect(() => {
    const el = element.current;
    if (!el || !store.getState().ui.editing) return;
    const active = el.ownerDocument.activeElement;
    if (active === el || active instanceof HTMLInputElement || active instanceof HTMLSelectElement || active instanceof HTMLTextAreaElement)
      return;
    el.focus({ preventScroll: true });
    local.current.written = undefined;
    refresh();
  }, [revision, store, refresh]);

  useLayoutEffect(() => {
    const el = element.current;
    if (!el || !shown) return;
    return listenToOverlay(el, store, local.current, refresh);
  }, [shown, store, refresh]);

  if (!session || !geometry) return null;
  return <OverlayBox geometry={geometry} scale={scale} label={t("prisk.shapeText")} element={element} promptElement={promptElement} />;
}
