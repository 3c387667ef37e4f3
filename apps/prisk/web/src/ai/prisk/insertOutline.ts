// Inserting an outline's slides after a slide. The compound is built when its turn in the store's
// request chain comes, from the mirror as it then stands: a request still in flight when the user
// pressed Insert may take ids, and ids counted before it would then be in use.
import type { NodeId } from "../../model";
import { applyEnvelope } from "../../store/actions/editing";
import { selectSlide } from "../../store/actions/selection";
import { commitEdit } from "../../store/actions/text";
import type { EditorStore } from "../../store/EditorStore";
import type { OutlineSlide } from "./parseOutline";
import { outlineToSlides } from "./outlineToSlides";

/** The ids of the new slides, in order; none when nothing could be built. */
export async function insertOutline(store: EditorStore, after: NodeId | undefined, outline: readonly OutlineSlide[]): Promise<NodeId[]> {
  await commitEdit(store);
  let before: ReadonlySet<NodeId> = new Set();
  const env = await store.enqueue(async () => {
    const pres = store.getState().doc.pres;
    const command = pres && outlineToSlides(pres, after, outline);
    if (!pres || !command) return undefined;
    before = new Set(pres.slides.map((s) => s.id));
    return store.api.apply(command);
  });
  if (!env) return [];
  applyEnvelope(store, env);
  const added = (env.patch.slidesOrder ?? []).filter((id) => !before.has(id));
  const first = added[0];
  if (first !== undefined) selectSlide(store, first);
  return added;
}
