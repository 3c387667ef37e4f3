// Whether a shape on the stage is an empty placeholder whose prompt asks for text.
import type { NodeId } from "../../model";
import { isEmptyBody, promptsForText } from "../../render/text/prompt";
import type { EditorState } from "../../store/EditorState";
import { foundShape } from "../../store/queries";

export function awaitsText(state: EditorState, id: NodeId): boolean {
  const shape = foundShape(state, id)?.shape;
  if (shape?.kind.kind !== "auto" || shape.placeholder === undefined || !promptsForText(shape.placeholder)) return false;
  const body = shape.kind.value.text;
  return body === undefined || isEmptyBody(body);
}
