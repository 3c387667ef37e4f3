// Every canvas stage of the page drawn again from its scene. The web engine's printing lays the
// window's document out anew for paper, and the canvases it had hidden for that come back on screen
// without their pixels; whatever printed, the slides are drawn again when printing is left.
import Konva from "konva";

export function redrawStages(): void {
  for (const stage of Konva.stages) stage.batchDraw();
}
