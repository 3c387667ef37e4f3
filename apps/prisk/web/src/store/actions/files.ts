// The store's documents: the start of its life, installing a whole presentation, new, open,
// restore and save.
import type { FileData } from "../../host/Backend";
import type { Envelope, NodeId, Presentation } from "../../model";
import { drawnQueries } from "../../engine/shapeQuery";
import type { EarlyDeck, PresentationReply } from "../../engine/PriskApi";
import type { ReaderWarning } from "../../services/i18n/warningText";
import { currentLocale } from "../../services/i18n/locale";
import { dateFieldTexts } from "../../services/i18n/dateFields";
import { lastViewOf, storedView, viewStateOf } from "../document/viewState";
import type { StateChange } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { entryUrl, startDeckMedia } from "../mediaUrls";
import { lossesOf } from "../saveLosses";
import { pushError, pushFileFailure } from "./errors";
import { commitEdit } from "./text";
import { closeDialog, openDialog } from "./view";

const started = new WeakMap<EditorStore, Promise<void>>();

/** The start of the store's life, run once however often it is asked for: init, file access, themes. */
export function start(store: EditorStore): Promise<void> {
  let done = started.get(store);
  if (!done) {
    done = init(store)
      .then(() => probeFileIo(store))
      .then(() => loadThemes(store));
    started.set(store, done);
  }
  return done;
}

export async function init(store: EditorStore): Promise<void> {
  try {
    // Fetched and installed in one turn of the chain: an edit queued meanwhile lands on top of it.
    await store.enqueue(async () => {
      // Both asked at once: the name does not wait a round trip behind the deck, nor the current
      // slide's outlines behind the name.
      const deck = withOutlines(store, (early) => store.api.getPresentation(early));
      const [reply, docState] = await Promise.all([deck, store.api.documentState().catch(() => undefined)]);
      setPresentation(store, reply.presentation, reply.envelope, { doc: { name: docState?.name ?? undefined } });
    });
  } catch (error) {
    pushError(store, error);
  }
}

export async function probeFileIo(store: EditorStore): Promise<boolean> {
  const fileIo = await store
    .enqueue(() => store.api.documentState())
    .then(
      () => true,
      () => false,
    );
  store.set({ doc: { fileIo } });
  return fileIo;
}

/** The built-in themes, fetched once; a failure leaves an empty list and no toast. */
export async function loadThemes(store: EditorStore): Promise<void> {
  if (store.getState().doc.themes !== undefined) return;
  const themes = await store.enqueue(() => store.api.getThemes()).catch(() => []);
  store.set({ doc: { themes } });
}

/** Installs a whole presentation: the media cache refilled, selections and sessions reset. */
export function setPresentation(store: EditorStore, pres: Presentation, envelope: Envelope, extra: StateChange = {}): void {
  store.media.clear();
  startDeckMedia(store);
  for (const entry of pres.media) store.media.set(entry.id, entryUrl(store, entry));
  const { doc, ui } = store.getState();
  const first = pres.slides[0]?.id;
  void fetchOutlinesOf(store, pres, extra.ui?.current ?? first);
  store.set({
    doc: {
      pres,
      revision: envelope.revision,
      canUndo: envelope.canUndo,
      canRedo: envelope.canRedo,
      dirty: envelope.dirty,
      mediaVersion: doc.mediaVersion + 1,
      ...extra.doc,
    },
    ui: {
      current: first,
      selection: [],
      editing: undefined,
      info: undefined,
      animSelection: undefined,
      preview: undefined,
      masterView: undefined,
      crop: undefined,
      cellSel: undefined,
      ribbonTab: ui.ribbonTab === "slideMaster" ? "home" : ui.ribbonTab,
      slideSel: first === undefined ? [] : [first],
      collapsedSections: [],
      ...storedView(pres, store.windowWidth()),
      ...extra.ui,
    },
  });
}

/** Asks for the outlines the slide draws, its own and its design's, before the views render it. */
function fetchOutlinesOf(store: EditorStore, pres: Presentation, id: NodeId | undefined): Promise<void> {
  const slide = pres.slides.find((s) => s.id === id);
  return slide ? store.shapePaths.ensure(drawnQueries(pres, slide)).catch(() => undefined) : Promise.resolve();
}

/** The longest a deck waits for its current slide's outlines before it is installed without them. */
const outlineWait = 500;

/**
 * The reply of a whole deck once the outlines its first slide draws are in, so that the slide is
 * drawn whole the first time: once the views build the page, the engine's answer could reach it
 * only after them, and the slide would be drawn twice. They are asked for as soon as the first
 * slide is read, where the reply is read in parts, so that the engine works on them while the
 * other slides are read.
 */
async function withOutlines<Reply extends PresentationReply>(
  store: EditorStore,
  ask: (early: EarlyDeck) => Promise<Reply>,
): Promise<Reply> {
  const reply = await ask((early) => void fetchOutlinesOf(store, early, early.slides[0]?.id));
  const { presentation: pres } = reply;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const late = new Promise<void>((done) => (timer = setTimeout(done, outlineWait)));
  await Promise.race([fetchOutlinesOf(store, pres, pres.slides[0]?.id), late]);
  clearTimeout(timer);
  return reply;
}

function install(store: EditorStore, reply: PresentationReply, extra: StateChange): void {
  setPresentation(store, reply.presentation, reply.envelope, { ...extra, doc: { lossesSettled: false, ...extra.doc } });
}

export async function newFile(store: EditorStore): Promise<void> {
  try {
    const reply = await store.enqueue(() => withOutlines(store, (early) => store.api.newPresentation(early)));
    install(store, reply, { doc: { name: undefined, warnings: [] } });
  } catch (error) {
    pushError(store, error);
  }
}

export async function open(store: EditorStore): Promise<void> {
  let file: FileData | null;
  try {
    file = await store.api.backend.openFile();
  } catch (error) {
    // The shell failed to read the chosen file before it could name it.
    pushFileFailure(store, "open", undefined, error);
    return;
  }
  if (file) await openBytes(store, file);
}

export async function openBytes(store: EditorStore, file: FileData): Promise<boolean> {
  try {
    // The deck as the open's own reply carries it: a long deck crosses from the engine once.
    const opened = await store.enqueue(() =>
      withOutlines(store, (early) => store.api.openPptx(file.bytesBase64, file.name, file.held === true, early)),
    );
    install(store, opened, { doc: { name: file.name, warnings: opened.warnings ?? [] } });
    return true;
  } catch (error) {
    pushFileFailure(store, "open", file.name, error);
    return false;
  }
}

export async function restoreRecovery(store: EditorStore, json: string, name?: string): Promise<boolean> {
  await commitEdit(store);
  try {
    const reply = await store.enqueue(() => withOutlines(store, (early) => store.api.restoreRecovery(json, name, early)));
    install(store, reply, { doc: { name, warnings: [] } });
    return true;
  } catch (error) {
    pushError(store, error);
    return false;
  }
}

/**
 * Save As: the host's own save dialog asks for the name and the place, starting from the document's
 * name; the page asks nothing itself, so the user is asked once.
 */
export function saveAs(store: EditorStore): Promise<void> {
  return save(store, undefined, { saveAs: true });
}

/** What the user chose when a save in place would leave out what the opened file lost. */
export type LossChoice = "save" | "saveAs" | "cancel";

const lossQuestions = new WeakMap<EditorStore, (choice: LossChoice) => void>();

/**
 * Asks whether to save over the opened file without what its reading lost (dialog "saveLosses",
 * holding the warnings); answered by `answerLosses`, or "cancel" when another question replaces it.
 */
function askAboutLosses(store: EditorStore, losses: readonly ReaderWarning[]): Promise<LossChoice> {
  lossQuestions.get(store)?.("cancel");
  return new Promise((settle) => {
    const dialog = { kind: "saveLosses", losses, name: store.getState().doc.name ?? "" };
    openDialog(store, dialog);
    // A dialog closed or replaced by other means cancels the save.
    const stop = store.subscribe(() => {
      if (store.getState().ui.dialog !== dialog) answerLosses(store, "cancel");
    });
    lossQuestions.set(store, (choice) => {
      stop();
      settle(choice);
    });
  });
}

/** The answer to the question of `askAboutLosses`; the dialog closes. */
export function answerLosses(store: EditorStore, choice: LossChoice): void {
  const settle = lossQuestions.get(store);
  lossQuestions.delete(store);
  if (store.getState().ui.dialog?.kind === "saveLosses") closeDialog(store);
  settle?.(choice);
}

/**
 * Saves; with a name, or with `saveAs`, the host asks where (`saveAs` is implied by a name). The
 * first save in place over a file whose reading lost something asks first: save anyway, save as
 * another file, or cancel.
 */
export async function save(store: EditorStore, name?: string, options?: { readonly saveAs?: boolean }): Promise<void> {
  await commitEdit(store);
  const inPlace = name === undefined && options?.saveAs !== true;
  if (inPlace && !store.getState().doc.lossesSettled) {
    const losses = lossesOf(store.getState().doc.warnings);
    if (losses.length > 0) {
      const choice = await askAboutLosses(store, losses);
      if (choice === "cancel") return;
      if (choice === "saveAs") return save(store, undefined, { saveAs: true });
      store.set({ doc: { lossesSettled: true } });
    }
  }
  // The file the user meant, for the message should the save fail.
  let target = name ?? store.getState().doc.name;
  try {
    const width = store.windowWidth();
    // Saved date fields carry the texts the user sees now, in the interface language.
    const dateTexts = dateFieldTexts(new Date(), currentLocale());
    const saved = await store.enqueue(() => {
      const { ui } = store.getState();
      return store.api.savePptx(lastViewOf(ui.view), viewStateOf(ui, width), dateTexts);
    });
    target ??= saved.suggestedName;
    const asked = name !== undefined || options?.saveAs === true;
    const result = await store.api.backend.saveFile(name ?? saved.suggestedName, saved.bytesBase64, { saveAs: asked });
    if (result === false) return;
    const savedName = typeof result === "object" ? result.name : name;
    const markName = savedName ?? (store.getState().doc.name === undefined ? saved.suggestedName : undefined);
    const reply = await store.enqueue(() => store.api.markSaved(markName));
    store.set({
      doc: {
        dirty: reply.dirty,
        name: reply.name ?? undefined,
        revision: Math.max(store.getState().doc.revision, reply.revision),
        // Saved elsewhere, the opened file keeps what it held; the file saved is whole as it is.
        ...(asked ? { lossesSettled: true } : {}),
      },
    });
  } catch (error) {
    pushFileFailure(store, "save", target, error);
  }
}
