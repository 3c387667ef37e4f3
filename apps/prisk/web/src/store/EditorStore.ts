// The editor page's store core: the state (the document mirror and the editor's view of it), its
// listeners, the serial chain of engine requests, the media cache and the temporary ids. What the
// user does is an action: a plain function over this core, grouped by area in actions/ (files,
// editing, text, links, history, selection, view, clipboard, shapes, arrange, handles, connectors,
// tools, shortcuts). An action builds
// one command (a "compound" when it needs several) and sends it with `run`.
import type { MediaId, NodeId } from "../model";
import type { PriskApi } from "../engine/PriskApi";
import { ShapePathCache } from "../engine/ShapePathCache";
import { readRecentShapes } from "../services/settings";
import { isToolId } from "../geometry/tools";
import { noTextFit, type TextFit } from "./textFit";
import { initialState, type EditingSession, type EditorState, type StateChange } from "./EditorState";

export interface EditorStoreOptions {
  readonly api: PriskApi;
  /** The page's outline cache; the store makes it when none is given. */
  readonly shapePaths?: ShapePathCache;
  /** The window's width in CSS pixels, when known; the stored pane widths are shares of it. */
  readonly windowWidth?: () => number | undefined;
  /** The text layout's autofit and inherited paragraph properties; nothing is fitted without it. */
  readonly textFit?: TextFit;
}

export class EditorStore {
  readonly api: PriskApi;
  readonly shapePaths: ShapePathCache;
  /** Media id to data URL. */
  readonly media = new Map<MediaId, string>();
  /** The window's width in CSS pixels, when known. */
  readonly windowWidth: () => number | undefined;
  readonly textFit: TextFit;
  private state: EditorState;
  private readonly listeners: (() => void)[] = [];
  private chain: Promise<unknown> = Promise.resolve();
  private lastTempId = 0;
  /** The ids of the children of the last ungrouped group. */
  lastUngrouped: readonly NodeId[] = [];
  /** The text-editing session kept while the link dialog is open. */
  linkEdit: EditingSession | undefined;

  constructor(options: EditorStoreOptions) {
    this.api = options.api;
    this.shapePaths = options.shapePaths ?? new ShapePathCache();
    this.windowWidth = options.windowWidth ?? (() => globalThis.innerWidth || undefined);
    this.textFit = options.textFit ?? noTextFit;
    this.state = initialState(readRecentShapes(isToolId));
    this.shapePaths.setFetcher((queries) => this.api.shapePaths(queries));
  }

  getState = (): EditorState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.push(listener);
    return () => {
      const at = this.listeners.indexOf(listener);
      if (at >= 0) this.listeners.splice(at, 1);
    };
  };

  /** Replaces the given fields of either half (a half left out keeps its identity) and tells every listener. */
  set(change: StateChange): void {
    const { doc, ui } = this.state;
    this.state = { doc: change.doc ? { ...doc, ...change.doc } : doc, ui: change.ui ? { ...ui, ...change.ui } : ui };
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
}
