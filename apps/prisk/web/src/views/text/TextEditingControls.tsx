// What text editing places over the stage: the autofit button of the single selected shape (not
// in master view, while cropping or while text is edited), the editing overlay, and the buttons of
// empty picture placeholders (not in master view or while a drawing tool is armed).
import { currentSlide, selectedShapes } from "../../store/queries";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";
import { AutofitButton } from "./AutofitButton";
import { PicturePlaceholderButtons } from "./PicturePlaceholderButtons";
import { TextOverlay } from "./TextOverlay";

export function TextEditingControls({ scale }: { readonly scale: number }) {
  const store = useEditorStore();
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide, shallowEqual);
  const selected = useEditor(selectedShapes, shallowEqual);
  const editing = useEditor((s) => s.ui.editing !== undefined);
  const masterView = useEditor((s) => s.ui.masterView !== undefined);
  const cropping = useEditor((s) => s.ui.crop !== undefined);
  const armed = useEditor((s) => s.ui.drawMode !== undefined);
  if (!pres || !slide) return null;
  const single = selected.length === 1 ? selected[0] : undefined;
  return (
    <>
      {single?.kind.kind === "auto" && !masterView && !cropping && !editing ? (
        <AutofitButton key={single.id} store={store} pres={pres} slide={slide} shape={single} scale={scale} />
      ) : null}
      <TextOverlay store={store} scale={scale} />
      {!masterView && !armed ? <PicturePlaceholderButtons store={store} slide={slide} scale={scale} /> : null}
    </>
  );
}
