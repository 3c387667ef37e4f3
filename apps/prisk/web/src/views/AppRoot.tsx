import { useEffect, useState, useSyncExternalStore } from "react";
import type { Backend } from "../host/Backend";
import { EditorStore } from "../store/EditorStore";
import { PriskApi } from "../engine/PriskApi";
import { deckViewOf } from "../render/slide/deck";
import { ShapePathsContext } from "../render/slide/shapePaths";
import { FittedSlide } from "./FittedSlide";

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
  const [store] = useState(() => new EditorStore({ api: new PriskApi(backend) }));
  const state = useSyncExternalStore(store.subscribe, store.getState);
  const slide = store.currentSlide();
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
    void store.start();
  }, [store]);
  return (
    <div data-vk-app="" data-testid="app-root" className="flex h-full flex-col bg-ui-bg text-ui-fg">
      <main className="flex min-h-0 flex-1 flex-col items-center justify-center gap-2 p-4">
        <h1 className="text-2xl font-semibold">{productName}</h1>
        {state.pres && slide ? (
          <ShapePathsContext value={store.shapePaths}>
            <FittedSlide deck={deckViewOf(state.pres)} slide={slide} media={store.media} mediaVersion={state.mediaVersion} />
          </ShapePathsContext>
        ) : null}
        <p data-testid="shell-ping" className="text-sm text-ui-muted">
          {answer ?? ""}
        </p>
        <ul data-testid="toasts">
          {state.toasts.map((toast) => (
            <li key={toast.id}>{toast.message}</li>
          ))}
        </ul>
      </main>
      <footer data-testid="status-bar" className="flex gap-2 border-t border-ui-border bg-ui-panel px-2 py-1 text-xs text-ui-muted">
        <span data-testid="backend-kind">{backend.kind}</span>
        <span data-testid="slide-count">{state.pres ? state.pres.slides.length : ""}</span>
      </footer>
    </div>
  );
}
