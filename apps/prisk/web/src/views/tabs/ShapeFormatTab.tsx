// The Shape Format tab's controls that the store can carry out: the shape's fill and outline.
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { themePalette } from "../../render/color/color";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setFill, setLine } from "../../store/actions/shapes";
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

/** With one picture among the selected shapes, its Picture group comes first. */
export function shapeFormatGroups(t: Translator, onePicture = false): RibbonGroup[] {
  return [
    ...(onePicture ? [{ label: t("prisk.picture"), items: <ShapePictureButtons /> }] : []),
    { label: t("prisk.shapeStyles"), items: <FillAndOutline /> },
  ];
}
