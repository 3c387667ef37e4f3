// The editor stage alone on a benchmark page, over an engine's part played in the page: rectangle
// outlines for every query, and edits answered without a change.
import { createRoot } from "react-dom/client";
import { PriskApi } from "../../src/engine/PriskApi";
import type { Backend } from "../../src/host/Backend";
import type { Presentation } from "../../src/model";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { layoutTextFit } from "../../src/render/text/textFit";
import type { UiState } from "../../src/store/EditorState";
import { EditorStore } from "../../src/store/EditorStore";
import { EditorProvider } from "../../src/store/useEditor";
import { EditorStage } from "../../src/views/stage/EditorStage";

let revision = 0;
const outline = (w: number, h: number) => ({
  paths: [
    {
      fill: true,
      stroke: true,
      commands: [
        { kind: "moveTo", x: 0, y: 0 },
        { kind: "lineTo", x: w, y: 0 },
        { kind: "lineTo", x: w, y: h },
        { kind: "lineTo", x: 0, y: h },
        { kind: "close" },
      ],
    },
  ],
  sites: [],
  textRect: { l: 0, t: 0, r: w, b: h },
});
const backend = {
  dispatch: (request: { type: string; queries?: { w: number; h: number }[] }) =>
    Promise.resolve(
      request.type === "shapePaths"
        ? { ok: { type: "shapePaths", shapes: (request.queries ?? []).map((q) => outline(q.w, q.h)) } }
        : { ok: { type: "patch", envelope: { revision: ++revision, patch: {} } } },
    ),
} as unknown as Backend;

/** A store holding the presentation with the view given, drawn by a stage of the size given in #root. */
export function mountStage(pres: Presentation, ui: Partial<UiState>, width: number, height: number): EditorStore {
  const store = new EditorStore({ api: new PriskApi(backend), textFit: layoutTextFit });
  store.set({ doc: { pres, revision: 0 }, ui });
  const container = document.getElementById("root");
  if (container) {
    createRoot(container).render(
      <EditorProvider store={store}>
        <ShapePathsContext value={store.shapePaths}>
          <EditorStage store={store} width={width} height={height} />
        </ShapePathsContext>
      </EditorProvider>,
    );
  }
  return store;
}
