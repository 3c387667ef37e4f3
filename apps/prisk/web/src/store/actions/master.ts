// Master view: opening and closing it, the master or layout being edited, the text level that
// formatting applies to, layouts and their placeholders.
import type { Layout, PlaceholderDef, PriskCommand, Transform } from "../../model";
import { wrapCommands } from "../../model";
import { translate } from "../../services/i18n/locale";
import type { EditorState, MasterTarget } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { placeholderIdBase, targetPlaceholders } from "../editingTarget";
import { selectedShapes } from "../queries";
import { run } from "./editing";
import { commitEdit } from "./text";

const cleared = { selection: [], editing: undefined, animSelection: undefined, preview: undefined, crop: undefined, cellSel: undefined };

export function openMasterView(store: EditorStore): void {
  const { doc, ui } = store.getState();
  if (!doc.pres) return;
  void commitEdit(store);
  const layout = doc.pres.slides.find((s) => s.id === ui.current)?.layout;
  const target: MasterTarget =
    layout !== undefined && doc.pres.layouts.some((l) => l.kind === layout) ? { kind: "layout", value: layout } : { kind: "master" };
  store.set({ ui: { ...cleared, masterView: target, drawMode: undefined, ribbonTab: "slideMaster" } });
}

export function closeMasterView(store: EditorStore): void {
  if (!store.getState().ui.masterView) return;
  void commitEdit(store);
  // The view's messages (the text level, what a master placeholder does not take) and its level go with it.
  store.set({
    ui: { masterView: undefined, masterLevel: undefined, info: undefined, selection: [], editing: undefined, ribbonTab: "home" },
  });
}

export function selectDesignTarget(store: EditorStore, target: MasterTarget): void {
  void commitEdit(store);
  store.set({ ui: { masterView: target, selection: [], editing: undefined, masterLevel: undefined } });
}

/** The master is edited and exactly one of its "body" placeholders is selected. */
export function masterBodySelected(state: EditorState): boolean {
  if (state.ui.masterView?.kind !== "master") return false;
  const shapes = selectedShapes(state);
  return shapes.length === 1 && shapes[0]?.placeholder === "body";
}

/** The text level (0 to 8) that master formatting applies to, or none (each paragraph's own). */
export function setMasterLevel(store: EditorStore, level: number | undefined): void {
  const at = level === undefined ? undefined : Math.min(8, Math.max(0, Math.round(level)));
  store.set({ ui: { masterLevel: at, info: at === undefined ? undefined : translate("prisk.master.levelInfo", { n: at + 1 }) } });
}

/** Steps the text level of the master's body; gives false when no master body is selected. */
export function stepMasterLevel(store: EditorStore, delta: number): boolean {
  const state = store.getState();
  if (!masterBodySelected(state)) return false;
  const level = state.ui.masterLevel;
  const next = level === undefined ? (delta > 0 ? 0 : 8) : level + delta;
  setMasterLevel(store, next < 0 || next > 8 ? undefined : next);
  return true;
}

const layoutKinds = (store: EditorStore) => new Set((store.getState().doc.pres?.layouts ?? []).map((l) => l.kind));

/** The layout of the reply that was not there before. */
function newLayout(store: EditorStore, before: ReadonlySet<string>): Layout | undefined {
  return store.getState().doc.pres?.layouts.find((l) => !before.has(l.kind));
}

export async function renameLayout(store: EditorStore, layout: string, name: string): Promise<void> {
  const trimmed = name.trim();
  if (trimmed === "") return;
  const done = await run(store, { type: "renameLayout", layout, name: trimmed });
  const target = store.getState().ui.masterView;
  if (done && layout.startsWith("custom:") && target?.kind === "layout" && target.value === layout)
    store.set({ ui: { masterView: { kind: "layout", value: `custom:${trimmed}` } } });
}

const masterFrameKind = (kind: string) => (kind === "centeredTitle" ? "title" : kind);

/** Adds a placeholder to the master or layout being edited; the new one is selected. */
export async function insertPlaceholder(store: EditorStore, kind: string, textOnly = false): Promise<void> {
  const { doc, ui } = store.getState();
  const target = ui.masterView;
  if (!doc.pres || !target) return;
  const { width, height } = doc.pres.slideSize;
  const own = ["dateTime", "footer", "slideNumber", "title", "centeredTitle"].includes(kind)
    ? doc.pres.master.placeholders?.find((p) => p.kind === masterFrameKind(kind))?.transform
    : undefined;
  const transform: Transform = own ?? {
    x: Math.round(width / 4),
    y: Math.round(height / 4),
    w: Math.round(width / 2),
    h: Math.round(height / 2),
  };
  const count = targetPlaceholders(doc.pres, target).length;
  const done = await run(store, {
    type: "addPlaceholder",
    target,
    kind,
    transform,
    ...(kind === "body" && textOnly ? { textOnly: true } : {}),
  });
  const now = store.getState();
  const after = now.doc.pres && now.ui.masterView ? targetPlaceholders(now.doc.pres, now.ui.masterView).length : 0;
  if (done && after > count) store.set({ ui: { selection: [placeholderIdBase + after - 1] } });
}

/** Turns a layout's title (or its date, footer and slide number) on, with the master's frames, or off. */
export async function setLayoutPlaceholders(store: EditorStore, which: "title" | "footers", on: boolean): Promise<void> {
  const { doc, ui } = store.getState();
  const target = ui.masterView;
  if (!doc.pres || target?.kind !== "layout") return;
  const present = targetPlaceholders(doc.pres, target);
  const kinds = which === "title" ? ["title"] : ["dateTime", "footer", "slideNumber"];
  const matches = (ph: PlaceholderDef, kind: string) => masterFrameKind(ph.kind) === kind;
  const commands: PriskCommand[] = [];
  for (const kind of kinds) {
    if (on) {
      const frame = doc.pres.master.placeholders?.find((p) => p.kind === kind)?.transform;
      if (frame && !present.some((ph) => matches(ph, kind))) commands.push({ type: "addPlaceholder", target, kind, transform: frame });
    } else {
      for (const ph of present.filter((p) => matches(p, kind)))
        commands.push({ type: "removePlaceholder", target, placeholder: ph.kind, ...(ph.idx !== undefined ? { idx: ph.idx } : {}) });
    }
  }
  await run(store, wrapCommands(commands));
}

/** "Custom Layout", or the first of "1_Custom Layout", "2_Custom Layout" … that no layout is named. */
export function newLayoutName(layouts: readonly Layout[]): string {
  const base = translate("prisk.master.customLayout");
  const taken = new Set(layouts.flatMap((l) => [l.name, l.kind.startsWith("custom:") ? l.kind.slice(7) : undefined]));
  if (!taken.has(base)) return base;
  let n = 1;
  while (taken.has(`${n}_${base}`)) n++;
  return `${n}_${base}`;
}

export async function addLayout(store: EditorStore): Promise<void> {
  const pres = store.getState().doc.pres;
  if (!pres) return;
  const before = layoutKinds(store);
  const done = await run(store, { type: "addLayout", name: newLayoutName(pres.layouts) });
  const added = done && newLayout(store, before);
  if (added && store.getState().ui.masterView) selectDesignTarget(store, { kind: "layout", value: added.kind });
}

export async function duplicateLayout(store: EditorStore): Promise<void> {
  const target = store.getState().ui.masterView;
  if (target?.kind !== "layout") return;
  const before = layoutKinds(store);
  const done = await run(store, { type: "duplicateLayout", layout: target.value });
  const added = done && newLayout(store, before);
  if (added) selectDesignTarget(store, { kind: "layout", value: added.kind });
}

/** Whether a slide uses the layout (of the presentation's own design). */
export function layoutInUse(state: EditorState, kind: string): boolean {
  return (state.doc.pres?.slides ?? []).some((s) => s.design === undefined && s.layout === kind);
}

export async function deleteLayout(store: EditorStore): Promise<void> {
  const state = store.getState();
  const target = state.ui.masterView;
  if (target?.kind !== "layout" || layoutInUse(state, target.value)) return;
  if (await run(store, { type: "deleteLayout", layout: target.value })) selectDesignTarget(store, { kind: "master" });
}
