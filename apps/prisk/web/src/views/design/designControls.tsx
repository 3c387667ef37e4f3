// The design controls of the Design tab, shared with the Slide Master tab: the themes gallery, the
// theme files menu, the variants, the colours, fonts and effects menus, the background styles, the
// slide size menu and the Format Background toggle. Each calls one store method.
import { formatIcon } from "../../chrome/controls/ControlIcon";
import { GalleryControl } from "../../chrome/controls/GalleryControl";
import { ItemGallery } from "../../chrome/controls/ItemGallery";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { ThemeColorSlot } from "../../model";
import { schemeColor } from "../../color/color";
import { fillCss, resolveBackground } from "../../color/fill";
import { useTranslate } from "../../services/i18n/LocaleGate";
import {
  applyTheme,
  backgroundTarget,
  importDesign,
  saveTheme,
  setBackgroundOf,
  setMasterBackgroundStyle,
  setSlideSize,
  setThemeColors,
  setThemeEffects,
  setThemeFonts,
} from "../../store/actions/design";
import { pushError } from "../../store/actions/errors";
import { openDialog, toggleBgPane } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { designChoices, effectsChecked, fontsChecked, sameChoices, slideSizeOf } from "./designChoices";
import { pickDesignFile } from "./pickDesignFile";
import { backgroundStylePresets, effectPresets, fontPresets, fontSchemeOf, slideSizePresets } from "./presets";
import { ThemePreview } from "./ThemePreview";
import { builtinThemes, sameColors } from "./themeVariant";

const useChoices = () => useEditor(designChoices, sameChoices);
const useTheme = () => useEditor((s) => s.doc.pres?.theme);

/** The built-in themes, inline in the Design tab or as a drop-down in the Slide Master tab. */
export function ThemesGallery({ variant }: { readonly variant: "inline" | "dropdown" }) {
  const store = useEditorStore();
  const t = useTranslate();
  const { pres, themes, selectedTheme } = useChoices();
  const items = themes.map((b) => ({
    id: b.id,
    label: b.theme.name,
    preview: pres ? <ThemePreview pres={pres} theme={b.theme} background={b.background} title={b.theme.name} /> : null,
  }));
  return (
    <GalleryControl
      label={t("prisk.design.themes")}
      items={items}
      selected={selectedTheme ?? null}
      onSelect={(id) => void applyTheme(store, id)}
      variant={variant}
      hideLabels
      itemClassName={variant === "inline" ? "h-12 w-[4.5rem]" : "h-14 w-[4.75rem]"}
      {...(variant === "dropdown" ? { columns: 4 } : {})}
      disabled={!pres}
    />
  );
}

/** Browse for Themes… (a theme, template or presentation's design) and Save Current Theme…. */
export function ThemeFilesMenu() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  const browse = async () => {
    try {
      const file = await pickDesignFile();
      if (file) await importDesign(store, file);
    } catch (error) {
      pushError(store, error);
    }
  };
  const menu: MenuEntry[] = [
    { id: "browseThemes", label: t("prisk.design.browseThemes"), onSelect: () => void browse() },
    { id: "saveTheme", label: t("prisk.design.saveTheme"), onSelect: () => void saveTheme(store) },
  ];
  return <MenuButton label={t("prisk.design.themeFiles")} icon="more" disabled={!hasPres} menu={menu} />;
}

/** The four colour variants of the current theme. */
export function VariantsGallery() {
  const store = useEditorStore();
  const t = useTranslate();
  const { pres, variants, selectedVariant } = useChoices();
  const items = variants.map((theme, k) => {
    const label = t("prisk.design.variantN", { n: k + 1 });
    return { id: String(k), label, preview: pres ? <ThemePreview pres={pres} theme={theme} title={label} /> : null };
  });
  return (
    <GalleryControl
      label={t("prisk.design.variants")}
      items={items}
      selected={selectedVariant === undefined ? null : String(selectedVariant)}
      onSelect={(id) => {
        const theme = variants[Number(id)];
        if (theme) void setThemeColors(store, theme.colors);
      }}
      hideLabels
      itemClassName="h-12 w-[4.5rem]"
      disabled={!pres}
    />
  );
}

const swatchSlots: readonly ThemeColorSlot[] = ["dark2", "light2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6"];

export function ColorsMenu() {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useTheme();
  const themes = useEditor(builtinThemes);
  const menu: MenuEntry[] = themes.map((b) => ({
    id: `colors-${b.id}`,
    label: b.theme.colors.name || b.theme.name,
    checked: theme !== undefined && sameColors(theme.colors, b.theme.colors),
    icon: () => (
      <span className="flex" aria-hidden="true">
        {swatchSlots.map((slot) => (
          <span key={slot} className="h-3.5 w-3.5 border border-ui-border" style={{ background: `#${schemeColor(b.theme, slot)}` }} />
        ))}
      </span>
    ),
    onSelect: () => void setThemeColors(store, b.theme.colors),
  }));
  return <MenuButton label={t("prisk.design.colors")} showLabel disabled={!theme || themes.length === 0} menu={menu} />;
}

export function FontsMenu() {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useTheme();
  const menu: MenuEntry[] = fontPresets.map((preset) => ({
    id: `fonts-${preset.name}`,
    label: `${preset.name}: ${preset.major} / ${preset.minor}`,
    checked: fontsChecked(theme, preset),
    icon: (size) => (
      <span aria-hidden="true" style={{ fontFamily: preset.major, fontSize: size }}>
        Aa
      </span>
    ),
    onSelect: () => void setThemeFonts(store, fontSchemeOf(preset)),
  }));
  return <MenuButton label={t("prisk.design.fonts")} showLabel disabled={!theme} menu={menu} />;
}

export function EffectsMenu() {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useTheme();
  const menu: MenuEntry[] = effectPresets.map((preset) => ({
    id: `effects-${preset.id}`,
    label: preset.name,
    checked: effectsChecked(theme, preset),
    onSelect: () => void setThemeEffects(store, preset.name, preset.styles),
  }));
  return <MenuButton label={t("prisk.design.effects")} showLabel disabled={!theme} menu={menu} />;
}

/** The twelve background styles in the current theme: on the master, or on the master view's target. */
export function BackgroundStylesMenu({ size = "large" }: { readonly size?: "small" | "large" }) {
  const store = useEditorStore();
  const t = useTranslate();
  const theme = useTheme();
  const items = backgroundStylePresets.map((preset) => ({
    id: preset.id,
    label: t("prisk.bg.styleN", { n: preset.n }),
    preview: (
      <span
        className="block h-8 w-12 rounded-sm border border-ui-border"
        style={{ background: theme ? fillCss(resolveBackground(theme, preset.background)) : undefined }}
      />
    ),
  }));
  const choose = (id: string) => {
    const preset = backgroundStylePresets.find((p) => p.id === id);
    if (!preset) return;
    const state = store.getState();
    if (state.ui.masterView) void setBackgroundOf(store, backgroundTarget(state), preset.background);
    else void setMasterBackgroundStyle(store, preset.background);
  };
  return (
    <MenuButton
      label={t("prisk.bg.styles")}
      icon={formatIcon("fillColor")}
      size={size}
      showLabel
      disabled={!theme}
      menu={(close) => (
        <ItemGallery
          label={t("prisk.bg.styles")}
          items={items}
          columns={4}
          hideLabels
          autoFocus
          onPick={(id) => {
            close();
            choose(id);
          }}
        />
      )}
    />
  );
}

export function SlideSizeMenu() {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const size = slideSizeOf(pres);
  const menu: MenuEntry[] = [
    {
      id: "size-standard",
      label: t("prisk.size.standard"),
      checked: size === "standard",
      onSelect: () => void setSlideSize(store, slideSizePresets.standard),
    },
    {
      id: "size-widescreen",
      label: t("prisk.size.widescreen"),
      checked: size === "widescreen",
      onSelect: () => void setSlideSize(store, slideSizePresets.widescreen),
    },
    { separator: true },
    { id: "size-custom", label: t("prisk.size.customDots"), onSelect: () => openDialog(store, { kind: "slideSize" }) },
  ];
  return <MenuButton label={t("prisk.size.label")} icon="pageSize" size="large" showLabel disabled={!pres} menu={menu} />;
}

export function FormatBackgroundToggle() {
  const store = useEditorStore();
  const t = useTranslate();
  const open = useEditor((s) => s.ui.bgPane);
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  return (
    <RibbonButton
      label={t("prisk.bg.format")}
      icon="format"
      size="large"
      showLabel
      pressed={open}
      disabled={!hasPres}
      onClick={() => toggleBgPane(store)}
    />
  );
}
