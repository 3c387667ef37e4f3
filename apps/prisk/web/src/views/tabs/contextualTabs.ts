// Which contextual tabs the selection brings, under which heading.
import type { Shape } from "../../model";
import type { EditorState } from "../../store/EditorState";
import { selectedShapes } from "../../store/queries";

export type ContextualTabId = "tableDesign" | "tableLayout" | "chartDesign" | "chartFormat" | "playback" | "shapeFormat" | "pictureFormat";

export interface ContextualTab {
  readonly id: ContextualTabId;
  /** The catalog key of the set's heading. */
  readonly heading: string;
}

const isKind = (kind: string) => (shape: Shape) => shape.kind.kind === kind;
const drawing = "ribbon.ctx.drawingTools";

/** Only in the normal view outside master view, by the selected shapes. */
export function contextualTabs(state: EditorState): ContextualTab[] {
  if (state.ui.view !== "normal" || state.ui.masterView !== undefined) return [];
  const shapes = selectedShapes(state);
  if (shapes.length === 0) return [];
  if (shapes.some(isKind("table")))
    return [
      { id: "tableDesign", heading: "ribbon.ctx.tableTools" },
      { id: "tableLayout", heading: "ribbon.ctx.tableTools" },
    ];
  if (shapes.some(isKind("chart")))
    return [
      { id: "chartDesign", heading: "ribbon.ctx.chartTools" },
      { id: "chartFormat", heading: "ribbon.ctx.chartTools" },
    ];
  if (shapes.every(isKind("media")))
    return [
      { id: "playback", heading: "ribbon.ctx.mediaTools" },
      { id: "shapeFormat", heading: drawing },
    ];
  if (shapes.every(isKind("picture"))) return [{ id: "pictureFormat", heading: "ribbon.ctx.pictureTools" }];
  return [{ id: "shapeFormat", heading: drawing }];
}
