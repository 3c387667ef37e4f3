// The page layer over the single selected table: a box per visible cell to pick ranges and start
// editing a cell's text, grips on the column and row edges to resize them, and the cells' menu.
// It stays 5 pixels inside the table's edge, so that the edge itself still moves the shape.
import { useMemo, useRef, useState, type MouseEvent as ReactMouseEvent, type PointerEvent as ReactPointerEvent } from "react";
import type { NodeId, Presentation, Slide, Table } from "../../model";
import { deckViewOf, withDesign } from "../../render/slide/deck";
import { paletteOf } from "../../render/slide/RenderContext";
import { cellAt, tableLayoutOf, type TableLayout } from "../../render/table";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { anchorOf, anchorsIn, expandRange, normalizeRange, type CellRange } from "../../store/commands/table";
import { resizeTrack, selectCells, selectedTable, startCellEdit } from "../../store/actions/tables";
import type { EditorStore } from "../../store/EditorStore";
import { currentSlide } from "../../store/queries";
import { shallowEqual, useEditor } from "../../store/useEditor";
import { gripDelta, GRIP_PX, INSET_PX, type GripAxis } from "./tableGrips";

const EMU_PER_PX = 9525;

export interface TableOverlayProps {
  readonly store: EditorStore;
  /** Screen pixels per slide pixel. */
  readonly scale: number;
  /** Opens the table menu at a window point, after the overlay has settled the cell selection. */
  readonly onMenu: (at: { readonly x: number; readonly y: number }) => void;
}

/** The table as the canvas lays it out, with the slide's theme and table styles. */
function layoutOn(pres: Presentation, slide: Slide, table: Table): TableLayout {
  const deck = withDesign(deckViewOf(pres), slide);
  return tableLayoutOf(table, deck.theme, paletteOf(deck.theme), deck.tableStyles);
}

const inRange = (r: CellRange, row: number, col: number) => row >= r.r0 && row <= r.r1 && col >= r.c0 && col <= r.c1;

interface Press {
  readonly pointer: number;
  readonly first: readonly [number, number];
  last: readonly [number, number];
  moved: boolean;
}

interface GripDrag {
  readonly pointer: number;
  readonly axis: GripAxis;
  readonly index: number;
  readonly start: number;
  /** Screen pixels. */
  readonly delta: number;
}

export function TableOverlay({ store, scale, onMenu }: TableOverlayProps) {
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide, shallowEqual);
  const selected = useEditor(selectedTable, shallowEqual);
  const armed = useEditor((s) => s.ui.drawMode !== undefined);
  const cellSel = useEditor((s) => s.ui.cellSel);
  const element = useRef<HTMLDivElement>(null);
  const press = useRef<Press | undefined>(undefined);
  const dragging = useRef<GripDrag | undefined>(undefined);
  // The grip being dragged, drawn as a dashed line at its edge.
  const [grip, setGrip] = useState<GripDrag | undefined>(undefined);

  const shape = selected && slide ? slide.shapes.find((s) => s.id === selected.shape) : undefined;
  const layout = useMemo(() => (pres && slide && selected ? layoutOn(pres, slide, selected.table) : undefined), [pres, slide, selected]);
  if (!pres || !slide || !selected || !shape || !layout || armed) return null;
  const { table } = selected;
  const id: NodeId = selected.shape;
  const width = layout.colX[layout.colX.length - 1] ?? 0;
  const height = layout.rowY[layout.rowY.length - 1] ?? 0;
  const left = (shape.transform.x / EMU_PER_PX) * scale;
  const top = (shape.transform.y / EMU_PER_PX) * scale;

  const range = cellSel?.shape === id ? cellSel.range : undefined;
  const tinted = range !== undefined && anchorsIn(table, range).length > 1;

  /** The grid cell under a window point. */
  const cellOf = (clientX: number, clientY: number): readonly [number, number] => {
    const box = element.current?.getBoundingClientRect();
    const x = (clientX - (box?.left ?? 0) + INSET_PX) / scale;
    const y = (clientY - (box?.top ?? 0) + INSET_PX) / scale;
    return cellAt(layout, x, y);
  };
  const selectFrom = (first: readonly [number, number], last: readonly [number, number]) =>
    selectCells(store, id, expandRange(table, normalizeRange(first[0], first[1], last[0], last[1])));

  const onPointerDown = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.button !== 0) return;
    e.preventDefault();
    e.currentTarget.setPointerCapture?.(e.pointerId);
    const cell = cellOf(e.clientX, e.clientY);
    press.current = { pointer: e.pointerId, first: cell, last: cell, moved: false };
  };
  const onPointerMove = (e: ReactPointerEvent<HTMLDivElement>) => {
    const now = press.current;
    if (!now || now.pointer !== e.pointerId) return;
    const cell = cellOf(e.clientX, e.clientY);
    if (cell[0] === now.last[0] && cell[1] === now.last[1]) return;
    now.last = cell;
    if (!now.moved && anchorOf(table, ...cell).join() === anchorOf(table, ...now.first).join()) return;
    now.moved = true;
    selectFrom(now.first, cell);
  };
  const onPointerUp = (e: ReactPointerEvent<HTMLDivElement>) => {
    const now = press.current;
    if (!now || now.pointer !== e.pointerId) return;
    press.current = undefined;
    if (!now.moved) startCellEdit(store, id, now.first[0], now.first[1]);
  };
  const onContextMenu = (e: ReactMouseEvent<HTMLDivElement>) => {
    e.preventDefault();
    e.stopPropagation();
    const [row, col] = cellOf(e.clientX, e.clientY);
    const state = store.getState();
    const sel = state.ui.cellSel;
    const inSelection = sel?.shape === id && inRange(sel.range, row, col);
    if (!inSelection && state.ui.editing === undefined) selectFrom([row, col], [row, col]);
    onMenu({ x: e.clientX, y: e.clientY });
  };

  const gripDown = (axis: GripAxis, index: number) => (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.button !== 0) return;
    e.preventDefault();
    e.stopPropagation();
    e.currentTarget.setPointerCapture?.(e.pointerId);
    dragging.current = { pointer: e.pointerId, axis, index, start: axis === "cols" ? e.clientX : e.clientY, delta: 0 };
    setGrip(dragging.current);
  };
  const gripMove = (e: ReactPointerEvent<HTMLDivElement>) => {
    const now = dragging.current;
    if (!now || now.pointer !== e.pointerId) return;
    e.stopPropagation();
    const delta = (now.axis === "cols" ? e.clientX : e.clientY) - now.start;
    if (delta === now.delta) return;
    dragging.current = { ...now, delta };
    setGrip(dragging.current);
  };
  const gripUp = (e: ReactPointerEvent<HTMLDivElement>) => {
    const now = dragging.current;
    if (!now || now.pointer !== e.pointerId) return;
    e.stopPropagation();
    dragging.current = undefined;
    setGrip(undefined);
    const delta = gripDelta((now.axis === "cols" ? e.clientX : e.clientY) - now.start, scale);
    if (delta !== undefined) void resizeTrack(store, id, now.axis, now.index, delta);
    else {
      const [row, col] = cellOf(e.clientX, e.clientY);
      startCellEdit(store, id, row, col);
    }
  };
  const gripCancel = () => {
    dragging.current = undefined;
    setGrip(undefined);
  };

  const px = (n: number) => n * scale - INSET_PX;
  const grips: { axis: GripAxis; index: number; at: number }[] = [
    ...layout.colX.slice(1, -1).map((x, index) => ({ axis: "cols" as const, index, at: px(x) })),
    ...layout.rowY.slice(1).map((y, index) => ({ axis: "rows" as const, index, at: px(y) })),
  ];
  const gripEdge = grip ? (grip.axis === "cols" ? layout.colX : layout.rowY)[grip.index + 1] : undefined;

  return (
    <div
      ref={element}
      role="grid"
      aria-label={t("prisk.table.cells")}
      data-testid="table-overlay"
      className="absolute"
      style={{ left: left + INSET_PX, top: top + INSET_PX, width: width * scale - 2 * INSET_PX, height: height * scale - 2 * INSET_PX }}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerUp}
      onPointerCancel={() => (press.current = undefined)}
      onDoubleClick={(e) => {
        e.preventDefault();
        e.stopPropagation();
      }}
      onContextMenu={onContextMenu}
    >
      {layout.cells.map((c) => {
        const on = range !== undefined && inRange(range, c.row, c.col);
        return (
          <div
            key={`${c.row},${c.col}`}
            role="gridcell"
            data-testid="table-cell"
            data-cell={`${c.row},${c.col}`}
            aria-selected={on}
            className="absolute"
            style={{
              left: px(c.x),
              top: px(c.y),
              width: c.w * scale,
              height: c.h * scale,
              background: on && tinted ? "rgba(59,130,246,0.18)" : undefined,
            }}
          />
        );
      })}
      {grips.map((g) => (
        <div
          key={`${g.axis}-${g.index}`}
          data-testid={`table-grip-${g.axis}-${g.index}`}
          className="absolute"
          style={
            g.axis === "cols"
              ? { left: g.at - GRIP_PX / 2, top: -INSET_PX, width: GRIP_PX, height: height * scale, cursor: "col-resize" }
              : { top: g.at - GRIP_PX / 2, left: -INSET_PX, height: GRIP_PX, width: width * scale, cursor: "row-resize" }
          }
          onPointerDown={gripDown(g.axis, g.index)}
          onPointerMove={gripMove}
          onPointerUp={gripUp}
          onPointerCancel={gripCancel}
        />
      ))}
      {grip && gripEdge !== undefined ? (
        <div
          data-testid="table-grip-line"
          className="pointer-events-none absolute"
          style={
            grip.axis === "cols"
              ? { left: px(gripEdge) + grip.delta, top: -INSET_PX, height: height * scale, borderLeft: "1px dashed #3b82f6" }
              : { top: px(gripEdge) + grip.delta, left: -INSET_PX, width: width * scale, borderTop: "1px dashed #3b82f6" }
          }
        />
      ) : null}
    </div>
  );
}
