// Design: built-in themes, theme colours, fonts and effects, slide size, backgrounds, design import
// and theme export.
import type { Background, BackgroundTarget, ColorScheme, EffectStyle, FontScheme, PriskCommand, SlideSize } from "../../model";
import { wrapCommands } from "../../model";
import { translate } from "../../services/i18n/locale";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { sameJson } from "../sameJson";
import { run, runBuilt } from "./editing";
import { pushError } from "./errors";
import { closeDialog, openDialog } from "./view";
import { commitEdit } from "./text";

export async function applyTheme(store: EditorStore, id: string): Promise<void> {
  await commitEdit(store);
  await run(store, { type: "applyTheme", theme: { kind: "builtin", value: id } });
}

export async function setThemeColors(store: EditorStore, colors: ColorScheme): Promise<void> {
  await run(store, { type: "setThemeColors", colors });
}

export async function setThemeFonts(store: EditorStore, fonts: FontScheme): Promise<void> {
  await run(store, { type: "setThemeFonts", fonts });
}

export async function setThemeEffects(store: EditorStore, name: string, effectStyles: readonly EffectStyle[]): Promise<void> {
  const present = store.getState().doc.pres?.theme.format?.effectStyles ?? [];
  if (!sameJson(effectStyles, present)) await run(store, { type: "setThemeEffects", name, effectStyles });
}

/** A new slide size; when any slide holds shapes the scale dialog asks how to fit them first. */
export async function setSlideSize(store: EditorStore, size: SlideSize): Promise<void> {
  const pres = store.getState().doc.pres;
  if (!pres || (pres.slideSize.width === size.width && pres.slideSize.height === size.height)) return;
  if (pres.slides.some((s) => s.shapes.length > 0)) {
    openDialog(store, { kind: "slideScale", size });
    return;
  }
  await run(store, { type: "setSlideSize", size });
}

export async function applySlideSize(store: EditorStore, size: SlideSize, scale: string): Promise<void> {
  closeDialog(store);
  await run(store, { type: "setSlideSize", size, scale });
}

/** What a background change applies to: the master or layout in master view, else the current slide. */
export function backgroundTarget(state: EditorState): BackgroundTarget | undefined {
  const { masterView, current } = state.ui;
  if (masterView) return masterView;
  return current === undefined ? undefined : { kind: "slides", value: [current] };
}

export async function setBackgroundOf(
  store: EditorStore,
  target: BackgroundTarget | undefined,
  fill: Background | null,
  hideMasterShapes?: boolean,
): Promise<void> {
  if (!target) return;
  const hide = hideMasterShapes !== undefined && target.kind !== "master" ? { hideMasterShapes } : {};
  await run(store, { type: "setBackground", target, fill, ...hide });
}

/**
 * Sets the target's background that `build` makes once the requests before it are answered, from
 * the document as they left them: the fill (none: it inherits again) and the hide flag, or nothing.
 */
export async function setBackgroundBuilt(
  store: EditorStore,
  target: BackgroundTarget,
  build: () => { readonly fill: Background | null; readonly hide: boolean | undefined } | undefined,
): Promise<void> {
  await runBuilt(store, () => {
    const built = build();
    if (!built) return undefined;
    const hide = built.hide !== undefined && target.kind !== "master" ? { hideMasterShapes: built.hide } : {};
    return { type: "setBackground", target, fill: built.fill, ...hide };
  });
}

/** A background style for the master; the current slide's own background gives way to it. */
export async function setMasterBackgroundStyle(store: EditorStore, fill: Background): Promise<void> {
  const { doc, ui } = store.getState();
  const slide = doc.pres?.slides.find((s) => s.id === ui.current);
  const commands: PriskCommand[] = [{ type: "setBackground", target: { kind: "master" }, fill }];
  if (slide?.background) commands.push({ type: "setBackground", target: { kind: "slides", value: [slide.id] }, fill: null });
  await run(store, wrapCommands(commands));
}

export interface BackgroundPictureOptions {
  readonly tile: boolean;
  readonly transparency: number;
}

/** A picture file as the target's background; a file that is not a picture is refused before it goes. */
export async function setBackgroundPictureFile(
  store: EditorStore,
  target: BackgroundTarget | undefined,
  file: { readonly type?: string; readonly bytesBase64: string },
  options: BackgroundPictureOptions,
): Promise<void> {
  if (!target) return;
  const contentType = file.type || "image/png";
  if (!contentType.startsWith("image/")) {
    store.set({ ui: { info: translate("prisk.bg.notPicture") } });
    return;
  }
  await run(store, { type: "setBackgroundPicture", target, contentType, bytesBase64: file.bytesBase64, ...options });
}

/**
 * The current slide's background (else its layout's, else the master's) for every slide: set on the
 * master, cleared on the layouts that have their own and on every slide, in one step.
 */
export async function applyBackgroundToAll(store: EditorStore): Promise<void> {
  const { doc, ui } = store.getState();
  const pres = doc.pres;
  const slide = pres?.slides.find((s) => s.id === ui.current);
  if (!pres || !slide || ui.masterView) return;
  const layout = pres.layouts.find((l) => l.kind === slide.layout);
  const fill = slide.background ?? layout?.background ?? pres.master.background;
  const commands: PriskCommand[] = [];
  if (fill) commands.push({ type: "setBackground", target: { kind: "master" }, fill });
  for (const l of pres.layouts)
    if (l.background) commands.push({ type: "setBackground", target: { kind: "layout", value: l.kind }, fill: null });
  commands.push({
    type: "setBackground",
    target: { kind: "slides", value: pres.slides.map((s) => s.id) },
    fill: null,
    hideMasterShapes: slide.showMasterShapes === false,
  });
  await run(store, wrapCommands(commands));
}

export async function importDesign(store: EditorStore, file: { readonly bytesBase64: string }): Promise<void> {
  await commitEdit(store);
  await run(store, { type: "importDesign", bytesBase64: file.bytesBase64 });
}

/** A theme's file name: without ".thmx", trimmed, "Theme" when empty, characters files cannot hold as "-". */
export function themeFileName(suggested: string): string {
  const base =
    suggested
      .trim()
      .replace(/\.thmx$/i, "")
      .trim() || "Theme";
  return `${base.replace(/[\\/:*?"<>|]+/g, "-")}.thmx`;
}

/** Writes the presentation's theme as a theme file where the user chooses. */
export async function saveTheme(store: EditorStore): Promise<void> {
  try {
    const saved = await store.enqueue(() => store.api.saveTheme());
    await store.api.backend.exportFile(
      themeFileName(saved.suggestedName),
      saved.bytesBase64,
      translate("prisk.design.themeFilter"),
      "thmx",
    );
  } catch (error) {
    pushError(store, error);
  }
}
