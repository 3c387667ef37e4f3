// The AutoFit Options button below the single selected text shape: shown while its text is shrunk
// to fit, or overflows a shape that does not fit it; its menu sets how the body fits its text.
import { useRef, useState } from "react";
import { ContextMenu, type ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import { Icon } from "../../chrome/ui/Icon";
import { shapeQuery } from "../../engine/shapeQuery";
import { textRectOf } from "../../geometry/outline";
import type { BodyProps, Presentation, Shape, Slide } from "../../model";
import { useShapeEntry } from "../../render/slide/shapePaths";
import { textOverflows } from "../../render/text/autofit";
import { EMU_PER_PX } from "../../render/text/types";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setBodyProps } from "../../store/actions/text";
import { openFormatPane } from "../../store/actions/view";
import type { EditorStore } from "../../store/EditorStore";

export interface AutofitButtonProps {
  readonly store: EditorStore;
  readonly pres: Presentation;
  readonly slide: Slide;
  /** The single selected shape. */
  readonly shape: Shape;
  readonly scale: number;
}

type Autofit = NonNullable<BodyProps["autofit"]>;
const choices: readonly (readonly [Autofit, string])[] = [
  ["shrink", "prisk.autofit.shrink"],
  ["none", "prisk.autofit.none"],
  ["resize", "prisk.autofit.resize"],
];

/** The left edge and bottom of a frame turned about its centre, in slide pixels. */
function belowOf(shape: Shape): { x: number; y: number } {
  const { x, y, w, h, rotationDeg } = shape.transform;
  const r = ((rotationDeg ?? 0) * Math.PI) / 180;
  const bw = Math.abs(w * Math.cos(r)) + Math.abs(h * Math.sin(r));
  const bh = Math.abs(w * Math.sin(r)) + Math.abs(h * Math.cos(r));
  return { x: (x + w / 2 - bw / 2) / EMU_PER_PX, y: (y + h / 2 + bh / 2) / EMU_PER_PX };
}

export function AutofitButton({ store, pres, slide, shape, scale }: AutofitButtonProps) {
  const t = useTranslate();
  const button = useRef<HTMLButtonElement>(null);
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | undefined>(undefined);
  const auto = shape.kind.kind === "auto" && shape.kind.value.geometry !== "line" ? shape.kind.value : undefined;
  const entry = useShapeEntry(store.shapePaths, auto ? shapeQuery(shape) : undefined);
  const body = auto?.text;
  if (!body) return null;
  const autofit: Autofit = body.props.autofit ?? "none";
  const shrunk = autofit === "shrink" && (body.props.fontScale ?? 100000) < 100000;
  let overflow = false;
  if (autofit === "none") {
    const frame = shape.transform;
    const rect = textRectOf(entry, frame, frame.w / EMU_PER_PX, frame.h / EMU_PER_PX);
    overflow = textOverflows(pres, slide, shape, { w: rect.w * EMU_PER_PX, h: rect.h * EMU_PER_PX });
  }
  if (!shrunk && !overflow && !menuAt) return null;
  const at = belowOf(shape);
  const items: ContextMenuEntry[] = [
    ...choices.map(([value, key]) => ({
      id: value,
      label: `${value === autofit ? "• " : ""}${t(key)}`,
      onSelect: () => void setBodyProps(store, { autofit: value }),
    })),
    { separator: true },
    { id: "control", label: t("prisk.autofit.control"), onSelect: () => openFormatPane(store, "text") },
  ];
  const open = () => {
    const r = button.current?.getBoundingClientRect();
    if (r) setMenuAt({ x: r.left, y: r.bottom });
  };
  return (
    <div data-keep-edit="" style={{ position: "absolute", left: at.x * scale, top: at.y * scale + 4 }}>
      <button
        ref={button}
        type="button"
        data-testid="autofit-button"
        data-state={shrunk ? "shrink" : "overflow"}
        aria-label={t("prisk.autofit.options")}
        title={t("prisk.autofit.options")}
        aria-haspopup="menu"
        aria-expanded={menuAt !== undefined}
        className="flex h-6 w-6 items-center justify-center rounded border border-neutral-300 bg-white text-xs shadow-sm hover:bg-neutral-100"
        onPointerDown={(e) => e.stopPropagation()}
        onClick={() => (menuAt ? setMenuAt(undefined) : open())}
      >
        <Icon name="lineSpacing" size={14} />
      </button>
      <ContextMenu at={menuAt} label={t("prisk.autofit.options")} items={items} onClose={() => setMenuAt(undefined)} />
    </div>
  );
}
