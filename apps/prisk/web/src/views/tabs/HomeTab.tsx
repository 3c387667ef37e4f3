// The Home tab's controls that the store can carry out: undo, the clipboard, slides, font,
// paragraph, arrange and select.
import { AssistantRibbonButton } from "../../ai/pane/AssistantHost";
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import { FontFamilySelect } from "../../chrome/controls/FontFamilySelect";
import type { RunFormat } from "../../chrome/controls/fontControls";
import { FormatToggles } from "../../chrome/controls/FormatToggles";
import { ListButtons } from "../../chrome/controls/ListButtons";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { ToggleIconButton } from "../../chrome/controls/ToggleIconButton";
import { FormatIcon, Icon } from "../../chrome/ui/Icon";
import { useCompactLayout } from "../../chrome/ui/compactLayout";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { themePalette } from "../../color/color";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { formatShortcut } from "../../chrome/ui/shortcutText";
import { align, canRegroup, distribute, group, regroup, rotateOrFlip, setAlignTo, ungroup, zOrder } from "../../store/actions/arrange";
import { canPaste, copy, cut, duplicateSelection, paste } from "../../store/actions/clipboard";
import { redo, undo } from "../../store/actions/history";
import { toggleMultiSelect } from "../../store/actions/selection";
import { setFill, setLine } from "../../store/actions/shapes";
import { shortcut } from "../../store/actions/shortcuts";
import { applyRunPatch, indent, setAlignment, setLineSpacing, stepFont, toggleBullet } from "../../store/actions/text";
import { setDrawMode } from "../../store/actions/tools";
import { openFormatPane, toggleSelectionPane } from "../../store/actions/view";
import type { EditorStore } from "../../store/EditorStore";
import { currentSlide, selectedShapes } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { caretFormat, type CaretFormat } from "../../store/caretFormat";
import { sameJson } from "../../store/sameJson";
import type { RunProperties, TextParagraphProps, Theme } from "../../model";
import { QuickShapes, ShapesMenuButton } from "./shapes/ShapeLibrary";
import { SlidesGroup } from "./SlidesGroup";
import { tabIcon } from "./tabIcons";

function UndoGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const canUndo = useEditor((s) => s.doc.canUndo);
  const canRedo = useEditor((s) => s.doc.canRedo);
  return (
    <ButtonRow>
      <RibbonButton label={t("group.undo")} icon="undo" shortcut="Mod+Z" disabled={!canUndo} onClick={() => void undo(store)} />
      <RibbonButton label={t("cmd.redo")} icon="redo" shortcut="Mod+Y" disabled={!canRedo} onClick={() => void redo(store)} />
    </ButtonRow>
  );
}

function ClipboardGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const editing = useEditor((s) => s.ui.editing !== undefined);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const selected = useEditor((s) => s.ui.selection.length > 0);
  useEditor((s) => s.ui.clipboard);
  const tip = editing
    ? t("prisk.clipTip", { keys: ["Mod+X", "Mod+C", "Mod+V"].map((keys) => formatShortcut(keys)).join(" / ") })
    : undefined;
  const tipped = tip === undefined ? {} : { tooltip: tip };
  return (
    <>
      <RibbonButton
        label={t("cmd.paste")}
        icon="paste"
        size="large"
        shortcut="Mod+V"
        disabled={editing || !hasSlide || !canPaste(store)}
        onClick={() => void paste(store)}
        {...tipped}
      />
      <ButtonRow>
        <RibbonButton
          label={t("cmd.cut")}
          icon="cut"
          shortcut="Mod+X"
          disabled={editing || !selected}
          onClick={() => void cut(store)}
          {...tipped}
        />
        <RibbonButton
          label={t("cmd.copy")}
          icon="copy"
          shortcut="Mod+C"
          disabled={editing || !selected}
          onClick={() => copy(store)}
          {...tipped}
        />
        <RibbonButton
          label={t("prisk.duplicate")}
          icon="duplicate"
          shortcut="Mod+D"
          disabled={editing || !selected}
          onClick={() => void duplicateSelection(store)}
        />
      </ButtonRow>
    </>
  );
}

/** Equal formats at the caret: the same shape, run and paragraph. */
const sameFormat = (a: CaretFormat | undefined, b: CaretFormat | undefined) =>
  a?.shape === b?.shape && sameJson(a?.run, b?.run) && sameJson(a?.paragraph, b?.paragraph);

/** The caret's format as the controls read it: a theme font shows as the theme's face of that role. */
function shownFont(run: RunProperties, theme: Theme | undefined): RunFormat["font"] {
  const face = run.font;
  if (face?.kind === "named") return run;
  const key = face?.kind === "theme" ? face.value : "minorLatin";
  return { ...run, font: { kind: "named", value: theme?.fonts[key] || "Calibri" } };
}

function FontGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const at = useEditor((s) => caretFormat(s, store.textFit), sameFormat);
  const theme = useEditor((s) => s.doc.pres?.theme);
  const value: RunFormat | undefined = at ? { font: shownFont(at.run, theme) } : undefined;
  const change = (next: RunFormat) => void applyRunPatch(store, next.font ?? {});
  const none = at === undefined;
  return (
    <>
      <ButtonRow>
        <FontFamilySelect value={value} onChange={change} disabled={none} />
        <RibbonButton
          label={t("prisk.fontBigger")}
          shortcut="Mod+Shift+>"
          disabled={none}
          onClick={() => void stepFont(store, 1)}
          icon="fontBigger"
        />
        <RibbonButton
          label={t("prisk.fontSmaller")}
          shortcut="Mod+Shift+<"
          disabled={none}
          onClick={() => void stepFont(store, -1)}
          icon="fontSmaller"
        />
      </ButtonRow>
      <ButtonRow>
        <FormatToggles value={value} onChange={change} onFlip={(flip) => void applyRunPatch(store, flip)} disabled={none} />
        <ColorPickerButton
          label={t("fmt.textColor")}
          kind="text"
          value={at?.run.color ?? null}
          theme={themePalette(theme)}
          disabled={none}
          onSelect={(color) => void applyRunPatch(store, { color: color ?? { kind: "auto" } })}
        />
      </ButtonRow>
    </>
  );
}

const spacings = [1, 1.15, 1.5, 2, 2.5, 3];

/** The caret paragraph's line spacing as a factor, when it is a percentage; single spacing when it sets none. */
function spacingFactor(paragraph: TextParagraphProps | undefined): number | undefined {
  const spacing = paragraph?.lineSpacing;
  if (!spacing) return 1;
  return spacing.kind === "percent" ? spacing.value / 100000 : undefined;
}

function ParagraphGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const paragraph = useEditor((s) => caretFormat(s, store.textFit)?.paragraph, sameJson);
  const none = paragraph === undefined;
  const alignments = [
    ["left", "prisk.alignTextLeft", "alignLeft"],
    ["center", "prisk.centerText", "alignCenter"],
    ["right", "prisk.alignTextRight", "alignRight"],
    ["justify", "prisk.justifyText", "alignJustify"],
  ] as const;
  const drawn = (name: (typeof alignments)[number][2]) => (size: number) =>
    name === "alignJustify" ? <Icon name={name} size={size} /> : <FormatIcon name={name} size={size} />;
  const alignment = paragraph?.alignment ?? "left";
  const factor = spacingFactor(paragraph);
  const spacing: MenuEntry[] = spacings.map((step) => ({
    id: `spacing-${step}`,
    label: step.toFixed(step === 1.15 ? 2 : 1),
    checked: !none && factor !== undefined && Math.abs(factor - step) < 0.001,
    onSelect: () => void setLineSpacing(store, step),
  }));
  return (
    <>
      <ListButtons
        bullet={paragraph?.bullet?.kind === "char"}
        ordered={paragraph?.bullet?.kind === "autoNum"}
        disabled={none}
        onToggle={(kind) => void toggleBullet(store, kind === "bullet" ? "bullet" : "number")}
        onIndent={(step) => void indent(store, step)}
      />
      <ButtonRow>
        {alignments.map(([value, key, icon]) => (
          <ToggleIconButton
            key={value}
            label={t(key)}
            pressed={!none && alignment === value}
            disabled={none}
            icon={drawn(icon)}
            onClick={() => void setAlignment(store, value)}
          />
        ))}
        <MenuButton label={t("prisk.lineSpacing")} icon="lineSpacing" disabled={none} menu={spacing} />
      </ButtonRow>
    </>
  );
}

/** The Arrange menu: order, align, distribute, group, rotate and the selection pane. */
export function arrangeMenu(store: EditorStore, t: Translator): MenuEntry[] {
  const state = store.getState();
  const count = selectedShapes(state).length;
  const none = count === 0;
  const toSlide = state.ui.alignTo === "slide" || count < 2;
  return [
    { separator: true, label: t("prisk.order") },
    ...(
      [
        ["bringToFront", "Mod+Shift+]"],
        ["bringForward", "Mod+]"],
        ["sendBackward", "Mod+["],
        ["sendToBack", "Mod+Shift+["],
      ] as const
    ).map(([op, keys]) => ({
      id: op,
      label: t(`prisk.order.${op}`),
      shortcut: keys,
      disabled: none,
      onSelect: () => void zOrder(store, op),
    })),
    { separator: true, label: t("prisk.align") },
    ...(
      [
        ["alignLeft", "left"],
        ["alignCenter", "centerH"],
        ["alignRight", "right"],
        ["alignTop", "top"],
        ["alignMiddle", "centerV"],
        ["alignBottom", "bottom"],
      ] as const
    ).map(([key, mode]) => ({ id: key, label: t(`fmt.${key}`), disabled: none, onSelect: () => void align(store, mode) })),
    { id: "distH", label: t("prisk.distH"), disabled: count < 3, onSelect: () => void distribute(store, "horizontal") },
    { id: "distV", label: t("prisk.distV"), disabled: count < 3, onSelect: () => void distribute(store, "vertical") },
    { id: "alignToSlide", label: t("prisk.alignToSlide"), checked: toSlide, onSelect: () => setAlignTo(store, "slide") },
    {
      id: "alignSelected",
      label: t("prisk.alignSelected"),
      checked: !toSlide,
      disabled: count < 2,
      onSelect: () => setAlignTo(store, "selection"),
    },
    { separator: true, label: t("prisk.group") },
    { id: "group", label: t("prisk.group"), shortcut: "Mod+G", disabled: count < 2, onSelect: () => void group(store) },
    {
      id: "ungroup",
      label: t("prisk.ungroup"),
      shortcut: "Mod+Shift+G",
      disabled: !selectedShapes(state).some((s) => s.kind.kind === "group"),
      onSelect: () => void ungroup(store),
    },
    { id: "regroup", label: t("prisk.regroup"), disabled: !canRegroup(store), onSelect: () => void regroup(store) },
    { separator: true, label: t("prisk.rotate") },
    ...(["right", "left", "flipV", "flipH"] as const).map((op) => ({
      id: `rotate-${op}`,
      label: t(`prisk.rotate.${op}`),
      disabled: none,
      onSelect: () => void rotateOrFlip(store, op),
    })),
    { id: "rotateMore", label: t("prisk.rotate.moreDots"), disabled: none, onSelect: () => openFormatPane(store, "size") },
    { separator: true },
    { id: "selectionPane", label: t("prisk.selPane.titleDots"), onSelect: () => toggleSelectionPane(store, true) },
  ];
}

function DrawingGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  useEditor((s) => s.ui.selection);
  useEditor((s) => s.ui.alignTo);
  const target = useEditor((s) => caretFormat(s)?.shape);
  const theme = useEditor((s) => s.doc.pres?.theme);
  const fill = target?.fill?.kind === "solid" ? target.fill.value : null;
  const line = target?.line?.fill.kind === "solid" ? target.line.fill.value : null;
  return (
    <>
      <QuickShapes />
      <ShapesMenuButton label={t("prisk.moreShapes")} size="small" />
      <MenuButton label={t("prisk.arrange")} icon="arrange" size="large" showLabel disabled={!hasSlide} menu={arrangeMenu(store, t)} />
      <ButtonRow>
        <ColorPickerButton
          label={t("prisk.shapeFill")}
          kind="fill"
          value={fill}
          theme={themePalette(theme)}
          disabled={!target}
          onSelect={(c) => void setFill(store, c)}
        />
        <ColorPickerButton
          label={t("prisk.shapeOutline")}
          kind="fill"
          value={line}
          theme={themePalette(theme)}
          disabled={!target}
          onSelect={(c) => void setLine(store, c)}
        />
      </ButtonRow>
    </>
  );
}

function EditingGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const paneOpen = useEditor((s) => s.ui.selectionPane);
  const multiSelect = useEditor((s) => s.ui.multiSelect);
  const compact = useCompactLayout();
  const menu: MenuEntry[] = [
    { id: "selectAll", label: t("prisk.sc.selectAll"), shortcut: "Mod+A", onSelect: () => void shortcut(store, { kind: "selectAll" }) },
    { id: "selectObjects", label: t("prisk.selectObjects"), onSelect: () => setDrawMode(store, undefined) },
    { id: "selectionPane", label: t("prisk.selPane.titleDots"), checked: paneOpen, onSelect: () => toggleSelectionPane(store) },
  ];
  return (
    <>
      <MenuButton label={t("prisk.select")} icon={tabIcon("select")} showLabel disabled={!hasSlide} menu={menu} />
      {compact ? (
        <RibbonButton
          label={t("prisk.touch.multiSelect")}
          icon="arrange"
          showLabel
          pressed={multiSelect}
          disabled={!hasSlide}
          onClick={() => toggleMultiSelect(store)}
        />
      ) : null}
    </>
  );
}

export function homeGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("group.undo"), items: <UndoGroup /> },
    { label: t("group.clipboard"), items: <ClipboardGroup /> },
    { label: t("prisk.slides"), items: <SlidesGroup /> },
    { label: t("group.font"), items: <FontGroup /> },
    { label: t("group.paragraph"), items: <ParagraphGroup /> },
    { label: t("prisk.drawing"), items: <DrawingGroup />, collapsePriority: 2 },
    { label: t("group.editing"), items: <EditingGroup />, collapsePriority: 1 },
    { label: t("ai.ribbon.group"), items: <AssistantRibbonButton />, collapsePriority: -1 },
  ];
}
