// The Picture Format tab for the selected pictures (the first one gives the current values):
// corrections, recolouring and transparency shown on the picture itself, change and reset, the
// picture styles, border and shadow, crop mode and alternative text.
import type { CSSProperties } from "react";
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import { formatIcon } from "../../chrome/controls/ControlIcon";
import { GalleryControl } from "../../chrome/controls/GalleryControl";
import { ItemGallery } from "../../chrome/controls/ItemGallery";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { PictureProps, Theme } from "../../model";
import { schemeColor, themePalette } from "../../color/color";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { applyPictureStyle, commitCrop, resetPicture, setPictureBorder, setPictureProps, startCrop } from "../../store/actions/pictures";
import { openDialog } from "../../store/actions/view";
import { selectedShapes } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { borderOfColor, borderOfWeight, hasBorderWeight } from "./border";
import { correctionText } from "./pictureFilter";
import { PictureSwatch } from "./PictureSwatch";
import {
  borderWeights,
  correctionSteps,
  pictureStyles,
  recolorPresets,
  shadowPresets,
  transparencySteps,
  type PictureStyle,
} from "./presets";
import { useFirstPicture, type ShownPicture } from "./usePicture";

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);
const accents = (theme: Theme | undefined) => [1, 2, 3, 4, 5, 6].map((n) => schemeColor(theme, `accent${n}` as "accent1"));
/** The picture's look without its shadow, for previews of one property. */
const previewProps = (props: PictureProps | undefined): PictureProps => ({ ...props, shadow: undefined });
const checkerboard: CSSProperties = { background: "repeating-conic-gradient(#c8c8c8 0% 25%, #ffffff 0% 50%) 0 0 / 16px 16px" };

/** The single selected shape when it is the only one and a picture. */
function useOnePicture() {
  return useEditor((s) => {
    const shapes = selectedShapes(s);
    return shapes.length === 1 && shapes[0]?.kind.kind === "picture" ? shapes[0].id : undefined;
  });
}

function Heading({ text }: { readonly text: string }) {
  return <div className="px-1 pt-1 pb-0.5 text-xs font-semibold text-ui-muted">{text}</div>;
}

function CorrectionsMenu({ picture, theme }: { readonly picture: ShownPicture; readonly theme: Theme | undefined }) {
  const store = useEditorStore();
  const t = useTranslate();
  const { props, url } = picture;
  const items = correctionSteps.flatMap((contrast) =>
    correctionSteps.map((brightness) => ({
      id: `${brightness}|${contrast}`,
      label: t("prisk.pic.correctionItem", { brightness: correctionText(brightness), contrast: correctionText(contrast) }),
      preview: <PictureSwatch url={url} props={{ ...previewProps(props), brightness, contrast }} theme={theme} className="h-10 w-14" />,
    })),
  );
  const current = `${props?.brightness ?? 0}|${props?.contrast ?? 0}`;
  return (
    <MenuButton
      label={t("prisk.pic.corrections")}
      icon="sparkle"
      size="large"
      showLabel
      menu={(close) => (
        <div data-testid="picture-corrections">
          <Heading text={t("prisk.pic.brightnessContrast")} />
          <ItemGallery
            label={t("prisk.pic.brightnessContrast")}
            items={items}
            columns={5}
            hideLabels
            selected={items.some((i) => i.id === current) ? current : null}
            itemClassName="h-12 w-16"
            autoFocus
            onPick={(id) => {
              close();
              const [brightness, contrast] = id.split("|").map(Number);
              void setPictureProps(store, { brightness, contrast });
            }}
          />
        </div>
      )}
    />
  );
}

function ColorMenu({ picture, theme }: { readonly picture: ShownPicture; readonly theme: Theme | undefined }) {
  const store = useEditorStore();
  const t = useTranslate();
  const { props, url } = picture;
  const presets = recolorPresets(accents(theme));
  const currentRecolor = presets.find((p) => same(p.recolor, props?.recolor ?? { kind: "none" }))?.id ?? null;
  const recolors = presets.map((p) => ({
    id: p.id,
    label: t(p.label, p.params),
    preview: <PictureSwatch url={url} props={{ ...previewProps(props), recolor: p.recolor }} theme={theme} className="h-10 w-14" />,
  }));
  const transparencies = transparencySteps.map((step) => ({
    id: String(step),
    label: t("prisk.pic.transparencyN", { n: Math.round(step * 100) }),
    preview: (
      <span className="block h-10 w-14" style={checkerboard}>
        <PictureSwatch url={url} props={{ ...previewProps(props), transparency: step }} theme={theme} className="h-full w-full" />
      </span>
    ),
  }));
  const currentTransparency = String(props?.transparency ?? 0);
  return (
    <MenuButton
      label={t("prisk.pic.color")}
      icon={formatIcon("fillColor")}
      size="large"
      showLabel
      menu={(close) => (
        <div data-testid="picture-color">
          <Heading text={t("prisk.pic.recolor")} />
          <ItemGallery
            label={t("prisk.pic.recolor")}
            items={recolors}
            columns={6}
            hideLabels
            selected={currentRecolor}
            itemClassName="h-12 w-16"
            autoFocus
            onPick={(id) => {
              close();
              const preset = presets.find((p) => p.id === id);
              if (preset) void setPictureProps(store, { recolor: preset.recolor });
            }}
          />
          <Heading text={t("prisk.pic.transparency")} />
          <ItemGallery
            label={t("prisk.pic.transparency")}
            items={transparencies}
            columns={6}
            hideLabels
            selected={transparencies.some((i) => i.id === currentTransparency) ? currentTransparency : null}
            itemClassName="h-12 w-16"
            onPick={(id) => {
              close();
              void setPictureProps(store, { transparency: Number(id) });
            }}
          />
        </div>
      )}
    />
  );
}

function AdjustGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useEditor((s) => s.doc.pres?.theme);
  const picture = useFirstPicture();
  const one = useOnePicture();
  if (!picture) return null;
  const reset: MenuEntry[] = [
    { id: "reset", label: t("prisk.pic.reset"), onSelect: () => void resetPicture(store, false) },
    { id: "resetSize", label: t("prisk.pic.resetSize"), onSelect: () => void resetPicture(store, true) },
  ];
  return (
    <>
      <CorrectionsMenu picture={picture} theme={theme} />
      <ColorMenu picture={picture} theme={theme} />
      <div className="flex flex-col gap-0.5">
        <RibbonButton
          label={t("prisk.changePictureDots")}
          icon="image"
          showLabel
          disabled={one === undefined}
          onClick={() => one !== undefined && openDialog(store, { kind: "replacePicture", shape: one })}
        />
        <MenuButton label={t("prisk.pic.resetMenu")} icon="refresh" showLabel menu={reset} />
      </div>
    </>
  );
}

/** The style drawn on the picture by CSS: its shape, border and shadow. */
function stylePreview(style: PictureStyle): CSSProperties {
  const css: CSSProperties = {};
  if (style.geometry === "ellipse") css.borderRadius = "50%";
  if (style.geometry === "roundRect") css.borderRadius = "18%";
  if (style.geometry === "snip1Rect") css.clipPath = "polygon(0 0, 78% 0, 100% 22%, 100% 100%, 0 100%)";
  if (style.geometry === "hexagon") css.clipPath = "polygon(25% 0, 75% 0, 100% 50%, 75% 100%, 25% 100%, 0 50%)";
  const fill = style.line.fill;
  if (fill.kind === "solid" && fill.value.kind === "rgb")
    css.border = `${Math.max(1, Math.round(style.line.width / 12700 / 3))}px solid #${fill.value.value}`;
  const shadow = style.shadow;
  if (shadow) {
    const angle = (shadow.directionDeg * Math.PI) / 180;
    const dx = Math.round(3 * Math.cos(angle)) || 0;
    const dy = Math.round(3 * Math.sin(angle)) || 0;
    css.boxShadow = `${dx}px ${dy}px ${Math.round(shadow.blur / 12700)}px rgba(0, 0, 0, ${shadow.alpha})`;
  }
  return css;
}

function StylesGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useEditor((s) => s.doc.pres?.theme);
  const picture = useFirstPicture();
  if (!picture) return null;
  const line = picture.shape.line;
  const lineColor = line?.fill.kind === "solid" ? line.fill.value : null;
  const weights: MenuEntry[] = borderWeights.map((w) => ({
    id: String(w),
    label: `${w} pt`,
    checked: hasBorderWeight(line, w),
    onSelect: () => void setPictureBorder(store, (now) => borderOfWeight(now, w)),
  }));
  const shadow = picture.props?.shadow;
  const shadows: MenuEntry[] = shadowPresets.map((p) => ({
    id: p.id,
    label: t(p.label),
    checked: same(p.shadow ?? null, shadow ?? null),
    onSelect: () => void setPictureProps(store, { shadow: p.shadow ?? null }),
  }));
  return (
    <>
      <GalleryControl
        label={t("prisk.pic.styles")}
        columns={5}
        hideLabels
        itemClassName="h-6 w-11"
        items={pictureStyles.map((style) => ({
          id: style.id,
          label: t(style.label),
          preview: (
            <PictureSwatch
              url={picture.url}
              props={previewProps(picture.props)}
              theme={theme}
              className="h-5 w-8"
              style={stylePreview(style)}
            />
          ),
        }))}
        onSelect={(id) => {
          const style = pictureStyles.find((s) => s.id === id);
          if (style) void applyPictureStyle(store, style);
        }}
      />
      <ButtonRow>
        <ColorPickerButton
          label={t("prisk.pic.border")}
          kind="fill"
          value={lineColor}
          theme={themePalette(theme)}
          onSelect={(c) => void setPictureBorder(store, c ? (now) => borderOfColor(now, c) : null)}
        />
        <MenuButton label={t("prisk.pic.weight")} icon="lineSpacing" menu={weights} />
        <MenuButton label={t("prisk.pic.shadow")} icon="format" menu={shadows} />
      </ButtonRow>
    </>
  );
}

function SizeGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const one = useOnePicture();
  const cropping = useEditor((s) => s.ui.crop !== undefined);
  const single = useEditor((s) => (s.ui.selection.length === 1 ? s.ui.selection[0] : undefined));
  return (
    <>
      <RibbonButton
        label={t("prisk.pic.crop")}
        tooltip={t("prisk.pic.cropTip")}
        icon="rect"
        size="large"
        showLabel
        pressed={cropping}
        disabled={one === undefined}
        onClick={() => (cropping ? void commitCrop(store) : startCrop(store))}
      />
      <RibbonButton
        label={t("prisk.altTextDots")}
        icon="rename"
        size="large"
        showLabel
        disabled={single === undefined}
        onClick={() => single !== undefined && openDialog(store, { kind: "alt", shape: single })}
      />
    </>
  );
}

export function pictureFormatGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.pic.adjust"), items: <AdjustGroup /> },
    { label: t("prisk.pic.styles"), items: <StylesGroup /> },
    { label: t("prisk.pic.size"), items: <SizeGroup /> },
  ];
}
