// The animation pane: the current slide's animations in play order, grouped by trigger, selected,
// reordered by dragging or with Alt and the arrows, removed, timed and played.
import { useRef, useState, type KeyboardEvent, type PointerEvent } from "react";
import type { Animation, NodeId, Shape } from "../../model";
import { effectLabelKey, triggerLabelKey } from "../../catalogue/labels";
import { triggerKey } from "../../show/anim/timeline";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import {
  animations as slideAnimations,
  canMoveAnimation,
  moveAnimation,
  removeAnimation,
  reorderAnimation,
  selectAnimation,
  selectedAnimation,
  startPreview,
} from "../../store/actions/animations";
import { openDialog, toggleAnimPane } from "../../store/actions/view";
import { findShape } from "../../store/findShape";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { shapeName } from "./animMenus";
import { animationDropIndex, clickNumbers } from "./clickOrder";
import { EffectPicture } from "./pictures";

const noShapes: readonly Shape[] = [];
const sequence = (a: Animation | undefined) => (a?.startOn === undefined ? "" : triggerKey(a.startOn));

/** The name of a shape of the slide, or "Shape {n}". */
function nameOf(t: Translator, shapes: readonly Shape[], id: NodeId): string {
  const found = findShape(shapes, id)?.shape;
  return found ? shapeName(t, found) : t("prisk.shapeN", { n: id });
}

function triggerName(t: Translator, a: Animation, shapes: readonly Shape[]): string {
  const startOn = a.startOn;
  if (!startOn) return "";
  return startOn.kind === "bookmark" ? startOn.value.name : nameOf(t, shapes, startOn.value);
}

interface Drag {
  readonly pointer: number;
  readonly from: number;
  readonly before: number;
}

export function AnimationPane() {
  const open = useEditor((s) => s.ui.animPane && s.ui.masterView === undefined && currentSlide(s) !== undefined);
  return open ? <Pane /> : null;
}

function Pane() {
  const t = useTranslate();
  const store = useEditorStore();
  const list = useEditor(slideAnimations);
  const selectedId = useEditor((s) => selectedAnimation(s)?.id);
  const earlier = useEditor((s) => canMoveAnimation(s, -1));
  const later = useEditor((s) => canMoveAnimation(s, 1));
  const shapes = useEditor((s) => currentSlide(s)?.shapes ?? noShapes);
  const numbers = clickNumbers(list);
  const rows = useRef<HTMLOListElement>(null);
  const [drag, setDrag] = useState<Drag | undefined>(undefined);

  const dropBefore = (y: number) => {
    const items = [...(rows.current?.querySelectorAll<HTMLElement>('[data-testid="anim-row"]') ?? [])];
    const at = items.findIndex((row) => {
      const r = row.getBoundingClientRect();
      return r.top + r.height / 2 > y;
    });
    return at < 0 ? items.length : at;
  };
  const gripDown = (e: PointerEvent<HTMLSpanElement>, index: number, a: Animation) => {
    if (e.button !== 0) return;
    e.preventDefault();
    e.stopPropagation();
    e.currentTarget.setPointerCapture(e.pointerId);
    selectAnimation(store, a.id);
    setDrag({ pointer: e.pointerId, from: index, before: index });
  };
  const gripMove = (e: PointerEvent<HTMLSpanElement>) => {
    if (!drag || e.pointerId !== drag.pointer) return;
    const before = dropBefore(e.clientY);
    if (before !== drag.before) setDrag({ ...drag, before });
  };
  const gripUp = (e: PointerEvent<HTMLSpanElement>) => {
    if (!drag || e.pointerId !== drag.pointer) return;
    setDrag(undefined);
    const moved = list[drag.from];
    const index = animationDropIndex(drag.from, dropBefore(e.clientY), list.length);
    if (moved && index !== undefined) void reorderAnimation(store, moved.id, index);
  };

  const keyDown = (e: KeyboardEvent<HTMLOListElement>) => {
    if (list.length === 0) return;
    const at = list.findIndex((a) => a.id === selectedId);
    let handled = true;
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      const down = e.key === "ArrowDown";
      if (e.altKey) void moveAnimation(store, down ? 1 : -1);
      else {
        const next = at < 0 ? 0 : Math.min(list.length - 1, Math.max(0, at + (down ? 1 : -1)));
        const a = list[next];
        if (a) selectAnimation(store, a.id);
      }
    } else if ((e.key === "Delete" || e.key === "Backspace") && selectedId !== undefined) {
      void removeAnimation(store, selectedId);
    } else handled = false;
    if (handled) {
      e.preventDefault();
      e.stopPropagation();
    }
  };

  const button = "rounded border border-ui-border px-1.5 py-0.5 text-xs hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40";
  return (
    <aside
      data-testid="animation-pane"
      aria-label={t("prisk.animPane")}
      className="flex w-64 shrink-0 flex-col border-l border-ui-border bg-ui-panel text-ui-fg"
    >
      <header className="flex items-center justify-between px-2 py-1">
        <h2 className="text-sm font-semibold">{t("prisk.animPane")}</h2>
        <button
          type="button"
          aria-label={t("prisk.close")}
          title={t("prisk.close")}
          onClick={() => toggleAnimPane(store, false)}
          className="rounded px-1 hover:bg-ui-hover"
        >
          ×
        </button>
      </header>
      <div className="flex flex-wrap gap-1 px-2 pb-2">
        <button type="button" className={button} disabled={list.length === 0} onClick={() => startPreview(store, "animations")}>
          {"▶ " + t("prisk.playAll")}
        </button>
        <button
          type="button"
          className={button}
          disabled={selectedId === undefined}
          onClick={() => openDialog(store, { kind: "animTiming", tab: "timing" })}
        >
          {t("prisk.timingDialog")}
        </button>
        <button
          type="button"
          aria-label={t("prisk.moveEarlier")}
          title={t("prisk.moveEarlier")}
          className={button}
          disabled={selectedId === undefined || !earlier}
          onClick={() => void moveAnimation(store, -1)}
        >
          ▲
        </button>
        <button
          type="button"
          aria-label={t("prisk.moveLater")}
          title={t("prisk.moveLater")}
          className={button}
          disabled={selectedId === undefined || !later}
          onClick={() => void moveAnimation(store, 1)}
        >
          ▼
        </button>
      </div>
      {list.length === 0 ? (
        <p className="px-2 text-xs">{t("prisk.noAnimations")}</p>
      ) : (
        <ol
          ref={rows}
          role="listbox"
          aria-label={t("prisk.animations")}
          tabIndex={0}
          onKeyDown={keyDown}
          className="relative min-h-0 flex-1 overflow-y-auto px-1 outline-none focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          {list.map((a, i) => {
            const effect = t(effectLabelKey(a.effect, a.kind));
            const name = nameOf(t, shapes, a.shape);
            const trigger = a.trigger ?? "onClick";
            const number = trigger === "onClick" || i === 0 ? String(numbers[i] ?? 0) : trigger === "afterPrevious" ? "⏱" : "";
            const heading = sequence(a) !== sequence(list[i - 1]) && a.startOn !== undefined;
            const dropHere = drag !== undefined && drag.before === i;
            return (
              <li key={a.id} className="relative">
                {heading ? (
                  <div data-testid="anim-trigger-heading" className="px-1 pt-1 text-xs font-semibold">
                    {"⚡ " + t("prisk.paneTrigger", { name: triggerName(t, a, shapes) })}
                  </div>
                ) : null}
                {dropHere ? <div data-testid="anim-drop" className="h-0.5 bg-ui-focus" /> : null}
                <div
                  data-testid="anim-row"
                  role="option"
                  aria-selected={a.id === selectedId}
                  aria-label={`${numbers[i] ?? 0} ${name}: ${effect}`}
                  title={`${t(triggerLabelKey(trigger))} – ${effect}`}
                  onClick={() => selectAnimation(store, a.id)}
                  className={`flex h-7 cursor-default items-center gap-1 rounded px-1 text-xs hover:bg-ui-hover aria-selected:bg-ui-active ${drag?.from === i ? "opacity-50" : ""}`}
                >
                  <span
                    data-testid="anim-grip"
                    className="cursor-grab select-none px-0.5 text-ui-fg/60"
                    style={{ touchAction: "none" }}
                    onPointerDown={(e) => gripDown(e, i, a)}
                    onPointerMove={gripMove}
                    onPointerUp={gripUp}
                    onPointerCancel={() => setDrag(undefined)}
                  >
                    ⋮⋮
                  </span>
                  <span data-testid={/\d/.test(number) ? "anim-number" : undefined} className="w-4 text-right tabular-nums">
                    {number}
                  </span>
                  <EffectPicture cls={a.kind} size={14} />
                  <span className="min-w-0 flex-1 truncate">
                    {name}
                    {a.build ? (
                      <span data-testid="anim-build" title={t("prisk.opt.byParagraph")} className="ml-0.5">
                        ¶
                      </span>
                    ) : null}
                  </span>
                  <span className="truncate text-ui-fg/70">{effect}</span>
                  <button
                    type="button"
                    aria-label={t("prisk.removeAnim", { name })}
                    title={t("prisk.remove")}
                    onClick={(e) => {
                      e.stopPropagation();
                      void removeAnimation(store, a.id);
                    }}
                    className="rounded px-1 hover:bg-ui-hover"
                  >
                    ×
                  </button>
                </div>
              </li>
            );
          })}
          {drag !== undefined && drag.before === list.length ? <li data-testid="anim-drop" className="h-0.5 bg-ui-focus" /> : null}
        </ol>
      )}
    </aside>
  );
}
