// The alternative text of one shape.
import { useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setAltText } from "../../store/actions/shapes";
import { shapeById } from "../../store/queries";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { DialogForm, fieldClass } from "./DialogForm";

export function AltTextDialog({ dialog, onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const id = Number(dialog["shape"]);
  const [text, setText] = useState(() => shapeById(store.getState(), id)?.alt ?? "");
  return (
    <DialogForm title={t("prisk.altText")} widthRem={20} onClose={onClose} onSubmit={() => void setAltText(store, id, text.trim())}>
      <label className="flex flex-col gap-1">
        {t("prisk.altQuestion")}
        <textarea rows={4} className={fieldClass} autoFocus value={text} onChange={(e) => setText(e.target.value)} />
      </label>
    </DialogForm>
  );
}
