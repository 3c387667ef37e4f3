// Shape tools: the armed tool and the recently used ones.
import { recentShapesAfter } from "../../geometry/tools";
import { writeRecentShapes } from "../../services/settings";
import type { EditorStore } from "../EditorStore";
import { commitEdit } from "./text";

/** Arms a shape tool (ending text editing first) or disarms it with none. */
export function setDrawMode(store: EditorStore, mode: string | undefined): void {
  if (mode !== undefined) void commitEdit(store);
  if (mode !== store.getState().ui.drawMode) store.set({ ui: { drawMode: mode } });
}

/** A shape drawn with the tool: it goes first in the recent shapes, which are stored; the tool is disarmed. */
export function rememberShapeTool(store: EditorStore, toolId: string): void {
  const recentShapes = recentShapesAfter(store.getState().ui.recentShapes, toolId);
  writeRecentShapes(recentShapes);
  store.set({ ui: { recentShapes, drawMode: undefined } });
}
