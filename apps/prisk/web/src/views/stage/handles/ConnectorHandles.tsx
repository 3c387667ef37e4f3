// The handles of a selected connector: its two ends (green when attached to a site, white when
// free), which snap onto the sites of the shape under the pointer, and for a bent connector the
// elbow's diamond.
import type Konva from "konva";
import { useEffect, useRef } from "react";
import { Circle, Group } from "react-konva";
import { notYet, type ShapePathCache } from "../../../engine/ShapePathCache";
import { shapeQuery } from "../../../engine/shapeQuery";
import { connectorEnds, connectorTargetAt, type ConnectorEnd, type SiteLookup } from "../../../geometry/connectors";
import { elbowHandle, handleOnSlide, valuesForSlidePoint } from "../../../geometry/handles";
import type { Adjust, Shape } from "../../../model";
import { useEditorStore } from "../../../store/useEditor";
import type { ConnectorTarget } from "./ConnectorMarks";
import { Diamond } from "./Diamond";
import { absoluteToModel, handleHitPx, modelToAbsolute, toScene } from "./handleLook";

export type ConnectorSide = "start" | "end";

export interface ConnectorHandlesProps {
  readonly shape: Shape;
  /** The slide's shapes, the candidates for the ends' sites. */
  readonly shapes: readonly Shape[];
  readonly scale: number;
  readonly onTarget: (target: ConnectorTarget | undefined) => void;
  readonly onPreview: (shape: Shape | undefined) => void;
  readonly onMoveEnd: (which: ConnectorSide, end: ConnectorEnd) => void;
  readonly onAdjust: (adjust: Adjust) => void;
}

/** Asks for the outlines of the slide's shapes, whose sites a connector end may take. */
export function useSitesOf(shapes: readonly Shape[], wanted: boolean): void {
  const store = useEditorStore();
  useEffect(() => {
    if (wanted) void store.shapePaths.ensure(shapes.flatMap((s) => (s.kind.kind === "auto" ? (shapeQuery(s) ?? []) : [])));
  }, [shapes, wanted, store]);
}

/** The cached connection sites of shapes' outlines. */
export function cachedSites(paths: ShapePathCache): SiteLookup {
  return (shape) => {
    const query = shapeQuery(shape);
    const entry = query ? paths.peek(query) : undefined;
    return entry === notYet || !entry ? undefined : entry.sites;
  };
}

export function ConnectorHandles({ shape, shapes, scale, onTarget, onPreview, onMoveEnd, onAdjust }: ConnectorHandlesProps) {
  const store = useEditorStore();
  const placed = useRef<ConnectorEnd | undefined>(undefined);
  const bent = useRef<Adjust | undefined>(undefined);
  if (shape.kind.kind !== "connector") return null;
  const connector = shape.kind.value;
  const frame = shape.transform;
  const ends = connectorEnds(shape);
  const lookup = cachedSites(store.shapePaths);

  const bound = (which: ConnectorSide) => (pos: Konva.Vector2d) => {
    const target = connectorTargetAt(shapes, absoluteToModel(pos, scale), scale, shape.id, lookup);
    placed.current = target.end;
    const active = target.end.site ? target.sites.find((s) => s.site === target.end.site?.site) : undefined;
    const other = which === "start" ? ends.end : ends.start;
    onTarget({ sites: target.sites, active, line: { a: other, b: target.end.p } });
    return modelToAbsolute(target.end.p, scale);
  };
  const release = (which: ConnectorSide) => (e: Konva.KonvaEventObject<DragEvent>) => {
    const end = placed.current;
    placed.current = undefined;
    e.target.position(toScene(ends[which]));
    onTarget(undefined);
    if (end) onMoveEnd(which, end);
  };

  const attached = (which: ConnectorSide) => (which === "start" ? connector.start : connector.end) != null;
  const endHandle = (which: ConnectorSide) => {
    const at = toScene(ends[which]);
    const on = attached(which);
    return (
      <Circle
        key={which}
        name={`edit-handle connector-${which}`}
        x={at.x}
        y={at.y}
        radius={5 / scale}
        fill={on ? "#22c55e" : "white"}
        stroke={on ? "#15803d" : "#2563eb"}
        strokeWidth={1.5 / scale}
        hitStrokeWidth={handleHitPx / scale}
        data-attached={on ? "true" : undefined}
        draggable
        dragBoundFunc={bound(which)}
        onDragEnd={release(which)}
      />
    );
  };

  // The elbow of a bent connector of the default two bends.
  const bends = connector.bends ?? 2;
  const own = connector.adjust ?? {};
  const elbow = connector.kind !== "straight" && bends === 2 && frame.w > 0 ? elbowHandle(frame.w, frame.h, own) : undefined;
  const values = { adj1: 50000, ...own };
  const elbowBound = (pos: Konva.Vector2d) => {
    if (!elbow) return pos;
    const merged = { ...own, ...valuesForSlidePoint(elbow, frame, absoluteToModel(pos, scale)) };
    bent.current = merged;
    return modelToAbsolute(handleOnSlide(elbow, { ...values, ...merged }, frame), scale);
  };
  const elbowMove = () => {
    const adjust = bent.current;
    if (adjust) onPreview({ ...shape, kind: { kind: "connector", value: { ...connector, adjust } } });
  };
  const elbowEnd = (e: Konva.KonvaEventObject<DragEvent>) => {
    const adjust = bent.current;
    bent.current = undefined;
    if (elbow) e.target.position(toScene(handleOnSlide(elbow, values, frame)));
    onPreview(undefined);
    if (adjust && adjust["adj1"] !== values.adj1) onAdjust(adjust);
  };

  return (
    <Group name="connector-handles">
      {elbow ? (
        <Diamond
          name="elbow-handle"
          at={toScene(handleOnSlide(elbow, values, frame))}
          scale={scale}
          dragBoundFunc={elbowBound}
          onDragMove={elbowMove}
          onDragEnd={elbowEnd}
        />
      ) : null}
      {endHandle("start")}
      {endHandle("end")}
    </Group>
  );
}
