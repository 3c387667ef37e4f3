// The editing handles of the one selected shape: its edit points while point editing is on, else
// the adjust handles of a preset shape or the end and elbow handles of a connector, with the sites
// and the line a dragged connector end would take.
import { useState } from "react";
import { shapeQuery } from "../../../engine/shapeQuery";
import { editablePath } from "../../../geometry/editPoints";
import { moveConnectorEnd, setConnectorAdjust } from "../../../store/actions/connectors";
import { applyEditPoints, setEditPoints } from "../../../store/actions/handles";
import { setAdjust } from "../../../store/actions/shapes";
import { currentSlide, selectedShapes } from "../../../store/queries";
import { shallowEqual, useEditor, useEditorStore } from "../../../store/useEditor";
import { useShapeEntry } from "../../../render/slide/shapePaths";
import type { SceneSlotProps } from "../sceneSlotProps";
import { AdjustHandles } from "./AdjustHandles";
import { ConnectorHandles, useSitesOf } from "./ConnectorHandles";
import { ConnectorTargetMarks, type ConnectorTarget } from "./ConnectorMarks";
import { EditPointsOverlay } from "./EditPointsOverlay";

export function StageHandles({ scale, openMenu, preview }: SceneSlotProps) {
  const store = useEditorStore();
  const selected = useEditor(selectedShapes, shallowEqual);
  const shapes = useEditor((s) => currentSlide(s)?.shapes ?? [], shallowEqual);
  const quiet = useEditor((s) => s.ui.drawMode !== undefined || s.ui.crop !== undefined || s.ui.editing !== undefined);
  const editPoints = useEditor((s) => s.ui.editPoints);
  const focus = useEditor((s) => s.ui.handleFocus);
  const [target, setTarget] = useState<ConnectorTarget | undefined>(undefined);
  const shape = selected.length === 1 ? selected[0] : undefined;
  const entry = useShapeEntry(store.shapePaths, shape?.kind.kind === "auto" ? shapeQuery(shape) : undefined);
  useSitesOf(shapes, shape?.kind.kind === "connector");
  if (!shape || quiet) return null;

  if (editPoints === shape.id) {
    const path = editablePath(shape, entry?.paths);
    return path ? (
      <EditPointsOverlay
        shape={shape}
        path={path}
        scale={scale}
        onCommit={(commands, fill) => void applyEditPoints(store, shape.id, commands, fill)}
        onMenu={openMenu}
        onExit={() => void setEditPoints(store, false)}
      />
    ) : null;
  }
  if (shape.kind.kind === "auto") {
    return (
      <AdjustHandles
        shape={shape}
        scale={scale}
        focus={focus}
        onPreview={preview}
        onCommit={(id, adjust) => void setAdjust(store, id, adjust)}
      />
    );
  }
  if (shape.kind.kind !== "connector") return null;
  return (
    <>
      <ConnectorHandles
        shape={shape}
        shapes={shapes}
        scale={scale}
        onTarget={setTarget}
        onPreview={preview}
        onMoveEnd={(which, end) => void moveConnectorEnd(store, shape.id, which, end)}
        onAdjust={(adjust) => void setConnectorAdjust(store, shape.id, adjust)}
      />
      {target ? <ConnectorTargetMarks target={target} scale={scale} /> : null}
    </>
  );
}
