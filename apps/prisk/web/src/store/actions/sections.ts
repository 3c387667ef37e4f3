// Sections of the slide list: added, renamed, removed, moved, slides moved into them, and which of
// them the slide views show collapsed.
import { wrapCommands, type NodeId, type PriskCommand, type Section } from "../../model";
import { translate } from "../../services/i18n/locale";
import type { EditorStore } from "../EditorStore";
import { sameJson } from "../sameJson";
import { run } from "./editing";
import { openDialog } from "./view";

const sectionsOf = (store: EditorStore): readonly Section[] => store.getState().doc.pres?.sections ?? [];

/** Adds a section starting at the current slide (at the end without one) and opens its rename dialog. */
export async function addSection(store: EditorStore): Promise<void> {
  const firstSlide = store.getState().ui.current;
  const done = await run(store, {
    type: "addSection",
    name: translate("prisk.section.untitled"),
    ...(firstSlide !== undefined ? { firstSlide } : {}),
  });
  if (!done) return;
  const sections = sectionsOf(store);
  const index = firstSlide === undefined ? sections.length - 1 : sections.findIndex((s) => s.slideIds[0] === firstSlide);
  if (index >= 0) openDialog(store, { kind: "renameSection", index });
}

export async function renameSection(store: EditorStore, index: number, name: string): Promise<void> {
  const section = sectionsOf(store)[index];
  const trimmed = name.trim();
  if (!section || trimmed === "" || trimmed === section.name) return;
  await run(store, { type: "renameSection", index, name: trimmed });
}

export async function removeSection(store: EditorStore, index: number, keepSlides = true): Promise<void> {
  if (sectionsOf(store)[index]) await run(store, { type: "removeSection", index, keepSlides });
}

export async function removeAllSections(store: EditorStore): Promise<void> {
  if (sectionsOf(store).length > 0) await run(store, { type: "restoreSections", sections: [] });
}

export async function moveSection(store: EditorStore, index: number, delta: number): Promise<void> {
  const count = sectionsOf(store).length;
  const toIndex = index + delta;
  const valid = (i: number) => Number.isInteger(i) && i >= 0 && i < count;
  if (delta !== 0 && valid(index) && valid(toIndex)) await run(store, { type: "moveSection", index, toIndex });
}

/** Puts the slide into the section at `position` (clamped): a move when its place changes, then the sections. */
export async function moveSlideToSection(store: EditorStore, slide: NodeId, section: number, position: number): Promise<void> {
  const pres = store.getState().doc.pres;
  const sections = sectionsOf(store);
  if (!pres || !sections[section] || !pres.slides.some((s) => s.id === slide)) return;
  const next = sections.map((s): Section => ({ name: s.name, slideIds: s.slideIds.filter((id) => id !== slide) }));
  const into = next[section] as Section;
  const at = Math.min(Math.max(0, Math.round(position)), into.slideIds.length);
  next[section] = { name: into.name, slideIds: [...into.slideIds.slice(0, at), slide, ...into.slideIds.slice(at)] };
  const before = sections.map((s) => ({ name: s.name, slideIds: s.slideIds }));
  if (sameJson(next, before)) return;
  const toIndex = next.flatMap((s) => s.slideIds).indexOf(slide);
  const commands: PriskCommand[] = [];
  if (pres.slides.findIndex((s) => s.id === slide) !== toIndex) commands.push({ type: "moveSlide", id: slide, toIndex });
  commands.push({ type: "restoreSections", sections: next });
  await run(store, wrapCommands(commands));
}

/** Collapses or expands a section in the slide views (flipped without `collapsed`). */
export function toggleSection(store: EditorStore, index: number, collapsed?: boolean): void {
  const present = store.getState().ui.collapsedSections;
  const on = collapsed ?? !present.includes(index);
  const next = on ? [...new Set([...present, index])] : present.filter((i) => i !== index);
  store.set({ ui: { collapsedSections: next.sort((a, b) => a - b) } });
}

export function setAllSections(store: EditorStore, collapsed: boolean): void {
  store.set({ ui: { collapsedSections: collapsed ? sectionsOf(store).map((_, i) => i) : [] } });
}
