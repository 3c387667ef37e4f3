// The numbered badges left of each animated shape's top-left corner, one per click (and one more
// for a triggered animation of the same number); a click selects the badge's animation.
import type { NodeId } from "../../../model";
import { EMU_PER_PX } from "../../../render/text/types";
import { useTranslate } from "../../../services/i18n/LocaleGate";
import { animations, selectAnimation, selectedAnimation, topOf } from "../../../store/actions/animations";
import { findShape } from "../../../store/findShape";
import { currentSlide } from "../../../store/queries";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import { animationBadges } from "../../anim/clickOrder";

export function AnimationBadges({ scale }: { readonly scale: number }) {
  const t = useTranslate();
  const store = useEditorStore();
  const list = useEditor(animations);
  const shapes = useEditor((s) => currentSlide(s)?.shapes);
  const selected = useEditor((s) => selectedAnimation(s)?.id);
  if (list.length === 0 || !shapes || !(scale > 0)) return null;
  const badges = animationBadges(list, (id: NodeId) => topOf(store.getState(), id));
  return (
    <>
      {[...badges].map(([top, column]) => {
        const shape = findShape(shapes, top)?.shape;
        if (!shape) return null;
        const left = Math.max(0, (shape.transform.x / EMU_PER_PX) * scale - 22);
        const y = Math.max(0, (shape.transform.y / EMU_PER_PX) * scale);
        return (
          <div key={top} className="pointer-events-none absolute flex flex-col gap-0.5" style={{ left, top: y }}>
            {column.map((badge) => {
              const on = badge.animation === selected;
              return (
                <button
                  key={`${badge.number}-${badge.triggered}`}
                  type="button"
                  data-testid="anim-badge"
                  aria-label={t("prisk.animBadge", { n: badge.number })}
                  aria-pressed={on}
                  onPointerDown={(e) => e.stopPropagation()}
                  onMouseDown={(e) => e.stopPropagation()}
                  onClick={() => selectAnimation(store, badge.animation)}
                  className="pointer-events-auto flex h-4 min-w-4 items-center justify-center rounded-sm border px-0.5 text-[10px] leading-none shadow-sm"
                  style={
                    on
                      ? { background: "#f97316", borderColor: "#c2410c", color: "#fff" }
                      : { background: "#fff", borderColor: "#888", color: "#222" }
                  }
                >
                  {badge.number}
                </button>
              );
            })}
          </div>
        );
      })}
    </>
  );
}
