// The Shape Format tab: the format dialog and the alt text, a lone picture's group, then the groups
// that insert, style and arrange shapes.
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { openDialog } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { ShapePictureButtons } from "../picture/PictureButtons";
import { shapeFormatGroups } from "./shapes/shapeFormatGroups";

function DialogButtons() {
  const store = useEditorStore();
  const t = useTranslate();
  const count = useEditor((s) => s.ui.selection.length);
  const single = useEditor((s) => (s.ui.selection.length === 1 ? s.ui.selection[0] : undefined));
  return (
    <ButtonRow>
      <RibbonButton
        label={t("prisk.formatShapeDots")}
        showLabel
        disabled={count === 0}
        onClick={() => openDialog(store, { kind: "format" })}
      />
      <RibbonButton
        label={t("prisk.altTextDots")}
        showLabel
        disabled={single === undefined}
        onClick={() => single !== undefined && openDialog(store, { kind: "alt", shape: single })}
      />
    </ButtonRow>
  );
}

/** With one picture among the selected shapes, its Picture group follows the Format group. */
export function shapeFormatTabGroups(t: Translator, onePicture = false): RibbonGroup[] {
  return [
    { label: t("prisk.fmt.group"), items: <DialogButtons /> },
    ...(onePicture ? [{ label: t("prisk.picture"), items: <ShapePictureButtons /> }] : []),
    ...shapeFormatGroups(t),
  ];
}
