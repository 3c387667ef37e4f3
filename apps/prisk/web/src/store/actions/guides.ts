// The view properties the presentation keeps (guides, grid, ruler) and the guides the user edits:
// the view's on a slide, the master's or a layout's own in master view.
import { wrapCommands, type Guide, type PriskCommand, type ViewProps } from "../../model";
import type { EditorStore } from "../EditorStore";
import { centreGuides, centrePos, droppedGuides, withGuideColor } from "../commands/guides";
import { editableGuides, viewProps } from "../queries";
import { sameJson } from "../sameJson";
import { run } from "./editing";

/** Lays the change over the view properties (or the defaults); sends them when they differ. */
export async function updateView(store: EditorStore, change: Partial<ViewProps>): Promise<void> {
  await run(store, viewCommand(store, change));
}

function viewCommand(store: EditorStore, change: Partial<ViewProps>): PriskCommand | undefined {
  const present = viewProps(store.getState());
  const view = { ...present, ...change };
  return sameJson(view, present) ? undefined : { type: "setViewProps", view };
}

/** Shows or hides the guides (flipped without `on`); shown while there are none, the centre pair is added. */
export async function toggleGuides(store: EditorStore, on?: boolean): Promise<void> {
  const state = store.getState();
  const show = on ?? !viewProps(state).showGuides;
  const pres = state.doc.pres;
  if (show && pres && editableGuides(state).length === 0) await setEditableGuides(store, centreGuides(pres.slideSize), true);
  else await updateView(store, { showGuides: show });
}

export async function toggleGrid(store: EditorStore, on?: boolean): Promise<void> {
  await updateView(store, { showGrid: on ?? !viewProps(store.getState()).showGrid });
}

export async function toggleRuler(store: EditorStore, on?: boolean): Promise<void> {
  await updateView(store, { showRuler: on ?? !viewProps(store.getState()).showRuler });
}

/**
 * Replaces the editable guides, and shows the guides when `show`: on a slide in the view
 * properties; in master view as the target's design guides, with the view's flag beside them.
 */
export async function setEditableGuides(store: EditorStore, guides: readonly Guide[], show = false): Promise<void> {
  const state = store.getState();
  const target = state.ui.masterView;
  if (!target) {
    await updateView(store, show ? { guides, showGuides: true } : { guides });
    return;
  }
  const commands: PriskCommand[] = [];
  if (!sameJson(guides, editableGuides(state))) commands.push({ type: "setDesignGuides", target, guides });
  const shown = show ? viewCommand(store, { showGuides: true }) : undefined;
  if (shown) commands.push(shown);
  await run(store, wrapCommands(commands));
}

/** Adds a guide at `pos` (default: through the slide's centre) and shows the guides. */
export async function addGuide(store: EditorStore, orient: Guide["orient"], pos?: number): Promise<void> {
  const state = store.getState();
  const pres = state.doc.pres;
  if (!pres) return;
  const guide: Guide = { orient, pos: Math.round(pos ?? centrePos(orient, pres.slideSize)) };
  await setEditableGuides(store, [...editableGuides(state), guide], true);
}

/** A dragged guide let go at `pos`: deleted outside the slide, copied with `copy`, else moved. */
export async function dropGuide(store: EditorStore, index: number, pos: number, copy: boolean): Promise<void> {
  const state = store.getState();
  const pres = state.doc.pres;
  const guides = pres && droppedGuides(editableGuides(state), index, pos, copy, pres.slideSize);
  if (guides) await setEditableGuides(store, guides);
}

export async function deleteGuide(store: EditorStore, index: number): Promise<void> {
  const guides = editableGuides(store.getState());
  if (index >= 0 && index < guides.length)
    await setEditableGuides(
      store,
      guides.filter((_, i) => i !== index),
    );
}

/** Gives the guide a colour ("RRGGBB", with or without "#"), or none. */
export async function setGuideColor(store: EditorStore, index: number, color: string | undefined): Promise<void> {
  const guides = editableGuides(store.getState());
  const guide = guides[index];
  if (guide)
    await setEditableGuides(
      store,
      guides.map((g, i) => (i === index ? withGuideColor(g, color) : g)),
    );
}
