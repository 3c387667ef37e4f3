// The gallery of animation effects by class: entrance, emphasis, exit, motion paths, and media
// when every selected shape is a media shape; "None" first where it removes the animations.
import { ItemGallery } from "../../chrome/controls/ItemGallery";
import type { Animation, AnimationClass } from "../../model";
import { classLabelKey, effectLabelKey, galleryEffects, shapeEffectLabelKey } from "../../catalogue/labels";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectedShapes } from "../../store/queries";
import { useEditor } from "../../store/useEditor";
import { EffectPicture } from "./pictures";

const baseClasses: readonly AnimationClass[] = ["entrance", "emphasis", "exit", "path"];
const shapeEffects = new Set(["box", "diamond", "plus"]);

export const galleryId = (cls: AnimationClass, effect: string) => `${cls}:${effect}`;

/** The gallery item of an animation: the shape effects are all found under the circle. */
export function galleryIdOf(a: Animation | undefined): string | null {
  if (!a) return null;
  return galleryId(a.kind, shapeEffects.has(a.effect) ? "circle" : a.effect);
}

export interface AnimationGalleryProps {
  readonly withNone: boolean;
  readonly current: Animation | undefined;
  readonly onPick: (choice: { readonly kind: AnimationClass; readonly effect: string } | undefined) => void;
}

export function AnimationGallery({ withNone, current, onPick }: AnimationGalleryProps) {
  const t = useTranslate();
  const allMedia = useEditor((s) => {
    const shapes = selectedShapes(s);
    return shapes.length > 0 && shapes.every((shape) => shape.kind.kind === "media");
  });
  const classes = allMedia ? [...baseClasses, "media" as const] : baseClasses;
  const selected = galleryIdOf(current);
  return (
    <div data-testid="animation-gallery" className="flex max-h-[70vh] flex-col gap-2 overflow-y-auto p-1">
      {withNone ? (
        <button
          type="button"
          data-gallery-item=""
          onClick={() => onPick(undefined)}
          className="self-start rounded border border-transparent px-2 py-1 text-xs hover:border-ui-border hover:bg-ui-hover"
        >
          {t("prisk.anim.none")}
        </button>
      ) : null}
      {classes.map((cls) => (
        <section key={cls}>
          <h3 className="px-1 pb-1 text-xs font-semibold">{t(classLabelKey(cls))}</h3>
          <ItemGallery
            label={t(classLabelKey(cls))}
            columns={7}
            itemClassName="h-14 w-16"
            selected={selected}
            autoFocus={cls === "entrance"}
            items={galleryEffects(cls).map((effect) => ({
              id: galleryId(cls, effect),
              label: t(effect === "circle" ? shapeEffectLabelKey : effectLabelKey(effect, cls)),
              preview: <EffectPicture cls={cls} />,
            }))}
            onPick={(id) => {
              const at = id.indexOf(":");
              onPick({ kind: id.slice(0, at) as AnimationClass, effect: id.slice(at + 1) });
            }}
          />
        </section>
      ))}
    </div>
  );
}
