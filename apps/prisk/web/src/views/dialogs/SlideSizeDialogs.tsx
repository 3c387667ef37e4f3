// The custom slide size in centimetres, and the question how content meets a new size.
import { useState } from "react";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import type { SlideSize } from "../../model";
import { numberFormat } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { applySlideSize, setSlideSize } from "../../store/actions/design";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { DialogForm, NumberField } from "./DialogForm";
import { EMU_PER_CM, slideSizeLimitsCm, slideSizeOf } from "./dialogValues";

const defaultSize: SlideSize = { width: 12192000, height: 6858000 };
const shownCm = (emu: number) => Math.round((emu / EMU_PER_CM) * 100) / 100;

export function SlideSizeDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [start] = useState(() => store.getState().doc.pres?.slideSize ?? defaultSize);
  const [width, setWidth] = useState(shownCm(start.width));
  const [height, setHeight] = useState(shownCm(start.height));
  const size = slideSizeOf(width, height);
  const cm = numberFormat({ maximumFractionDigits: 2 });
  const limits = { min: slideSizeLimitsCm.min, max: slideSizeLimitsCm.max, step: 0.01, suffix: "cm" };
  return (
    <DialogForm
      title={t("prisk.size.customTitle")}
      widthRem={18}
      onClose={onClose}
      okDisabled={size === undefined}
      onSubmit={() => size && void setSlideSize(store, size)}
    >
      <NumberField label={t("prisk.size.width")} value={width} onChange={setWidth} {...limits} />
      <NumberField label={t("prisk.size.height")} value={height} onChange={setHeight} {...limits} />
      <p className="text-xs opacity-70">
        {t("prisk.size.hint", { min: cm.format(slideSizeLimitsCm.min), max: cm.format(slideSizeLimitsCm.max) })}
      </p>
    </DialogForm>
  );
}

export function SlideScaleDialog({ dialog, onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const size = dialog["size"] as SlideSize | undefined;
  const choice = (scale: "maximize" | "fit", label: string, hint: string) => (
    <button
      type="button"
      className="flex flex-1 flex-col items-start gap-1 rounded border border-ui-border p-3 text-left hover:bg-ui-hover"
      onClick={() => {
        onClose();
        if (size) void applySlideSize(store, size, scale);
      }}
    >
      <span className="font-semibold">{label}</span>
      <span className="text-xs opacity-70">{hint}</span>
    </button>
  );
  return (
    <ModalDialog open title={t("prisk.size.scaleTitle")} onClose={onClose}>
      <div className="flex flex-col gap-3 text-sm" style={{ width: "24rem", maxWidth: "100%" }}>
        <p>{t("prisk.size.scaleQuestion")}</p>
        <div className="flex gap-3">
          {choice("maximize", t("prisk.size.maximize"), t("prisk.size.maximizeHint"))}
          {choice("fit", t("prisk.size.ensureFit"), t("prisk.size.ensureFitHint"))}
        </div>
        <div className="flex justify-end">
          <button type="button" className="rounded border border-ui-border px-3 py-1 hover:bg-ui-hover" onClick={onClose}>
            {t("common.cancel")}
          </button>
        </div>
      </div>
    </ModalDialog>
  );
}
