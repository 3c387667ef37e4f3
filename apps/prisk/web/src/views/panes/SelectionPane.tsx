// The Selection pane: the shapes of the current slide, topmost first, for selecting, hiding,
// renaming and restacking them.
import { useRef, useState, type KeyboardEvent, type PointerEvent } from "react";
import type { NodeId } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { moveShapeToZ, zOrder } from "../../store/actions/arrange";
import { select } from "../../store/actions/selection";
import { renameShape, setAllHidden, setShapesHidden } from "../../store/actions/shapes";
import { toggleSelectionPane } from "../../store/actions/view";
import { selectionPaneRows, type PaneRow } from "../../store/commands/shapes";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { droppedZ, dropSlot } from "./paneDrag";
import { SidePane } from "./SidePane";

export function SelectionPane() {
  const open = useEditor((s) => s.ui.selectionPane && s.ui.view !== "sorter");
  return open ? <Pane /> : null;
}

interface Drag {
  readonly id: NodeId;
  /** The drop slot among the top-level rows, the dragged one included. */
  readonly slot: number;
}

const sameRows = (a: readonly PaneRow[], b: readonly PaneRow[]) => JSON.stringify(a) === JSON.stringify(b);
const toolButton =
  "rounded border border-ui-border px-1.5 py-0.5 text-xs hover:bg-ui-hover disabled:opacity-40 focus-visible:outline-2 focus-visible:outline-ui-focus";

function Pane() {
  const store = useEditorStore();
  const t = useTranslate();
  const rows = useEditor((s) => {
    const slide = currentSlide(s);
    return slide ? selectionPaneRows(slide) : [];
  }, sameRows);
  const selection = useEditor((s) => s.ui.selection);
  const top = rows.filter((r) => r.depth === 0);
  const lone = selection.length === 1 ? top.findIndex((r) => r.id === selection[0]) : -1;
  const [renaming, setRenaming] = useState<NodeId>();
  const [drag, showDrag] = useState<Drag>();
  // The drag as the pointer handlers see it, between renders too.
  const dragging = useRef<Drag>(undefined);
  const setDrag = (next: Drag | undefined) => {
    dragging.current = next;
    showDrag(next);
  };
  const list = useRef<HTMLUListElement>(null);

  const slotAt = (y: number) => {
    const middles = [...(list.current?.querySelectorAll<HTMLElement>("[data-top-row]") ?? [])].map((row) => {
      const box = row.getBoundingClientRect();
      return box.top + box.height / 2;
    });
    return dropSlot(middles, y);
  };
  const grab = (row: PaneRow) => (e: PointerEvent<HTMLSpanElement>) => {
    e.stopPropagation();
    e.currentTarget.setPointerCapture?.(e.pointerId);
    select(store, [row.id]);
    setDrag({ id: row.id, slot: top.findIndex((r) => r.id === row.id) });
  };
  const dragMove = (e: PointerEvent<HTMLSpanElement>) => {
    const current = dragging.current;
    if (current) setDrag({ id: current.id, slot: slotAt(e.clientY) });
  };
  const drop = () => {
    const current = dragging.current;
    if (!current) return;
    setDrag(undefined);
    const to = droppedZ(
      top.length,
      top.findIndex((r) => r.id === current.id),
      current.slot,
    );
    if (to !== undefined) void moveShapeToZ(store, current.id, to);
  };
  const pick = (row: PaneRow, toggle: boolean) => {
    if (renaming !== undefined) return;
    select(store, [row.depth === 0 ? row.id : row.top], toggle ? "toggle" : "replace");
  };
  const rowKey = (row: PaneRow) => (e: KeyboardEvent) => {
    if (e.key === "F2") {
      e.preventDefault();
      setRenaming(row.id);
    } else if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      pick(row, e.ctrlKey || e.metaKey || e.shiftKey);
    }
  };
  const finishRename = (id: NodeId, text: string | undefined) => {
    setRenaming(undefined);
    if (text !== undefined) void renameShape(store, id, text);
  };

  return (
    <SidePane
      testId="selection-pane"
      label={t("prisk.selPane.title")}
      width="w-[15rem]"
      scrolls={false}
      onClose={() => toggleSelectionPane(store, false)}
    >
      <div className="flex flex-wrap items-center gap-1 px-3 pb-2">
        <button type="button" className={toolButton} onClick={() => void setAllHidden(store, false)}>
          {t("prisk.selPane.showAll")}
        </button>
        <button type="button" className={toolButton} onClick={() => void setAllHidden(store, true)}>
          {t("prisk.selPane.hideAll")}
        </button>
        <button
          type="button"
          className={toolButton}
          aria-label={t("prisk.order.bringForward")}
          title={t("prisk.order.bringForward")}
          disabled={lone <= 0}
          onClick={() => void zOrder(store, "bringForward")}
        >
          ▲
        </button>
        <button
          type="button"
          className={toolButton}
          aria-label={t("prisk.order.sendBackward")}
          title={t("prisk.order.sendBackward")}
          disabled={lone < 0 || lone === top.length - 1}
          onClick={() => void zOrder(store, "sendBackward")}
        >
          ▼
        </button>
      </div>
      {rows.length === 0 ? (
        <p className="px-3 text-xs text-ui-muted">{t("prisk.selPane.empty")}</p>
      ) : (
        <ul
          ref={list}
          role="listbox"
          aria-multiselectable="true"
          aria-label={t("prisk.selPane.shapes")}
          data-testid="selection-list"
          className="min-h-0 flex-1 overflow-y-auto px-1 pb-2"
        >
          {rows.map((row) => {
            const slot = row.depth === 0 ? top.indexOf(row) : -1;
            return (
              <li
                key={row.id}
                role="option"
                tabIndex={0}
                aria-selected={selection.includes(row.id)}
                data-testid="selection-row"
                data-shape-id={row.id}
                {...(row.depth === 0 ? { "data-top-row": "" } : {})}
                onClick={(e) => pick(row, e.ctrlKey || e.metaKey || e.shiftKey)}
                onDoubleClick={() => setRenaming(row.id)}
                onKeyDown={renaming === row.id ? undefined : rowKey(row)}
                style={{ paddingLeft: 4 + 16 * row.depth }}
                className={`flex items-center gap-1 rounded py-0.5 pr-1 text-xs aria-selected:bg-ui-active ${
                  row.hidden ? "text-ui-muted" : ""
                } ${drag && slot === drag.slot ? "border-t-2 border-ui-focus" : "border-t-2 border-transparent"}`}
              >
                {row.depth === 0 ? (
                  <span
                    data-testid="selection-grip"
                    aria-hidden="true"
                    className="cursor-grab select-none px-0.5 text-ui-muted"
                    onPointerDown={grab(row)}
                    onPointerMove={dragMove}
                    onPointerUp={drop}
                    onPointerCancel={() => setDrag(undefined)}
                    onClick={(e) => e.stopPropagation()}
                  >
                    ⋮
                  </span>
                ) : null}
                {renaming === row.id ? (
                  <NameField name={row.name} label={t("prisk.selPane.rename")} onDone={(text) => finishRename(row.id, text)} />
                ) : (
                  <span data-testid="selection-name" className="min-w-0 flex-1 truncate">
                    {row.name}
                  </span>
                )}
                <button
                  type="button"
                  data-testid="selection-eye"
                  aria-pressed={row.hidden}
                  aria-label={t(row.hidden ? "prisk.selPane.show" : "prisk.selPane.hide", { name: row.name })}
                  title={t(row.hidden ? "prisk.selPane.show" : "prisk.selPane.hide", { name: row.name })}
                  onClick={(e) => {
                    e.stopPropagation();
                    void setShapesHidden(store, [row.id], !row.hidden);
                  }}
                  className="rounded p-0.5 hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
                >
                  <EyeGlyph crossed={row.hidden} />
                </button>
              </li>
            );
          })}
          {drag && drag.slot === top.length ? <li aria-hidden="true" className="h-0 border-t-2 border-ui-focus" /> : null}
        </ul>
      )}
    </SidePane>
  );
}

/** The in-place name field: Enter or leaving it gives the text, Escape gives nothing. */
function NameField({ name, label, onDone }: { readonly name: string; readonly label: string; readonly onDone: (text?: string) => void }) {
  const done = useRef(false);
  const finish = (text?: string) => {
    if (done.current) return;
    done.current = true;
    onDone(text);
  };
  return (
    <input
      aria-label={label}
      defaultValue={name}
      autoFocus
      onFocus={(e) => e.currentTarget.select()}
      onClick={(e) => e.stopPropagation()}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === "Enter") finish(e.currentTarget.value);
        else if (e.key === "Escape") finish();
      }}
      onBlur={(e) => finish(e.currentTarget.value)}
      className="min-w-0 flex-1 rounded border border-ui-border bg-ui-bg px-1 text-xs"
    />
  );
}

function EyeGlyph({ crossed }: { readonly crossed: boolean }) {
  return (
    <svg width={14} height={14} viewBox="0 0 16 16" fill="none" stroke="currentColor" strokeWidth={1.3} aria-hidden="true">
      <path d="M1 8s2.5-4.5 7-4.5S15 8 15 8s-2.5 4.5-7 4.5S1 8 1 8z" />
      <circle cx={8} cy={8} r={2} />
      {crossed ? <path d="M2.5 13.5l11-11" /> : null}
    </svg>
  );
}
