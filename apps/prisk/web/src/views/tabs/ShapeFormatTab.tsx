// The Shape Format tab's controls that the store can carry out: the shape's fill and outline, the
// format dialog and the alt text.
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { themePalette } from "../../render/color/color";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setFill, setLine } from "../../store/actions/shapes";
import { openDialog } from "../../store/actions/view";
import { selectedShapes } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { ShapePictureButtons } from "../picture/PictureButtons";

function FillAndOutline() {
  const store = useEditorStore();
  const t = useTranslate();
  const first = useEditor((s) => selectedShapes(s)[0]);
  const theme = useEditor((s) => s.doc.pres?.theme);
  const fill = first?.fill?.kind === "solid" ? first.fill.value : null;
  const line = first?.line?.fill.kind === "solid" ? first.line.fill.value : null;
  return (
    <ButtonRow>
      <ColorPickerButton
        label={t("prisk.shapeFill")}
        kind="fill"
        value={fill}
        theme={themePalette(theme)}
        onSelect={(c) => void setFill(store, c)}
      />
      <ColorPickerButton
        label={t("prisk.shapeOutline")}
        kind="fill"
        value={line}
        theme={themePalette(theme)}
        onSelect={(c) => void setLine(store, c)}
      />
    </ButtonRow>
  );
}

function DialogButtons() {
  const store = useEditorStore();
  const t = useTranslate();
  const count = useEditor((s) => s.ui.selection.length);
  const single = useEditor((s) => (s.ui.selection.length === 1 ? s.ui.selection[0] : undefined));
  return (
    <ButtonRow>
      <RibbonButton label={t("prisk.fmt.dots")} showLabel disabled={count === 0} onClick={() => openDialog(store, { kind: "format" })} />
      <RibbonButton
        label={t("prisk.altTextDots")}
        showLabel
        disabled={single === undefined}
        onClick={() => single !== undefined && openDialog(store, { kind: "alt", shape: single })}
      />
    </ButtonRow>
  );
}

/** With one picture among the selected shapes, its Picture group comes first. */
export function shapeFormatGroups(t: Translator, onePicture = false): RibbonGroup[] {
  return [
    ...(onePicture ? [{ label: t("prisk.picture"), items: <ShapePictureButtons /> }] : []),
    { label: t("prisk.shapeStyles"), items: <FillAndOutline /> },
    { label: t("prisk.fmt.group"), items: <DialogButtons /> },
  ];
}
