// The picture commands beside the shape ones: Shape Format's Picture group and the shape menu's
// entries, for one selected picture.
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { NodeId } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { resetPictureSize, selectedPictures } from "../../store/actions/pictures";
import { openDialog } from "../../store/actions/view";
import type { EditorState } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { useEditor, useEditorStore } from "../../store/useEditor";

/** The one selected picture, when exactly one of the selected shapes is a picture. */
export function onePicture(state: EditorState): NodeId | undefined {
  const pictures = selectedPictures(state);
  return pictures.length === 1 ? pictures[0]?.id : undefined;
}

export function ShapePictureButtons() {
  const store = useEditorStore();
  const t = useTranslate();
  const id = useEditor(onePicture);
  if (id === undefined) return null;
  return (
    <>
      <RibbonButton
        label={t("prisk.changePictureDots")}
        icon="image"
        size="large"
        showLabel
        onClick={() => openDialog(store, { kind: "replacePicture", shape: id })}
      />
      <RibbonButton label={t("prisk.resetSize")} icon="refresh" size="large" showLabel onClick={() => void resetPictureSize(store)} />
    </>
  );
}

/** The shape menu's picture entries: none unless one picture is selected. */
export function pictureMenuItems(store: EditorStore, t: Translator): ContextMenuEntry[] {
  const id = onePicture(store.getState());
  if (id === undefined) return [];
  return [
    { id: "replacePicture", label: t("prisk.changePictureDots"), onSelect: () => openDialog(store, { kind: "replacePicture", shape: id }) },
    { id: "resetSize", label: t("prisk.resetPictureSize"), onSelect: () => void resetPictureSize(store) },
  ];
}
