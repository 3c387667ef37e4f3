// The Effect Options and Trigger menus of the Animations tab as menu entries.
import type { MenuEntry } from "../../chrome/controls/menuItems";
import type { Animation, Shape, Slide } from "../../model";
import { formatMotionPath, parseMotionPath } from "../../show/anim/motionPath";
import { effectivePath } from "../../show/anim/timeline";
import { clipSettings } from "../../show/media/clip";
import type { Translator } from "../../services/i18n/catalogs";
import { selectAnimation, setAnimationPath, setStartOn, updateAnimations } from "../../store/actions/animations";
import { openDialog } from "../../store/actions/view";
import type { EditorStore } from "../../store/EditorStore";
import { effectOptionSections } from "./effectOptions";
import { reversePath } from "./pathEdit";
import { sameValue } from "./timing";

const swatchIcon = (color: string) => (size: number) => (
  <span aria-hidden="true" style={{ display: "inline-block", width: size, height: size, background: color, border: "1px solid #0003" }} />
);

export function effectOptionsMenu(store: EditorStore, t: Translator, a: Animation, shape: Shape | undefined): MenuEntry[] {
  const entries: MenuEntry[] = [];
  for (const section of effectOptionSections(a, shape)) {
    entries.push(section.labelKey === undefined ? { separator: true } : { separator: true, label: t(section.labelKey) });
    for (const item of section.items) {
      entries.push({
        id: item.id,
        label: item.text ?? t(item.labelKey ?? "", item.params),
        ...(item.checked === undefined ? {} : { checked: item.checked }),
        ...(item.swatch ? { icon: swatchIcon(item.swatch) } : {}),
        onSelect: () => {
          if (item.patch) void updateAnimations(store, item.patch);
          else if (item.action === "editPoints") selectAnimation(store, a.id);
          else if (item.action === "reversePath") {
            const commands = parseMotionPath(effectivePath(a) ?? "");
            if (commands) void setAnimationPath(store, a.id, formatMotionPath(reversePath(commands)));
          } else if (item.action === "more") openDialog(store, { kind: "animTiming", tab: "effect" });
        },
      });
    }
  }
  // A menu never starts with a line.
  return entries[0] && "separator" in entries[0] && entries[0].label === undefined ? entries.slice(1) : entries;
}

export const shapeName = (t: Translator, shape: Shape) => shape.name || t("prisk.shapeN", { n: shape.id });

/** The bookmarks of the slide's media shapes, each with its shape. */
export function slideBookmarks(slide: Slide | undefined): { shape: Shape; name: string }[] {
  return (slide?.shapes ?? []).flatMap((shape) =>
    shape.kind.kind === "media" ? clipSettings(shape.kind.value).bookmarks.map((b) => ({ shape, name: b.name })) : [],
  );
}

export function triggerMenu(store: EditorStore, t: Translator, a: Animation, slide: Slide | undefined): MenuEntry[] {
  const shapes = slide?.shapes ?? [];
  const entries: MenuEntry[] = [
    {
      id: "sequence",
      label: t("prisk.triggerMenu.sequence"),
      checked: a.startOn === undefined,
      onSelect: () => void setStartOn(store, null),
    },
    { separator: true, label: t("prisk.triggerMenu.onClickOf") },
    ...shapes.map((shape): MenuEntry => {
      const startOn = { kind: "click", value: shape.id } as const;
      return {
        id: `click-${shape.id}`,
        label: shapeName(t, shape),
        checked: sameValue(a.startOn, startOn),
        onSelect: () => void setStartOn(store, startOn),
      };
    }),
  ];
  const bookmarks = slideBookmarks(slide);
  if (bookmarks.length > 0) {
    entries.push({ separator: true, label: t("prisk.triggerMenu.onBookmark") });
    for (const b of bookmarks) {
      const startOn = { kind: "bookmark", value: { shape: b.shape.id, name: b.name } } as const;
      entries.push({
        id: `bmk-${b.shape.id}-${b.name}`,
        label: b.name,
        checked: sameValue(a.startOn, startOn),
        onSelect: () => void setStartOn(store, startOn),
      });
    }
  }
  return entries;
}
