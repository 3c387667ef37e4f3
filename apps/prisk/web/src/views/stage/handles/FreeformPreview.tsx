// The line of a freehand path being recorded.
import { Line } from "react-konva";
import type { Point } from "../../../geometry/frame";
import { toScene } from "./handleLook";

export function FreeformPreview({ points, scale }: { readonly points: readonly Point[]; readonly scale: number }) {
  return (
    <Line
      name="freeform-preview"
      points={points.flatMap((p) => {
        const at = toScene(p);
        return [at.x, at.y];
      })}
      stroke="#2563eb"
      strokeWidth={1.5 / scale}
      lineJoin="round"
      lineCap="round"
      listening={false}
    />
  );
}
