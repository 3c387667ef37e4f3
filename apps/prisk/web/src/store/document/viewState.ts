// The view state a presentation stores (last view, zooms, pane sizes) read into the editor's
// fields, and written back when the file is saved.
import type { LastView, Presentation } from "../../model";
import type { ViewKind, Zoom } from "../EditorState";
import type { ViewState } from "../../engine/PriskApi";

const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));
const defaultLeft = 15620;
const defaultSidebar = 192;
/** The stored height share of the slide with the notes pane open. */
const notesOpenTop = 94660;

export interface StoredView {
  readonly view: ViewKind;
  readonly zoom: Zoom;
  readonly sorterZoom: number;
  readonly sidebarWidth: number;
  readonly notesVisible: boolean;
}

export function storedView(pres: Presentation, windowWidth: number | undefined): StoredView {
  const view = pres.view;
  const last = view?.lastView;
  const left = view?.restoredLeft ?? defaultLeft;
  return {
    view: last === "outline" ? "outline" : last === "slideSorter" ? "sorter" : last === "notesPage" ? "notesPage" : "normal",
    zoom: view?.zoom ? view.zoom / 100 : "fit",
    sorterZoom: view?.sorterZoom ?? 90,
    sidebarWidth: left === defaultLeft || !windowWidth ? defaultSidebar : clamp(Math.round((left / 100000) * windowWidth), 120, 480),
    notesVisible: (view?.restoredTop ?? 100000) < 99000,
  };
}

export function lastViewOf(view: ViewKind): LastView {
  return view === "sorter" ? "slideSorter" : view;
}

export function viewStateOf(
  state: { readonly sidebarWidth: number; readonly notesVisible: boolean; readonly sorterZoom: number; readonly zoom: Zoom },
  windowWidth: number | undefined,
): ViewState {
  const restoredLeft =
    state.sidebarWidth === defaultSidebar || !windowWidth
      ? defaultLeft
      : clamp(Math.round((state.sidebarWidth / windowWidth) * 100000), 0, 100000);
  const base = { sorterZoom: state.sorterZoom, restoredLeft, restoredTop: state.notesVisible ? notesOpenTop : 100000 };
  return state.zoom === "fit" ? base : { ...base, zoom: Math.round(state.zoom * 100) };
}
