// A slide's speaker notes.
import type { NodeId } from "../../model";
import type { EditorStore } from "../EditorStore";
import { run } from "./editing";

/** Sets the notes of a slide; nothing is sent when they are unchanged or the slide is gone. */
export async function setNotes(store: EditorStore, slide: NodeId, text: string): Promise<void> {
  const found = store.getState().doc.pres?.slides.find((s) => s.id === slide);
  if (!found || (found.notes ?? "") === text) return;
  await run(store, { type: "setNotes", slide, notes: text === "" ? null : text });
}
