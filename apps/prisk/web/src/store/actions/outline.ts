// Edits of the outline view laid back into the slides: titles and bodies set, lines joined to the
// slide before, emptied slides deleted and new slides made for new titles.
import type { NodeId, PriskCommand, Shape } from "../../model";
import { wrapCommands } from "../../model";
import { translate } from "../../services/i18n/locale";
import type { EditorStore } from "../EditorStore";
import {
  applyOutlineBlock,
  bodyFromOutline,
  outlineDropsText,
  outlineFromText,
  slideOutlineParagraphs,
  splitOutlineSlides,
  titleFromOutline,
  type OutlineParagraph,
} from "../commands/outline";
import { shapeText } from "../findShape";
import { run } from "./editing";
import { selectSlide } from "./selection";
import { addSlide } from "./slides";

const isTitle = (s: Shape) => s.placeholder === "title" || s.placeholder === "centeredTitle";
const isBody = (s: Shape) => s.placeholder === "body" || s.placeholder === "subtitle";
const hasText = (p: OutlineParagraph) => p.runs.some((r) => r.text !== "");

/** Commits the typed outline text of a slide, read over the slide's present outline. */
export async function commitOutline(store: EditorStore, slide: NodeId, text: string): Promise<NodeId[]> {
  const found = store.getState().doc.pres?.slides.find((s) => s.id === slide);
  if (!found) return [];
  return commitOutlineLines(store, slide, outlineFromText(text, slideOutlineParagraphs(found)));
}

/** Lays the outline lines of a slide into the slides; gives the ids of the slides they now belong to. */
export async function commitOutlineLines(store: EditorStore, slide: NodeId, lines: readonly OutlineParagraph[]): Promise<NodeId[]> {
  const pres = store.getState().doc.pres;
  const index = pres?.slides.findIndex((s) => s.id === slide) ?? -1;
  if (!pres || index < 0) return [];
  const plan = applyOutlineBlock(pres, slide, lines);
  const previous = pres.slides[index - 1];
  const joined = splitOutlineSlides(lines).joinsPrevious && previous !== undefined;
  const commands: PriskCommand[] = [...plan.commands, ...(plan.deleteSlide ? [{ type: "deleteSlides", ids: [slide] } as const] : [])];
  const command = wrapCommands(commands);
  if (command && !(await run(store, command))) return [];
  // Text for a slide without a placeholder to hold it is not kept: the information line says so.
  let dropped = outlineDropsText(pres, slide, lines);
  const result: NodeId[] = [...(joined && previous ? [previous.id] : []), ...(plan.deleteSlide ? [] : [slide])];
  let after = slide;
  for (const outline of plan.newSlides?.slides ?? []) {
    selectSlide(store, after);
    const id = await addSlide(store, "titleContent");
    if (id === undefined) break;
    const made = store.getState().doc.pres?.slides.find((s) => s.id === id);
    const title = made?.shapes.find(isTitle);
    const body = made?.shapes.find(isBody);
    const texts: PriskCommand[] = [];
    const titleBody = title && hasText(outline.title) ? titleFromOutline(shapeText(title), outline.title) : undefined;
    if (title && titleBody) texts.push({ type: "setTextBody", shape: title.id, body: titleBody });
    if (body && outline.body.length > 0)
      texts.push({ type: "setTextBody", shape: body.id, body: bodyFromOutline(shapeText(body), outline.body) });
    if ((!title && hasText(outline.title)) || (!body && outline.body.some(hasText))) dropped = true;
    await run(store, wrapCommands(texts));
    result.push(id);
    after = id;
  }
  if (dropped) store.set({ ui: { info: translate("prisk.outline.notKept") } });
  return result;
}
