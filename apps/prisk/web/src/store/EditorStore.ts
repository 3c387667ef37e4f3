// The editor page's central object: the mirror of the open presentation and all editor state, one
// method per user action. A method builds one command (a "compound" when it needs several) and
// sends it with `run`; every engine request goes through one serial chain.
import type { FileData } from "../host/Backend";
import type { Envelope, MediaId, NodeId, Presentation, PriskCommand, Shape, Slide, TextBody, ViewProps } from "../model";
import { readRecentShapes, writeRecentShapes } from "../services/settings";
import { currentLocale } from "../services/i18n/locale";
import { dateFieldTexts } from "../services/i18n/dateFields";
import { isToolId, recentShapesAfter } from "../geometry/tools";
import { applyEnvelope, patchMediaIds, type IdMap } from "./applyEnvelope";
import { duplicateShapes, pasteOffset } from "./duplicateShapes";
import { editingTarget } from "./editingTarget";
import { defaultViewProps, initialState, type Dialog, type EditorState, type EditingSession, type ViewKind, type Zoom } from "./EditorState";
import { editableText, findShape, shapeText, type FoundShape } from "./findShape";
import type { PriskApi, PresentationReply } from "../engine/PriskApi";
import { PriskApiError } from "../engine/PriskApiError";
import { ShapePathCache } from "../engine/ShapePathCache";
import { lastViewOf, storedView, viewStateOf } from "./viewState";

export type SelectMode = "replace" | "add" | "toggle";
export type SlideClickMode = "replace" | "toggle" | "range";

/**
 * An editing shortcut. The core runs delete, duplicate, undo, redo, copy, cut, paste, selectAll and
 * deselect; the kinds that need the shape actions (nudge, group, ungroup, zOrder, editText) answer
 * false until those exist.
 */
export interface ShortcutAction {
  readonly kind: string;
  readonly [key: string]: unknown;
}

type Clip =
  | { readonly kind: "shapes"; readonly shapes: readonly Shape[]; readonly slide: NodeId; readonly pastes: number }
  | { readonly kind: "slides"; readonly ids: readonly NodeId[] };

export interface EditorStoreOptions {
  readonly api: PriskApi;
  /** The page's outline cache; the store makes it when none is given. */
  readonly shapePaths?: ShapePathCache;
  /** The window's width in CSS pixels, when known; the stored pane widths are shares of it. */
  readonly windowWidth?: () => number | undefined;
}

const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));

function errorText(error: unknown): string {
  if (error instanceof PriskApiError) return `${error.message} (${error.code})`;
  if (error instanceof Error) return error.message;
  return String(error);
}

export class EditorStore {
  readonly api: PriskApi;
  readonly shapePaths: ShapePathCache;
  /** Media id to data URL. */
  readonly media = new Map<MediaId, string>();
  private readonly fetchingMedia = new Set<MediaId>();
  private readonly windowWidth: () => number | undefined;
  private state: EditorState;
  private readonly listeners: (() => void)[] = [];
  private chain: Promise<unknown> = Promise.resolve();
  private lastTempId = 0;
  private lastToastId = 0;
  private clip: Clip | undefined;
  lastUngrouped: readonly NodeId[] = [];
  linkEdit: EditingSession | undefined;

  constructor(options: EditorStoreOptions) {
    this.api = options.api;
    this.shapePaths = options.shapePaths ?? new ShapePathCache();
    this.windowWidth = options.windowWidth ?? (() => globalThis.innerWidth || undefined);
    this.state = initialState(readRecentShapes(isToolId));
    this.shapePaths.setFetcher((queries) => this.api.shapePaths(queries));
  }

  // State access.

  getState = (): EditorState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.push(listener);
    return () => {
      const at = this.listeners.indexOf(listener);
      if (at >= 0) this.listeners.splice(at, 1);
    };
  };

  set(partial: Partial<EditorState>): void {
    this.state = { ...this.state, ...partial };
    for (const listener of [...this.listeners]) listener();
  }

  /** Runs a task after every earlier one has settled; a failure does not stop the chain. */
  enqueue<T>(task: () => Promise<T>): Promise<T> {
    const result = this.chain.then(task, task);
    this.chain = result.catch(() => undefined);
    return result;
  }

  /** A new temporary id: -1, -2, … for the page's lifetime. */
  nextTempId = (): NodeId => --this.lastTempId;

  // Queries.

  currentSlide(): Slide | undefined {
    const { pres, current, masterView } = this.state;
    return editingTarget(pres, current, masterView);
  }

  selectedShapes(): Shape[] {
    const selected = new Set(this.state.selection);
    return (this.currentSlide()?.shapes ?? []).filter((s) => selected.has(s.id));
  }

  shape(id: NodeId): Shape | undefined {
    return this.find(id)?.shape;
  }

  private find(id: NodeId): FoundShape | undefined {
    const slide = this.currentSlide();
    return slide ? findShape(slide.shapes, id) : undefined;
  }

  selectedSlides(): NodeId[] {
    const selected = new Set(this.state.slideSel);
    return (this.state.pres?.slides ?? []).filter((s) => selected.has(s.id)).map((s) => s.id);
  }

  viewProps(): ViewProps {
    return this.state.pres?.view ?? defaultViewProps;
  }

  // Errors.

  pushError(error: unknown): void {
    this.set({ toasts: [...this.state.toasts, { id: ++this.lastToastId, message: errorText(error) }] });
  }

  dismissToast(id: number): void {
    this.set({ toasts: this.state.toasts.filter((t) => t.id !== id) });
  }

  // Documents.

  private started: Promise<void> | undefined;

  /** The start of the store's life, run once however often it is asked for: init, file access, themes. */
  start(): Promise<void> {
    this.started ??= this.init()
      .then(() => this.probeFileIo())
      .then(() => this.loadThemes());
    return this.started;
  }

  async init(): Promise<void> {
    try {
      const reply = await this.enqueue(() => this.api.getPresentation());
      const docState = await this.enqueue(() => this.api.documentState()).catch(() => undefined);
      this.setPresentation(reply.presentation, reply.envelope, { name: docState?.name ?? undefined });
    } catch (error) {
      this.pushError(error);
    }
  }

  async probeFileIo(): Promise<boolean> {
    const fileIo = await this.enqueue(() => this.api.documentState()).then(
      () => true,
      () => false,
    );
    this.set({ fileIo });
    return fileIo;
  }

  /** The built-in themes; a failure leaves an empty list and no toast. */
  async loadThemes(): Promise<void> {
    const themes = await this.enqueue(() => this.api.getThemes()).catch(() => []);
    this.set({ themes });
  }

  setPresentation(pres: Presentation, envelope: Envelope, extra: Partial<EditorState> = {}): void {
    this.media.clear();
    for (const entry of pres.media) this.media.set(entry.id, `data:${entry.contentType};base64,${entry.data}`);
    const first = pres.slides[0]?.id;
    const stored = storedView(pres, this.windowWidth());
    this.set({
      pres,
      current: first,
      selection: [],
      editing: undefined,
      info: undefined,
      animSelection: undefined,
      preview: undefined,
      masterView: undefined,
      crop: undefined,
      cellSel: undefined,
      revision: envelope.revision,
      canUndo: envelope.canUndo,
      canRedo: envelope.canRedo,
      dirty: envelope.dirty,
      mediaVersion: this.state.mediaVersion + 1,
      ribbonTab: this.state.ribbonTab === "slideMaster" ? "home" : this.state.ribbonTab,
      slideSel: first === undefined ? [] : [first],
      collapsedSections: [],
      ...stored,
      ...extra,
    });
  }

  private install(reply: PresentationReply, extra: Partial<EditorState>): void {
    this.setPresentation(reply.presentation, reply.envelope, extra);
  }

  async newFile(): Promise<void> {
    try {
      const reply = await this.enqueue(() => this.api.newPresentation());
      this.install(reply, { name: undefined, warnings: [] });
    } catch (error) {
      this.pushError(error);
    }
  }

  async open(): Promise<void> {
    let file: FileData | null;
    try {
      file = await this.api.backend.openFile();
    } catch (error) {
      this.pushError(error);
      return;
    }
    if (file) await this.openBytes(file);
  }

  async openBytes(file: FileData): Promise<boolean> {
    try {
      const opened = await this.enqueue(() => this.api.openPptx(file.bytesBase64, file.name));
      const reply = await this.enqueue(() => this.api.getPresentation());
      this.install(reply, { name: file.name, warnings: opened.warnings ?? [] });
      return true;
    } catch (error) {
      this.pushError(error);
      return false;
    }
  }

  async restoreRecovery(json: string, name?: string): Promise<boolean> {
    await this.commitEdit();
    try {
      const reply = await this.enqueue(() => this.api.restoreRecovery(json, name));
      this.install(reply, { name, warnings: [] });
      return true;
    } catch (error) {
      this.pushError(error);
      return false;
    }
  }

  async save(name?: string): Promise<void> {
    await this.commitEdit();
    try {
      const width = this.windowWidth();
      // Saved date fields carry the texts the user sees now, in the interface language.
      const dateTexts = dateFieldTexts(new Date(), currentLocale());
      const saved = await this.enqueue(() => this.api.savePptx(lastViewOf(this.state.view), viewStateOf(this.state, width), dateTexts));
      const result = await this.api.backend.saveFile(name ?? saved.suggestedName, saved.bytesBase64, { saveAs: name !== undefined });
      if (result === false) return;
      const savedName = typeof result === "object" ? result.name : name;
      const markName = savedName ?? (this.state.name === undefined ? saved.suggestedName : undefined);
      const reply = await this.enqueue(() => this.api.markSaved(markName));
      this.set({ dirty: reply.dirty, name: reply.name ?? undefined, revision: Math.max(this.state.revision, reply.revision) });
    } catch (error) {
      this.pushError(error);
    }
  }

  // Editing.

  /** Sends one command; gives the envelope and the map of temporary to real ids, or none. */
  async run(command: PriskCommand | undefined): Promise<{ env: Envelope; idMap: IdMap } | undefined> {
    if (!command) return undefined;
    try {
      const env = await this.enqueue(() => this.api.apply(command));
      return { env, idMap: this.applyEnvelope(env) };
    } catch (error) {
      this.pushError(error);
      return undefined;
    }
  }

  /** Applies an editing reply to the mirror; gives the id map (empty for a stale envelope). */
  applyEnvelope(envelope: Envelope): IdMap {
    const applied = applyEnvelope(this.state, envelope);
    if (!applied) return new Map();
    this.set(applied.state);
    this.fetchMedia(patchMediaIds(envelope.patch));
    return applied.idMap;
  }

  private fetchMedia(ids: Iterable<MediaId>): void {
    for (const id of ids) {
      if (this.media.has(id) || this.fetchingMedia.has(id)) continue;
      this.fetchingMedia.add(id);
      this.enqueue(() => this.api.getMedia(id))
        .then(
          (reply) => {
            this.media.set(id, `data:${reply.contentType};base64,${reply.bytesBase64}`);
            this.set({ mediaVersion: this.state.mediaVersion + 1 });
          },
          (error: unknown) => this.pushError(error),
        )
        .finally(() => this.fetchingMedia.delete(id));
    }
  }

  async undo(): Promise<void> {
    await this.history("undo");
  }

  async redo(): Promise<void> {
    await this.history("redo");
  }

  private async history(which: "undo" | "redo"): Promise<void> {
    await this.commitEdit();
    try {
      const env = await this.enqueue(() => (which === "undo" ? this.api.undo() : this.api.redo()));
      this.applyEnvelope(env);
    } catch (error) {
      this.pushError(error);
    }
  }

  // Text editing: the core ends a session (starting and typing come with the shape actions).

  /** Ends the text-editing session and sends its change. */
  async commitEdit(): Promise<void> {
    const session = this.state.editing;
    if (!session) return;
    this.set({ editing: undefined });
    await this.run(this.pendingText(session));
  }

  private pendingText(session: EditingSession): PriskCommand | undefined {
    const shape = this.find(session.shape)?.shape;
    if (!shape || session.cell) return undefined; // table cells: their editing comes with the tables
    const stored = shapeText(shape);
    if (stored && !session.body && editableText(stored) === session.text) return undefined;
    const body = session.body ?? bodyFromText(session.text, stored);
    if (stored && JSON.stringify(stored) === JSON.stringify(body)) return undefined;
    return { type: "setTextBody", shape: shape.id, body };
  }

  // Selections and views.

  select(ids: readonly NodeId[], mode: SelectMode = "replace"): void {
    const old = this.state.selection;
    let selection: NodeId[];
    if (mode === "add") selection = [...old, ...ids.filter((id) => !old.includes(id))];
    else if (mode === "toggle") selection = [...old.filter((id) => !ids.includes(id)), ...ids.filter((id) => !old.includes(id))];
    else selection = [...ids];
    const { editing, animSelection, cellSel, editPoints, handleFocus } = this.state;
    if (editing && !selection.includes(editing.shape) && !selection.includes(this.find(editing.shape)?.top.id ?? NaN)) {
      void this.commitEdit();
    }
    const single = selection.length === 1 ? selection[0] : undefined;
    const animShape = animSelection === undefined ? undefined : this.currentSlide()?.animations?.find((a) => a.id === animSelection)?.shape;
    const animTop = animShape === undefined ? undefined : this.find(animShape)?.top.id;
    this.set({
      selection,
      animSelection: animTop !== undefined && selection.includes(animTop) ? animSelection : undefined,
      cellSel: cellSel && single === cellSel.shape ? cellSel : undefined,
      editPoints: editPoints !== undefined && single === editPoints ? editPoints : undefined,
      handleFocus: old.length === 1 && single !== undefined && old[0] === single ? handleFocus : undefined,
    });
  }

  selectSlide(id: NodeId, slideSel: readonly NodeId[] = [id]): void {
    void this.commitEdit();
    this.set({ current: id, selection: [], editing: undefined, animSelection: undefined, preview: undefined, slideSel });
  }

  clickSlide(id: NodeId, mode: SlideClickMode = "replace"): void {
    const slides = this.state.pres?.slides ?? [];
    const { current, slideSel } = this.state;
    if (mode === "toggle") {
      let next = slideSel.includes(id) ? slideSel.filter((s) => s !== id) : [...slideSel, id];
      if (next.length === 0) next = [id];
      const newCurrent = next.includes(id) ? id : (next[next.length - 1] ?? id);
      this.selectSlide(newCurrent, next);
      return;
    }
    if (mode === "range" && current !== undefined) {
      const a = slides.findIndex((s) => s.id === current);
      const b = slides.findIndex((s) => s.id === id);
      if (a >= 0 && b >= 0) {
        this.set({ slideSel: slides.slice(Math.min(a, b), Math.max(a, b) + 1).map((s) => s.id) });
        return;
      }
    }
    this.selectSlide(id);
  }

  setView(view: ViewKind): void {
    void this.commitEdit();
    const { current, slideSel } = this.state;
    this.set({
      masterView: undefined,
      view,
      slideSel: current !== undefined && slideSel.includes(current) ? slideSel : current === undefined ? [] : [current],
      crop: undefined,
      drawMode: undefined,
    });
  }

  setRibbonTab(tab: string): void {
    if (tab !== this.state.ribbonTab) this.set({ ribbonTab: tab });
  }

  toggleNotes(on = !this.state.notesVisible): void {
    this.set({ notesVisible: on });
  }
  toggleAnimPane(on = !this.state.animPane): void {
    this.set({ animPane: on });
  }
  toggleBgPane(on = !this.state.bgPane): void {
    this.set({ bgPane: on });
  }
  toggleChartPane(on = !this.state.chartPane): void {
    this.set({ chartPane: on });
  }
  toggleReusePane(on = !this.state.reusePane): void {
    this.set({ reusePane: on });
  }
  toggleSelectionPane(on = !this.state.selectionPane): void {
    this.set({ selectionPane: on });
  }
  openFormatPane(kind: string | undefined): void {
    this.set({ formatPane: kind });
  }
  setAlignTo(mode: "selection" | "slide"): void {
    this.set({ alignTo: mode });
  }

  openDialog(dialog: Dialog): void {
    const editing = this.state.editing;
    this.linkEdit = dialog.kind === "link" && editing && !editing.cell ? editing : undefined;
    void this.commitEdit();
    this.set({ dialog });
  }

  closeDialog(): void {
    this.set({ dialog: undefined });
  }

  setZoom(zoom: Zoom): void {
    this.set({ zoom: zoom === "fit" ? "fit" : clamp(zoom, 0.1, 4) });
  }
  setSidebarWidth(px: number): void {
    this.set({ sidebarWidth: Math.round(clamp(px, 120, 480)) });
  }
  setSorterZoom(percent: number): void {
    this.set({ sorterZoom: Math.round(clamp(percent, 20, 200)) });
  }

  requestShow(request: { readonly customShow?: number } = {}): void {
    void this.commitEdit();
    this.set({ showRequest: request });
  }
  clearShowRequest(): void {
    this.set({ showRequest: undefined });
  }

  // Shapes: the core's few shape actions.

  async deleteSelection(): Promise<void> {
    const ids = this.state.selection;
    if (ids.length > 0) await this.run({ type: "deleteShapes", ids });
  }

  // The page clipboard.

  copy(): boolean {
    const shapes = this.selectedShapes();
    const slide = this.state.current;
    if (this.state.editing || shapes.length === 0 || slide === undefined) return false;
    this.clip = { kind: "shapes", shapes: structuredClone(shapes), slide, pastes: 0 };
    this.set({ clipboard: "shapes" });
    return true;
  }

  async cut(): Promise<boolean> {
    if (!this.copy()) return false;
    await this.deleteSelection();
    return true;
  }

  copySlides(ids: readonly NodeId[]): void {
    if (ids.length === 0) return;
    this.clip = { kind: "slides", ids: [...ids] };
    this.set({ clipboard: "slides" });
  }

  async paste(): Promise<void> {
    const clip = this.clip;
    if (clip?.kind === "slides") return this.pasteSlides(clip.ids);
    if (clip?.kind !== "shapes" || clip.shapes.length === 0 || this.state.current === undefined) return;
    await this.commitEdit();
    const slide = this.state.current;
    if (slide === undefined) return;
    let offset = 0;
    if (slide === clip.slide) {
      const pastes = clip.pastes + 1;
      this.clip = { ...clip, pastes };
      offset = pasteOffset * pastes;
    }
    await this.addCopies(slide, clip.shapes, offset);
  }

  async duplicateSelection(): Promise<void> {
    const slide = this.state.current;
    const shapes = this.selectedShapes();
    if (slide !== undefined && shapes.length > 0) await this.addCopies(slide, shapes, pasteOffset);
  }

  private async addCopies(slide: NodeId, shapes: readonly Shape[], offset: number): Promise<void> {
    const { command, ids } = duplicateShapes(slide, shapes, this.nextTempId, offset);
    this.set({ selection: ids });
    await this.run(command);
  }

  async pasteSlides(ids: readonly NodeId[]): Promise<void> {
    for (const id of ids) {
      const before = this.state.pres?.slides ?? [];
      if (!before.some((s) => s.id === id)) continue;
      const previous = this.state.current;
      const done = await this.run({ type: "duplicateSlide", id });
      if (!done) return;
      const known = new Set(before.map((s) => s.id));
      const slides = this.state.pres?.slides ?? [];
      const copy = slides.find((s) => !known.has(s.id))?.id;
      if (copy === undefined) return;
      this.selectSlide(copy);
      const others = slides.filter((s) => s.id !== copy);
      const toIndex = others.findIndex((s) => s.id === previous) + 1;
      if (slides.findIndex((s) => s.id === copy) !== toIndex) await this.run({ type: "moveSlide", id: copy, toIndex });
    }
  }

  /** Runs one editing shortcut; gives whether it was handled. */
  async shortcut(action: ShortcutAction): Promise<boolean> {
    switch (action.kind) {
      case "delete":
        await this.deleteSelection();
        return true;
      case "duplicate":
        await this.duplicateSelection();
        return true;
      case "undo":
        await this.undo();
        return true;
      case "redo":
        await this.redo();
        return true;
      case "copy":
        return this.copy();
      case "cut":
        return this.cut();
      case "paste":
        if (!this.clip || this.state.editing) return false;
        await this.paste();
        return true;
      case "selectAll":
        this.select((this.currentSlide()?.shapes ?? []).map((s) => s.id));
        return true;
      case "deselect":
        this.deselect();
        return true;
      default:
        return false;
    }
  }

  private deselect(): void {
    const s = this.state;
    if (s.pathDraw) this.set({ pathDraw: false });
    else if (s.animPainter) this.set({ animPainter: undefined });
    else if (s.drawMode !== undefined) this.set({ drawMode: undefined });
    else if (s.handleFocus !== undefined) this.set({ handleFocus: undefined });
    else if (s.editPoints !== undefined) this.set({ editPoints: undefined });
    else this.select([]);
  }

  // Shape tools.

  setDrawMode(mode: string | undefined): void {
    if (mode !== undefined) void this.commitEdit();
    if (mode !== this.state.drawMode) this.set({ drawMode: mode });
  }

  useShape(toolId: string): void {
    const recentShapes = recentShapesAfter(this.state.recentShapes, toolId);
    writeRecentShapes(recentShapes);
    this.set({ recentShapes, drawMode: undefined });
  }
}

/** A body for edited plain text: unchanged lines keep their paragraph, changed ones its style. */
function bodyFromText(text: string, stored: TextBody | undefined): TextBody {
  const old = stored?.paragraphs ?? [];
  const props = stored?.props ?? { anchor: "top", wrap: true, autofit: "none" };
  const paragraphs = text.split("\n").map((line, i) => {
    const base = old[i] ?? old[old.length - 1];
    if (old[i] && old[i].runs.map((r) => r.text.replaceAll("\n", "\v")).join("") === line) return old[i];
    const runProps = base?.runs[0]?.props;
    const run = { text: line.replaceAll("\v", "\n"), ...(runProps ? { props: runProps } : {}) };
    return { ...(base?.props ? { props: base.props } : {}), runs: [run] };
  });
  return { props, paragraphs };
}
