// The format pane's size page: height, width, rotation, the aspect lock and the position of the
// selected shapes, each change one new frame for all of them.
import type { ReactNode } from "react";
import { currentLocale } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setAspectLocked, setSelectedFrames } from "../../store/actions/shapes";
import { selectedShapes } from "../../store/queries";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";
import { displayUnit } from "../displayUnit";
import { DecimalField } from "./DecimalField";
import { commonValue, positionFrames, rotationFrames, sizeFrames } from "./formatValues";

/** A small upper-case heading and the rows under it. */
export function PaneSection({ heading, children }: { readonly heading: string; readonly children: ReactNode }) {
  return (
    <section className="flex flex-col gap-1.5 px-3 py-2">
      <h3 className="text-[11px] font-semibold tracking-wide text-ui-muted uppercase">{heading}</h3>
      {children}
    </section>
  );
}

const lengthMax = 1e4;

export function SizePage() {
  const store = useEditorStore();
  const t = useTranslate();
  const shapes = useEditor(selectedShapes, shallowEqual);
  const unit = displayUnit(currentLocale());
  const common = (of: (t: (typeof shapes)[number]["transform"]) => number) => commonValue(shapes.map((s) => of(s.transform)));
  const one = shapes.length === 1 ? shapes[0] : undefined;
  const length = (emu: number | undefined) => (emu === undefined ? undefined : emu / unit.emu);
  const locked = shapes.length > 0 && shapes.every((s) => s.lockAspect === true);
  return (
    <div data-testid="format-size">
      <PaneSection heading={t("prisk.fmtPane.sizeHead")}>
        <DecimalField
          label={t("prisk.fmtPane.height")}
          testId="fmt-height"
          value={length(common((f) => f.h))}
          suffix={unit.symbol}
          min={0.01}
          max={lengthMax}
          onCommit={(v) => void setSelectedFrames(store, (now) => sizeFrames(now, "h", v, unit.emu))}
        />
        <DecimalField
          label={t("prisk.fmtPane.width")}
          testId="fmt-width"
          value={length(common((f) => f.w))}
          suffix={unit.symbol}
          min={0.01}
          max={lengthMax}
          onCommit={(v) => void setSelectedFrames(store, (now) => sizeFrames(now, "w", v, unit.emu))}
        />
        <DecimalField
          label={t("prisk.fmtPane.rotation")}
          testId="fmt-rotation"
          value={common((f) => f.rotationDeg ?? 0)}
          digits={1}
          suffix="°"
          min={-3600}
          max={3600}
          onCommit={(v) => void setSelectedFrames(store, (now) => rotationFrames(now, v))}
        />
        <label className="flex items-center gap-1.5 text-xs">
          <input
            type="checkbox"
            data-testid="fmt-lock"
            checked={locked}
            onChange={(e) =>
              void setAspectLocked(
                store,
                shapes.map((s) => s.id),
                e.target.checked,
              )
            }
          />
          {t("prisk.fmtPane.lockAspect")}
        </label>
      </PaneSection>
      <PaneSection heading={t("prisk.fmtPane.position")}>
        <DecimalField
          label={t("prisk.fmtPane.horizontal")}
          testId="fmt-x"
          value={length(one?.transform.x)}
          suffix={unit.symbol}
          min={-lengthMax}
          max={lengthMax}
          onCommit={(v) => void setSelectedFrames(store, (now) => positionFrames(now, "x", v, unit.emu))}
        />
        <DecimalField
          label={t("prisk.fmtPane.vertical")}
          testId="fmt-y"
          value={length(one?.transform.y)}
          suffix={unit.symbol}
          min={-lengthMax}
          max={lengthMax}
          onCommit={(v) => void setSelectedFrames(store, (now) => positionFrames(now, "y", v, unit.emu))}
        />
        <p className="text-[11px] text-ui-muted">{t("prisk.fmtPane.fromCorner")}</p>
      </PaneSection>
    </div>
  );
}
