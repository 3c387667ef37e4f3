// The first selected picture with its image's URL, for the Picture Format tab's previews.
import type { PictureProps, Shape } from "../../model";
import { selectedPictures } from "../../store/actions/pictures";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";

export interface ShownPicture {
  readonly shape: Shape;
  readonly props: PictureProps | undefined;
  readonly url: string | undefined;
}

export function useFirstPicture(): ShownPicture | undefined {
  const store = useEditorStore();
  const pictures = useEditor(selectedPictures, shallowEqual);
  useEditor((s) => s.doc.mediaVersion);
  const first = pictures[0];
  if (first?.kind.kind !== "picture") return undefined;
  return { shape: first, props: first.kind.value.props, url: store.media.get(first.kind.value.media) };
}
