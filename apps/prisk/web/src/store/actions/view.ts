// Views, the ribbon tab, panes, dialogs, zooms and the slide-show request.
import type { Dialog, ViewKind, Zoom } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { commitEdit } from "./text";

const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));

export function setView(store: EditorStore, view: ViewKind): void {
  void commitEdit(store);
  const { current, slideSel } = store.getState().ui;
  store.set({
    ui: {
      masterView: undefined,
      view,
      slideSel: current !== undefined && slideSel.includes(current) ? slideSel : current === undefined ? [] : [current],
      crop: undefined,
      drawMode: undefined,
    },
  });
}

export function setRibbonTab(store: EditorStore, tab: string): void {
  if (tab !== store.getState().ui.ribbonTab) store.set({ ui: { ribbonTab: tab } });
}

/** The panes that open and close; each toggle flips its flag or sets it to `on`. */
type PaneFlag = "notesVisible" | "animPane" | "bgPane" | "chartPane" | "reusePane" | "selectionPane";

function toggle(store: EditorStore, flag: PaneFlag, on: boolean | undefined): void {
  store.set({ ui: { [flag]: on ?? !store.getState().ui[flag] } });
}

export const toggleNotes = (store: EditorStore, on?: boolean) => toggle(store, "notesVisible", on);
export const toggleAnimPane = (store: EditorStore, on?: boolean) => toggle(store, "animPane", on);
export const toggleBgPane = (store: EditorStore, on?: boolean) => toggle(store, "bgPane", on);
export const toggleChartPane = (store: EditorStore, on?: boolean) => toggle(store, "chartPane", on);
export const toggleReusePane = (store: EditorStore, on?: boolean) => toggle(store, "reusePane", on);
export const toggleSelectionPane = (store: EditorStore, on?: boolean) => toggle(store, "selectionPane", on);

export function openFormatPane(store: EditorStore, kind: string | undefined): void {
  store.set({ ui: { formatPane: kind } });
}

export function setAlignTo(store: EditorStore, mode: "selection" | "slide"): void {
  store.set({ ui: { alignTo: mode } });
}

export function openDialog(store: EditorStore, dialog: Dialog): void {
  const editing = store.getState().ui.editing;
  store.linkEdit = dialog.kind === "link" && editing && !editing.cell ? editing : undefined;
  void commitEdit(store);
  store.set({ ui: { dialog } });
}

export function closeDialog(store: EditorStore): void {
  store.set({ ui: { dialog: undefined } });
}

export function setZoom(store: EditorStore, zoom: Zoom): void {
  store.set({ ui: { zoom: zoom === "fit" ? "fit" : clamp(zoom, 0.1, 4) } });
}

export function setSidebarWidth(store: EditorStore, px: number): void {
  store.set({ ui: { sidebarWidth: Math.round(clamp(px, 120, 480)) } });
}

export function setSorterZoom(store: EditorStore, percent: number): void {
  store.set({ ui: { sorterZoom: Math.round(clamp(percent, 20, 200)) } });
}

export function requestShow(store: EditorStore, request: { readonly customShow?: number } = {}): void {
  void commitEdit(store);
  store.set({ ui: { showRequest: request } });
}

export function clearShowRequest(store: EditorStore): void {
  store.set({ ui: { showRequest: undefined } });
}
