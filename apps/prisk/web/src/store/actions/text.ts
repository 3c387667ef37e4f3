// Text editing: the session (starting, typing, ending it and sending its change), the text targets
// and every formatting action on them. Offsets in the session are UTF-16 units of its plain text;
// the builders turn them into the code points of the commands.
import type { Bullet, PriskCommand, RunProperties, Shape, Slide, TextBody, Transform } from "../../model";
import { wrapCommands } from "../../model";
import {
  fontSizeStep,
  levelCommands,
  lineSpacingCommand,
  runPropsCommands,
  selectedParagraphs,
  alignmentCommand,
  bulletCommand,
  bulletOfKind,
} from "../commands/paragraphs";
import { bodyFromPlainText, defaultBody, editableText, normalizeEditedBody, replaceText, textDiff, typedOver } from "../commands/text";
import { caretFormat, inheritedRunAt, runAt, storedBody } from "../caretFormat";
import type { EditingSession, EditorState, EditPick } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { cellText, shapeText } from "../findShape";
import { currentSlide, foundShape, selectedShapes } from "../queries";
import { inMasterView, run, runBuilt, runOnSelected } from "./editing";

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

/** The session's body: its edited body, else one rebuilt from its text over the stored (or default) body. */
export function sessionBody(store: EditorStore, session: EditingSession): TextBody {
  return session.body ?? bodyFromPlainText(session.text, storedBody(store.getState(), session) ?? defaultBody("top"));
}

/**
 * Starts editing a shape's text (a table's first cell); the selection becomes its top-level shape.
 * The caret is at the end of the text, or at the pointer's place once the text is shown there.
 */
export function startEdit(store: EditorStore, id: number, pick?: EditPick): void {
  const state = store.getState();
  const found = foundShape(state, id);
  if (!found) return;
  const { shape, top } = found;
  const old = state.ui.editing;
  if (old && (old.shape !== id || old.cell)) void commitEdit(store);
  let session: EditingSession | undefined;
  if (shape.kind.kind === "table") {
    const text = editableText(cellText(shape, { row: 0, col: 0 }) ?? defaultBody("top"));
    session = { shape: id, cell: { row: 0, col: 0 }, text, start: text.length, end: text.length };
  } else if (shape.kind.kind === "auto" && shape.kind.value.geometry !== "line") {
    const text = editableText(shape.kind.value.text ?? defaultBody());
    session = { shape: id, text, start: text.length, end: text.length, ...(pick ? { pick } : {}) };
  }
  if (session) store.set({ ui: { editing: session, selection: [top.id], editPoints: undefined, handleFocus: undefined } });
}

/** The session's text after typing, with its caret: the change is laid into the session body. */
export function updateEdit(store: EditorStore, text: string, start: number, end: number): void {
  const session = store.getState().ui.editing;
  if (!session) return;
  if (text === session.text) {
    if (start !== session.start || end !== session.end) store.set({ ui: { editing: { ...session, start, end } } });
    return;
  }
  const change = textDiff(session.text, text, end);
  const body = replaceText(sessionBody(store, session), change.from, change.to, change.insert);
  store.set({ ui: { editing: { ...session, text, body, start, end } } });
}

/** Replaces a range of the session's text (clamped, either order); the caret goes after the insertion. */
export function editText(store: EditorStore, from: number, to: number, insert: string): void {
  const session = store.getState().ui.editing;
  if (!session) return;
  const clamp = (n: number) => Math.max(0, Math.min(session.text.length, n));
  const a = clamp(Math.min(from, to));
  const b = clamp(Math.max(from, to));
  const inserted = insert.replace(/\r\n?/g, "\n");
  const text = session.text.slice(0, a) + inserted + session.text.slice(b);
  const body = replaceText(sessionBody(store, session), a, b, inserted);
  const caret = a + inserted.length;
  store.set({ ui: { editing: { ...session, text, body, start: caret, end: caret } } });
}

/** Puts the session's selection where the pointer picked it; the pick is done. */
export function placeEdit(store: EditorStore, start: number, end: number): void {
  const session = store.getState().ui.editing;
  if (!session) return;
  const { pick: _done, ...rest } = session;
  void _done;
  const clamp = (n: number) => Math.max(0, Math.min(session.text.length, n));
  store.set({ ui: { editing: { ...rest, start: clamp(Math.min(start, end)), end: clamp(Math.max(start, end)) } } });
}

export function restoreEdit(store: EditorStore, text: string, body: TextBody | undefined, start: number, end: number): void {
  const session = store.getState().ui.editing;
  if (session) store.set({ ui: { editing: { ...session, text, ...(body ? { body } : { body: undefined }), start, end } } });
}

/**
 * Ends the session and sends its change. When the engine refuses it, the session comes back as it
 * was (unless another one started meanwhile), so that nothing typed is lost.
 */
export async function commitEdit(store: EditorStore): Promise<void> {
  const session = store.getState().ui.editing;
  if (!session) return;
  await endSession(store, session);
}

/**
 * Ends the session and sends its pending text with the commands that follow it, in one request;
 * when the engine refuses it the session comes back, unless another one started meanwhile. Gives
 * false when the engine refused it.
 */
export async function endSession(store: EditorStore, session: EditingSession, after: readonly PriskCommand[] = []): Promise<boolean> {
  const pending = pendingText(store, session);
  // Translated for master view as for an open session, so that no text level applies.
  const wrapped = wrapCommands(pending ? [pending, ...after] : after);
  const command = wrapped && inMasterView(store, wrapped, true);
  const left = storedBody(store.getState(), session);
  store.set({ ui: { editing: undefined } });
  if (!command) return true;
  // A cell's text is sent once the requests before it are answered: when one of them changed the
  // cell (a bold asked just before Tab), the typed text goes over the cell as it left it, or
  // nothing when the cell holds that text already.
  let needed = true;
  const done = !session.cell
    ? await run(store, command)
    : await runBuilt(
        store,
        () => {
          const stored = storedBody(store.getState(), session);
          if (!stored || !left || same(stored, left)) return command;
          const over = typedOver(stored, session.text, session.end);
          const text = over && pendingText(store, { ...session, body: over });
          const rebuilt = wrapCommands(text ? [text, ...after] : after);
          needed = rebuilt !== undefined;
          return rebuilt && inMasterView(store, rebuilt, true);
        },
        true,
      );
  const refused = !done && needed;
  if (refused && pending && store.getState().ui.editing === undefined && foundShape(store.getState(), session.shape)) {
    store.set({ ui: { editing: session } });
  }
  return !refused;
}

/** The command that ending the session would send, or none when it changed nothing. */
export function pendingText(store: EditorStore, session: EditingSession): PriskCommand | undefined {
  const state = store.getState();
  const found = foundShape(state, session.shape);
  const slide = currentSlide(state);
  const pres = state.doc.pres;
  if (!found || !slide || !pres) return undefined;
  const stored = storedBody(state, session);
  if (session.cell) {
    const body = normalizeEditedBody(sessionBody(store, session));
    if (stored && same(normalizeEditedBody(stored), body)) return undefined;
    return { type: "setTableCellText", shape: session.shape, row: session.cell.row, col: session.cell.col, body };
  }
  if (
    stored &&
    (session.body ? same(normalizeEditedBody(session.body), normalizeEditedBody(stored)) : editableText(stored) === session.text)
  ) {
    return undefined;
  }
  let body = normalizeEditedBody(sessionBody(store, session));
  const { shape } = found;
  if (body.props.autofit === "shrink") {
    const props = store.textFit.shrink(pres, slide, shape, body, shape.transform);
    if (props) body = { ...body, props };
  }
  const set: PriskCommand = { type: "setTextBody", shape: shape.id, body };
  if (body.props.autofit === "resize" && found.parents.length === 0) {
    const size = store.textFit.resize(pres, slide, shape, body);
    if (size && (size.w !== shape.transform.w || size.h !== shape.transform.h)) {
      return { type: "compound", commands: [set, { type: "setTransform", shapes: [[shape.id, { ...shape.transform, ...size }]] }] };
    }
  }
  return set;
}

/** A "setTransform" with the body properties of resized "shrink" bodies recomputed for their new size. */
export function withAutofit(store: EditorStore, command: PriskCommand): PriskCommand {
  if (command.type !== "setTransform") return command;
  const state = store.getState();
  const slide = currentSlide(state);
  const pres = state.doc.pres;
  if (!slide || !pres) return command;
  const extra: PriskCommand[] = [];
  for (const [id, frame] of command.shapes) {
    const shape = foundShape(state, id)?.shape;
    const body = shape && shapeText(shape);
    if (!shape || body?.props.autofit !== "shrink" || (frame.w === shape.transform.w && frame.h === shape.transform.h)) continue;
    const props = store.textFit.shrink(pres, slide, { ...shape, transform: frame }, body, frame);
    if (props) extra.push({ type: "setBodyProps", shapes: [id], props });
  }
  return extra.length > 0 ? { type: "compound", commands: [command, ...extra] } : command;
}

/** The shapes text formatting works on: the edited one, none in a cell, else the selected text shapes. */
export function textTargets(state: EditorState): Shape[] {
  const session = state.ui.editing;
  if (session) {
    const shape = session.cell ? undefined : foundShape(state, session.shape)?.shape;
    return shape ? [shape] : [];
  }
  return selectedShapes(state).filter((s) => s.kind.kind === "auto" && s.kind.value.geometry !== "line" && s.kind.value.text);
}

interface Target {
  readonly shape: Shape;
  readonly body: TextBody;
  /** The paragraphs the formatting works on. */
  readonly paragraphs: number[];
  /** The session's range, for the edited shape. */
  readonly range: { start: number; end: number } | undefined;
  /** The pending text change in front of the edited shape's commands. */
  readonly pending: PriskCommand | undefined;
}

/**
 * The targets as they are now. The edited shape's range is the one `asked` had while the session's
 * text is still the one it was asked on: a click that moves the caret before an earlier request is
 * answered does not move the change.
 */
function targets(store: EditorStore, asked: EditingSession | undefined): Target[] {
  const state = store.getState();
  const session = state.ui.editing;
  return textTargets(state).map((shape) => {
    if (session && !session.cell && session.shape === shape.id) {
      const body = sessionBody(store, session);
      const at = asked?.shape === session.shape && asked.text === session.text ? asked : session;
      const range = { start: at.start, end: at.end };
      return { shape, body, paragraphs: selectedParagraphs(body, range), range, pending: pendingText(store, session) };
    }
    const body = shapeText(shape) ?? defaultBody();
    return { shape, body, paragraphs: selectedParagraphs(body, undefined), range: undefined, pending: undefined };
  });
}

/**
 * Sends each target's pending text and commands as one request. The commands are built once every
 * earlier request is answered: a step that follows another at once (Tab, then a size step) reads
 * the text as the first one left it, and does not send the typed text again over the older body.
 */
async function format(store: EditorStore, build: (target: Target) => PriskCommand | readonly PriskCommand[] | undefined): Promise<void> {
  const asked = store.getState().ui.editing;
  await runBuilt(store, () =>
    wrapCommands(
      targets(store, asked).flatMap((target) => {
        const built = build(target);
        const list = built === undefined ? [] : "type" in built ? [built as PriskCommand] : (built as readonly PriskCommand[]);
        return list.length > 0 && target.pending ? [target.pending, ...list] : list;
      }),
    ),
  );
}

/** Run properties, or the change to make of the run at the caret (a flip of bold, a size step). */
export type RunPatch = RunProperties | ((run: RunProperties) => RunProperties);

/**
 * Run properties over the cell, the session's range (or its whole body at a caret), or every
 * target. A patch made from the caret's run is made once the requests before it are answered, from
 * the text as they left it: bold pressed twice at once turns it on and then off.
 */
export async function applyRunPatch(store: EditorStore, patch: RunPatch): Promise<void> {
  const made = (run: () => RunProperties) => (typeof patch === "function" ? patch(run()) : patch);
  const session = store.getState().ui.editing;
  if (session?.cell) {
    const { shape, cell } = session;
    await runBuilt(store, () => {
      const state = store.getState();
      const now = state.ui.editing;
      // The cell as the session holds it, or as stored when the session has left it meanwhile.
      const here = now?.shape === shape && now.cell?.row === cell.row && now.cell.col === cell.col ? now : undefined;
      const body = here ? sessionBody(store, here) : storedBody(state, session);
      if (!body) return undefined;
      const at = here && here.text !== session.text ? here : session;
      const change = made(() => runAt(body, at.start, at.end));
      const patched = {
        ...body,
        paragraphs: body.paragraphs.map((p) => ({ ...p, runs: p.runs.map((r) => ({ ...r, props: { ...r.props, ...change } })) })),
      };
      return { type: "setTableCellText", shape, row: cell.row, col: cell.col, body: normalizeEditedBody(patched) };
    });
    return;
  }
  let change: RunProperties | undefined;
  await format(store, (t) =>
    runPropsCommands(
      t.shape.id,
      t.body,
      t.range,
      (change ??= made(() => {
        const state = store.getState();
        return t.range
          ? inheritedRunAt(state, store.textFit, t.shape, t.body, t.range.start, t.range.end)
          : (caretFormat(state, store.textFit)?.run ?? {});
      })),
    ),
  );
}

export async function setAlignment(store: EditorStore, alignment: "left" | "center" | "right" | "justify"): Promise<void> {
  await format(store, (t) => alignmentCommand(t.shape.id, t.paragraphs, alignment));
}

/** Bullets or numbers; off when every target paragraph already shows that kind (inherited ones count). */
export async function toggleBullet(store: EditorStore, kind: "bullet" | "number"): Promise<void> {
  const state = store.getState();
  const slide = currentSlide(state) as Slide;
  const pres = state.doc.pres;
  await format(store, (t) => {
    const shown = (p: number): Bullet | undefined => {
      const own = t.body.paragraphs[p]?.props ?? {};
      return pres ? store.textFit.paragraphProps(pres, slide, t.shape, own).bullet : own.bullet;
    };
    return bulletCommand(t.shape.id, t.paragraphs, bulletOfKind(kind), shown);
  });
}

export async function setLineSpacing(store: EditorStore, factor: number): Promise<void> {
  await format(store, (t) => lineSpacingCommand(t.shape.id, t.paragraphs, factor));
}

/**
 * The next font size up (direction > 0) or down from the size of the run at the caret, as the
 * requests before this one left it: `sizeOf` gives it in hundredths of a point (by default the
 * size the run is drawn in, its own or the one it inherits).
 */
export async function stepFont(
  store: EditorStore,
  direction: number,
  sizeOf: (run: RunProperties) => number = (run) => run.size ?? 1800,
): Promise<void> {
  await applyRunPatch(store, (run) => ({ size: fontSizeStep(sizeOf(run), direction > 0) }));
}

export async function indent(store: EditorStore, delta: number): Promise<void> {
  await format(store, (t) => levelCommands(t.shape.id, t.body, t.paragraphs, delta));
}

/**
 * Body properties of the selected text shapes (not lines), fixed or computed from the current ones:
 * those the requests before this one left, since each body goes whole (a margin typed right after an
 * alignment was chosen keeps the alignment).
 */
export async function setBodyProps(
  store: EditorStore,
  change: Partial<TextBody["props"]> | ((props: TextBody["props"]) => Partial<TextBody["props"]>),
): Promise<void> {
  await runOnSelected(store, (shapes) => {
    const state = store.getState();
    const slide = currentSlide(state);
    const pres = state.doc.pres;
    if (!slide || !pres) return undefined;
    const commands: PriskCommand[] = [];
    for (const shape of shapes) {
      if (shape.kind.kind !== "auto" || shape.kind.value.geometry === "line") continue;
      const body = shape.kind.value.text ?? defaultBody("top");
      const delta = typeof change === "function" ? change(body.props) : change;
      let props: Record<string, unknown> = { ...body.props, ...delta };
      if (delta.autofit !== undefined && delta.autofit !== "shrink") {
        delete props["fontScale"];
        delete props["lineReduction"];
      }
      let frame: Transform | undefined;
      if (props["autofit"] === "shrink") {
        const base = { ...props };
        delete base["fontScale"];
        delete base["lineReduction"];
        props = store.textFit.shrink(pres, slide, shape, { ...body, props: base }, shape.transform) ?? base;
      }
      if (delta.autofit === "resize") {
        const h = store.textFit.height(pres, slide, shape, { ...body, props });
        if (h !== undefined && h !== shape.transform.h) frame = { ...shape.transform, h };
      }
      if (!same(props, body.props)) commands.push({ type: "setBodyProps", shapes: [shape.id], props });
      if (frame) commands.push({ type: "setTransform", shapes: [[shape.id, frame]] });
    }
    return wrapCommands(commands);
  });
}
