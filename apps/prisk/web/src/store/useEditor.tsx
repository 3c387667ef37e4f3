// The one bridge from React to the editor store. The root provides the store once:
//
//   <EditorProvider store={store}>…</EditorProvider>
//
// and a component reads what it draws with a selector; it redraws only when the selected value
// changes (by `Object.is`, or by the equality given as the second argument):
//
//   const pres = useEditor((s) => s.doc.pres);
//   const slide = useEditor(currentSlide);                       // a query of store/queries.ts
//   const slideIds = useEditor((s) => s.doc.pres?.slides.map((slide) => slide.id) ?? [], shallowEqual);
//
// The state has two halves: `doc`, the mirror of the engine's document (presentation, revision,
// undo flags, name, media version), and `ui`, the editor's view of it (current slide, selections,
// sessions, view, panes, dialogs, toasts). A change of one half keeps the other's identity.
//
// Actions are plain functions over the store, one file per area in store/actions/; a component
// takes the store from `useEditorStore()` and calls them:
//
//   const store = useEditorStore();
//   <button onClick={() => select(store, [id])}>…</button>
//
// No view subscribes to the store any other way: lint keeps React's external-store hook out of the
// views, the window chrome and the slide show.
import { createContext, useContext, useRef, useSyncExternalStore, type ReactNode } from "react";
import type { EditorState } from "./EditorState";
import type { EditorStore } from "./EditorStore";

const EditorContext = createContext<EditorStore | null>(null);

export function EditorProvider({ store, children }: { readonly store: EditorStore; readonly children?: ReactNode }) {
  return <EditorContext value={store}>{children}</EditorContext>;
}

/** The provided store, for its actions and the data that lives beside the state (media). */
export function useEditorStore(): EditorStore {
  const store = useContext(EditorContext);
  if (!store) throw new Error("the editor store is used outside an EditorProvider");
  return store;
}

/** Equal when both are the same value, or arrays or plain objects with the same members by `Object.is`. */
export function shallowEqual<T>(a: T, b: T): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const keysA = Object.keys(a);
  if (keysA.length !== Object.keys(b).length) return false;
  return keysA.every((key) => Object.hasOwn(b, key) && Object.is((a as Record<string, unknown>)[key], (b as Record<string, unknown>)[key]));
}

interface Selected<T> {
  readonly state: EditorState;
  readonly selector: (state: EditorState) => T;
  readonly value: T;
}

/** The selected part of the store's state; the component redraws when it changes. */
export function useEditor<T>(selector: (state: EditorState) => T, equal: (a: T, b: T) => boolean = Object.is): T {
  const store = useEditorStore();
  const last = useRef<Selected<T> | null>(null);
  // The selection is kept while neither the state nor the selector changed, and an equal value
  // keeps the old one, so that React sees a stable snapshot.
  const snapshot = (): T => {
    const state = store.getState();
    const known = last.current;
    if (known && known.state === state && known.selector === selector) return known.value;
    const value = selector(state);
    const kept = known && equal(known.value, value) ? known.value : value;
    last.current = { state, selector, value: kept };
    return kept;
  };
  return useSyncExternalStore(store.subscribe, snapshot);
}
