// The editor page of a document window: the store, the close guard and the layout (ribbon, canvas,
// notes, status bar, toasts, dialogs, shortcuts and the unsaved-changes question).
import { useCallback, useEffect, useLayoutEffect, useMemo, useState } from "react";
import { AssistantPaneSlot, AssistantSessionContext, SettingsDialogSlot, useAssistantKey } from "../ai/pane/AssistantHost";
import type { AssistantSession } from "../ai/session/AssistantSession";
import { pageClipboardWrite } from "../ai/pane/exportConversation";
import { PresentationAssistant } from "../ai/prisk/PresentationAssistant";
import { RibbonShell } from "../chrome/ribbon/RibbonShell";
import { openBackstage } from "../chrome/ribbon/openBackstage";
import type { BackstageArgs, RemoteFilesPageProps } from "../chrome/backstage/Backstage";
import { HelpMenu } from "../chrome/shortcuts/HelpMenu";
import { usePageReport } from "../report/pageReport";
import { PrivacySection } from "./PrivacySection";
import { ReportHost } from "./report/ReportDialog";
import { ShortcutHelpDialog } from "../chrome/shortcuts/ShortcutHelpDialog";
import { useShortcuts } from "../chrome/shortcuts/useShortcuts";
import { BottomSheet } from "../chrome/ui/BottomSheet";
import { useCompactLayout } from "../chrome/ui/compactLayout";
import type { Backend } from "../host/Backend";
import { RecoveryBanner } from "../chrome/ui/RecoveryBanner";
import { useWindowTitle } from "../host/useWindowTitle";
import { PriskApi } from "../engine/PriskApi";
import { layoutTextFit } from "../render/text/textFit";
import { ShapePathsContext } from "../render/slide/shapePaths";
import { CloseGuard } from "../services/closeGuard/CloseGuard";
import { DocumentSession } from "../services/session/DocumentSession";
import { OpenFailure } from "../services/session/OpenFailure";
import { useTranslate } from "../services/i18n/LocaleGate";
import { translate } from "../services/i18n/locale";
import { dismissToast, pushError, pushFileFailure } from "../store/actions/errors";
import { newFile, open, openBytes, restoreRecovery, save, saveAs, start } from "../store/actions/files";
import { redo, undo } from "../store/actions/history";
import { commitEdit } from "../store/actions/text";
import { clearShowRequest, setRibbonTab, setView } from "../store/actions/view";
import { selectSlide } from "../store/actions/selection";
import { EditorStore } from "../store/EditorStore";
import { currentSlide } from "../store/queries";
import { EditorProvider, useEditor, useEditorStore } from "../store/useEditor";
import { CanvasArea } from "./CanvasArea";
import { AnimationPane } from "./anim/AnimationPane";
import { ChartFormatPane } from "./chart/ChartFormatPane";
import { SelectionPane } from "./panes/SelectionPane";
import { FormatPane } from "./panes/FormatPane";
import { BackgroundPane } from "./design/BackgroundPane";
import { MasterPanel } from "./master/MasterPanel";
import type { CanvasBox } from "./canvasBox";
import { DialogHost } from "./dialogs/DialogHost";
import { editorShortcuts } from "./editorShortcuts";
import { useTypeIntoSelection } from "./typeIntoSelection";
import { NotesPane } from "./NotesPane";
import { OutlinePane } from "./outline/OutlinePane";
import { ReusePane } from "./reuse/ReusePane";
import { SlideList } from "./slides/SlideList";
import { SlideSorter } from "./slides/SlideSorter";
import { SlideStrip } from "./slides/SlideStrip";
import { showStart } from "./present";
import { PresentContext, usePresent, type PresentFrom } from "./presentContext";
import { RibbonButton } from "../chrome/controls/RibbonButton";
import { ReadingView } from "./reading/ReadingView";
import { SlideShow, type ShowRequest } from "../show/controller/SlideShow";
import { PresenterShellContext } from "../show/presenter/shellContext";
import { backstageSession } from "./backstageSession";
import { pptxName } from "./saveAsName";
import { StatusBar, type StatusBarProps } from "./StatusBar";
import { buildPrintDocument } from "../print/buildPrintDocument";
import { defaultPrintOptions, type PrintOptions } from "../print/options";
import { PdfBusyOverlay } from "../print/PdfBusyOverlay";
import { runPrintAction } from "../print/printing";
import { PrintPanel } from "../print/PrintPanel";
import { ConnectorOverlays } from "./remote/ConnectorOverlays";
import { RemoteFilesPage } from "./remote/RemoteFilesPage";
import { useOfflineNotice } from "./remote/useOfflineNotice";
import { useEditorTabs } from "./tabs/useEditorTabs";
import { ToastList } from "./ToastList";
import { UnsavedChangesPrompt } from "./UnsavedChangesPrompt";

export interface AppRootProps {
  readonly backend: Backend;
  /** A store made elsewhere (tests); the root makes its own over the backend otherwise. */
  readonly store?: EditorStore;
}

const appName = "Velkora Prisk";
const accent = "#c2410c";

/** The session, the store and the close guard of one window's page. */
function pageObjects(backend: Backend, given: EditorStore | undefined) {
  const session = new DocumentSession(backend, { translate: (key, params) => translate(key, params) });
  const store = given ?? new EditorStore({ api: new PriskApi(session.backend), textFit: layoutTextFit });
  const guard = new CloseGuard(
    backend,
    {
      dirty: () => store.getState().doc.dirty,
      name: () => store.getState().doc.name ?? null,
      defaultName: translate("prisk.defaultName"),
      save: async (name) => {
        await save(store, name === undefined ? undefined : pptxName(name));
        return !store.getState().doc.dirty;
      },
    },
    () => translate("doc.untitled"),
  );
  session.attach({
    restore: (json, name) => restoreRecovery(store, json, name ?? undefined),
    openFile: (file) => openBytes(store, file),
    onError: (error) =>
      error instanceof OpenFailure ? pushFileFailure(store, "open", error.fileName, error.cause) : pushError(store, error),
    confirmReplace: async () => (await guard.ensureSaved()) === "proceed",
    saveAs: (name) => guard.saveAs(name),
  });
  return { session, store, guard };
}

export function AppRoot({ backend, store: given }: AppRootProps) {
  const { session, store, guard } = useMemo(() => pageObjects(backend, given), [backend, given]);
  useEffect(() => {
    let stopped = false;
    // The session opens launch documents: only once the store holds its first presentation.
    void start(store).then(() => {
      if (!stopped) void session.start();
    });
    return () => {
      stopped = true;
      session.stop();
    };
  }, [store, session]);
  useEffect(() => guard.watchWindow(), [guard]);
  return (
    <EditorProvider store={store}>
      <ShapePathsContext value={store.shapePaths}>
        <PresenterShellContext value={backend.presenterShell ?? null}>
          <Editor backend={backend} session={session} guard={guard} />
        </PresenterShellContext>
      </ShapePathsContext>
    </EditorProvider>
  );
}

/**
 * The start of a show: the slide it begins on made current and the request the root holds while
 * it runs; undefined without slides.
 */
export function present(store: EditorStore, from: PresentFrom): ShowRequest | undefined {
  const { doc, ui } = store.getState();
  const pres = doc.pres;
  if (!pres || pres.slides.length === 0) return undefined;
  if (from === "presenter" && ui.current === undefined) return undefined;
  void commitEdit(store);
  if (ui.view === "reading") setView(store, "normal");
  const rehearse = from === "rehearse";
  const record = from === "recordBeginning" || from === "recordCurrent";
  const request: ShowRequest = { mode: from === "presenter" ? "presenter" : "single", rehearse, record };
  if (from === "beginning" || from === "rehearse" || from === "recordBeginning") {
    const at = showStart(pres, !rehearse && !record);
    if (at?.kind === "customShow") return { ...request, customShow: at.customShow };
    if (at?.kind === "slide") selectSlide(store, at.slide);
  }
  return request;
}

interface EditorProps {
  readonly backend: Backend;
  readonly session: DocumentSession;
  readonly guard: CloseGuard;
}

function Editor({ backend, session, guard }: EditorProps) {
  const store = useEditorStore();
  const t = useTranslate();
  const compact = useCompactLayout();
  const name = useEditor((s) => s.doc.name);
  const dirty = useEditor((s) => s.doc.dirty);
  const fileIo = useEditor((s) => s.doc.fileIo);
  const canUndo = useEditor((s) => s.doc.canUndo);
  const canRedo = useEditor((s) => s.doc.canRedo);
  const ribbonTab = useEditor((s) => s.ui.ribbonTab);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const notesVisible = useEditor((s) => s.ui.notesVisible);
  const view = useEditor((s) => s.ui.view);
  const masterView = useEditor((s) => s.ui.masterView !== undefined);
  const canvasScale = useMemo(() => new CanvasScale(), []);
  const [notesSheet, setNotesSheet] = useState(false);
  const [shortcutsOpen, setShortcutsOpen] = useState(false);
  const [printOptions, setPrintOptions] = useState<PrintOptions>(defaultPrintOptions);
  const tabs = useEditorTabs();
  const [running, setRunning] = useState<ShowRequest>();
  const startShow = useCallback(
    (from: PresentFrom) => {
      if (running) return;
      const request = present(store, from);
      // The presenter view opens its console and an audience window; in the compact layout, or when
      // that window fails, it shows the notes over the show.
      if (request) setRunning(request.mode === "presenter" ? { ...request, notesShown: !compact, link: !compact } : request);
    },
    [store, running, compact],
  );
  const showRequest = useEditor((s) => s.ui.showRequest);
  useEffect(() => {
    if (!showRequest) return;
    clearShowRequest(store);
    const pres = store.getState().doc.pres;
    if (running || !pres || pres.slides.length === 0) return;
    if (store.getState().ui.view === "reading") setView(store, "normal");
    // The request is the store's, set from outside React: it becomes the root's own.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    setRunning({
      mode: "single",
      rehearse: false,
      record: false,
      ...(showRequest.customShow === undefined ? {} : { customShow: showRequest.customShow }),
    });
  }, [store, showRequest, running]);
  useEffect(() => {
    if (!running) return;
    document.documentElement.setAttribute("data-presenting", "");
    return () => document.documentElement.removeAttribute("data-presenting");
  }, [running]);
  const endShow = useCallback(() => setRunning(undefined), []);

  useWindowTitle(backend, name, dirty);
  useEffect(() => {
    void guard.syncDirty();
  }, [guard, dirty, name, t]);
  const ai = backend.ai as AssistantSession | undefined;
  const recent = useMemo(() => backstageSession(session, guard, ai), [session, guard, ai]);
  const connectors = backend.connectors as Backend["connectors"] | undefined;
  useOfflineNotice(connectors);

  const shortcuts = useMemo(
    () =>
      editorShortcuts(
        store,
        {
          newDocument: () => void guard.runNew(() => newFile(store)),
          open: () => void guard.runOpen(() => open(store)),
          closeWindow: () => void guard.closeWindow(),
          save: () => void save(store),
          // With a connection to save on, Save As is the backstage's page that offers it beside this device.
          saveAs: () => {
            if (!(session.canSaveRemote() && openBackstage("saveAs"))) void saveAs(store);
          },
          print: () => {
            void commitEdit(store);
            openBackstage("print");
          },
          showShortcuts: () => setShortcutsOpen(true),
          present: startShow,
        },
        t,
      ),
    [store, guard, session, t, startShow],
  );
  useShortcuts(shortcuts, running === undefined);
  useTypeIntoSelection(store, running === undefined);
  useAssistantKey(ai);
  const assistant = useMemo(() => new PresentationAssistant(store, t), [store, t]);
  const conversationSink = useMemo(() => ({ exportFile: backend.exportFile.bind(backend), writeText: pageClipboardWrite }), [backend]);

  const report = usePageReport().controller;
  const reportHost = useMemo(() => ({ ping: () => backend.ping() }), [backend]);
  const docStats = useCallback(() => ({ slides: store.getState().doc.pres?.slides.length }), [store]);
  const noFiles = fileIo ? undefined : t("prisk.noFileIo");
  const exportPdf = async () => {
    try {
      await commitEdit(store);
      await runPrintAction(store, backend, await buildPrintDocument(store, printOptions), "pdf");
    } catch (error) {
      pushError(store, error);
    }
  };
  const backstage: BackstageArgs = {
    session: recent,
    onNew: () => void guard.runNew(() => newFile(store)),
    onOpen: () => void guard.runOpen(() => open(store)),
    onSave: () => void save(store),
    onSaveAs: () => void saveAs(store),
    // Closing the document leaves this window with a new one, after the question.
    onCloseDocument: () => void guard.run(() => newFile(store)),
    ...(noFiles === undefined ? {} : { fileDisabledReason: noFiles }),
    exportDisabled: !hasSlide,
    onExportPdf: () => void exportPdf(),
    print: <PrintPanel store={store} host={backend} options={printOptions} onChange={setPrintOptions} />,
    ...(connectors
      ? { remoteFiles: (page: RemoteFilesPageProps) => <RemoteFilesPage {...page} manager={connectors} session={session} /> }
      : {}),
    ...(report ? { onReport: () => report.open() } : {}),
    ...(backend.storage ? { privacy: <PrivacySection session={session} connections={connectors} reports={report !== null} /> } : {}),
    dialogs: (
      <>
        <ReportHost host={reportHost} />
        <PdfBusyOverlay />
      </>
    ),
  };
  const shellProps = {
    tabs,
    activeTab: ribbonTab,
    onTabChange: (id: string) => setRibbonTab(store, id),
    appName,
    documentTitle: `${name ?? t("doc.untitled")}${dirty ? " •" : ""}`,
    accent,
    rightSlot: (
      <>
        <PresentButton disabled={!hasSlide} />
        <HelpMenu docStats={docStats} />
      </>
    ),
    backstage,
    undo: { canUndo, canRedo, onUndo: () => void undo(store), onRedo: () => void redo(store) },
  };
  return (
    <AssistantSessionContext value={ai}>
      <PresentContext value={startShow}>
        <main data-vk-app="" data-testid="app-root" className="relative flex h-full flex-col bg-ui-bg text-ui-fg">
          <RecoveryBanner session={session} />
          <div data-keep-edit="">
            <RibbonShell {...shellProps} />
          </div>
          {compact && !masterView && view !== "outline" && view !== "sorter" ? <SlideStrip /> : null}
          <div className="flex min-h-0 flex-1">
            {masterView ? <MasterPanel /> : view === "outline" ? <OutlinePane /> : view === "normal" && !compact ? <SlideList /> : null}
            {view === "sorter" && !masterView ? (
              <SlideSorter />
            ) : (
              <div className="flex min-w-0 flex-1 flex-col">
                <CanvasArea compact={compact} onBox={canvasScale.set} />
                {notesVisible && !compact && view !== "notesPage" ? <NotesPane /> : null}
              </div>
            )}
            <ChartFormatPane />
            <AnimationPane />
            <BackgroundPane />
            <ReusePane />
            <SelectionPane />
            <FormatPane />
            <AssistantPaneSlot adapter={assistant} sink={conversationSink} onError={(e) => pushError(store, e)} />
          </div>
          <ScaledStatusBar
            canvasScale={canvasScale}
            backend={backend}
            session={session}
            compact={compact}
            notesSheetOpen={notesSheet}
            onNotesSheet={setNotesSheet}
          />
          {compact && notesSheet ? (
            <BottomSheet onClose={() => setNotesSheet(false)} testId="notes-sheet">
              <h2 className="px-3 pb-2 text-sm font-semibold">{t("prisk.speakerNotes")}</h2>
              <NotesPane sheet />
            </BottomSheet>
          ) : null}
          <Toasts />
          <DialogHost printOptions={printOptions} onPrintOptions={setPrintOptions} />
          <SettingsDialogSlot />
          <ShortcutHelpDialog open={shortcutsOpen} onClose={() => setShortcutsOpen(false)} shortcuts={shortcuts} />
          <UnsavedChangesPrompt guard={guard} />
          {connectors ? <ConnectorOverlays manager={connectors} /> : null}
          {view === "reading" && !running && hasSlide ? <ReadingView onSlideShow={() => startShow("current")} /> : null}
          {running ? <SlideShow request={running} onEnd={endShow} /> : null}
        </main>
      </PresentContext>
    </AssistantSessionContext>
  );
}

/**
 * The canvas's effective scale and touch zoom as the canvas area last told them: only the status
 * bar's zoom item shows them, so a new scale (the first deck installed, a resize) redraws the
 * status bar and not the whole editor.
 */
class CanvasScale {
  private value = { scale: 0, touchZoom: 1 };
  private listener: ((value: { scale: number; touchZoom: number }) => void) | undefined;

  get = () => this.value;

  /** Tells `listener` of every new value until the function given back is called. */
  listen(listener: (value: { scale: number; touchZoom: number }) => void): () => void {
    this.listener = listener;
    return () => {
      if (this.listener === listener) this.listener = undefined;
    };
  }

  set = (box: CanvasBox, touchZoom: number) => {
    if (box.scale === this.value.scale && touchZoom === this.value.touchZoom) return;
    this.value = { scale: box.scale, touchZoom };
    this.listener?.(this.value);
  };
}

function ScaledStatusBar({ canvasScale, ...props }: Omit<StatusBarProps, "scale" | "touchZoom"> & { readonly canvasScale: CanvasScale }) {
  const [{ scale, touchZoom }, setScale] = useState(canvasScale.get);
  useLayoutEffect(() => canvasScale.listen(setScale), [canvasScale]);
  return <StatusBar {...props} scale={scale} touchZoom={touchZoom} />;
}

function PresentButton({ disabled }: { readonly disabled: boolean }) {
  const t = useTranslate();
  const startShow = usePresent();
  return (
    <RibbonButton
      label={t("prisk.present")}
      tooltip={t("prisk.presentTip")}
      icon="presentCurrent"
      showLabel
      disabled={disabled}
      onClick={() => startShow("current")}
    />
  );
}

function Toasts() {
  const store = useEditorStore();
  const toasts = useEditor((s) => s.ui.toasts);
  const dismiss = useCallback((id: number) => dismissToast(store, id), [store]);
  const offerSaveAs = useCallback(() => void saveAs(store), [store]);
  return <ToastList toasts={toasts} dismiss={dismiss} onSaveAs={offerSaveAs} />;
}
