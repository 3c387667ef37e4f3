import { useCallback, useEffect, useMemo, useState } from "react";
import type { Backend } from "../host/Backend";
import { dismissToast, pushError } from "../store/actions/errors";
import { openBytes, start } from "../store/actions/files";
import { EditorStore } from "../store/EditorStore";
import { layoutTextFit } from "../render/text/textFit";
import { currentSlide } from "../store/queries";
import { EditorProvider, useEditor, useEditorStore } from "../store/useEditor";
import { PriskApi } from "../engine/PriskApi";
import { deckViewOf } from "../render/slide/deck";
import { ShapePathsContext } from "../render/slide/shapePaths";
import { FittedSlide } from "./FittedSlide";
import { ToastList } from "./ToastList";
import { WindowHelp } from "./WindowHelp";
import { useCloseRequests } from "../host/useCloseRequests";
import { useLaunchDocuments } from "../host/useLaunchDocuments";
import { useWindowTitle } from "../host/useWindowTitle";

export interface AppRootProps {
  readonly backend: Backend;
}

const productName = "Velkora Prisk";

/**
 * The document window's root: for now the product name, the shell's answer to "ping", the editor
 * store over the engine, started once (presentation, file access, themes), and its current slide.
 */
export function AppRoot({ backend }: AppRootProps) {
  const [answer, setAnswer] = useState<string | null>(null);
  const [store] = useState(() => new EditorStore({ api: new PriskApi(backend), textFit: layoutTextFit }));
  useEffect(() => {
    let live = true;
    backend.ping().then(
      (text) => live && setAnswer(text),
      (error: unknown) => console.error("velkora: the shell did not answer", error),
    );
    return () => {
      live = false;
    };
  }, [backend]);
  useEffect(() => {
    void start(store);
  }, [store]);
  return (
    <EditorProvider store={store}>
      <ShapePathsContext value={store.shapePaths}>
        <div data-vk-app="" data-testid="app-root" className="relative flex h-full flex-col bg-ui-bg text-ui-fg">
          <main className="flex min-h-0 flex-1 flex-col items-center justify-center gap-2 p-4">
            <h1 className="text-2xl font-semibold">{productName}</h1>
            <CurrentSlide />
            <p data-testid="shell-ping" className="text-sm text-ui-muted">
              {answer ?? ""}
            </p>
          </main>
          <WindowOfDocument backend={backend} />
          <WindowHelp />
          <Toasts />
          <footer data-testid="status-bar" className="flex gap-2 border-t border-ui-border bg-ui-panel px-2 py-1 text-xs text-ui-muted">
            <span data-testid="backend-kind">{backend.kind}</span>
            <SlideCount />
          </footer>
        </div>
      </ShapePathsContext>
    </EditorProvider>
  );
}

function CurrentSlide() {
  const store = useEditorStore();
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  return deck && slide ? <FittedSlide deck={deck} slide={slide} media={store.media} mediaVersion={mediaVersion} /> : null;
}

/** What the window shows of its document beyond the page: its launch files, title and close. */
function WindowOfDocument({ backend }: { readonly backend: Backend }) {
  const store = useEditorStore();
  const name = useEditor((s) => s.doc.name);
  const dirty = useEditor((s) => s.doc.dirty);
  // Until the page has its close guard, a document with unsaved changes is never replaced.
  useLaunchDocuments(backend, {
    openFile: (file) => openBytes(store, file),
    confirmReplace: () => Promise.resolve(!store.getState().doc.dirty),
    report: (error) => pushError(store, error),
  });
  useWindowTitle(backend, name, dirty);
  useCloseRequests(backend.closeHooks, dirty);
  return null;
}

function Toasts() {
  const store = useEditorStore();
  const toasts = useEditor((s) => s.ui.toasts);
  const dismiss = useCallback((id: number) => dismissToast(store, id), [store]);
  return <ToastList toasts={toasts} dismiss={dismiss} />;
}

function SlideCount() {
  const count = useEditor((s) => s.doc.pres?.slides.length);
  return <span data-testid="slide-count">{count ?? ""}</span>;
}
