// The Slide Master tab of the master view: layouts inserted, duplicated, deleted and renamed,
// placeholders inserted and switched, the text level of master formatting, the theme, background
// and slide size controls of the Design tab, and the way back. Layout-only controls are off while
// the master is shown.
import { ButtonColumn } from "../../chrome/controls/ButtonRow";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonTab } from "../../chrome/ribbon/types";
import type { PlaceholderDef } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setBackgroundOf } from "../../store/actions/design";
import {
  addLayout,
  closeMasterView,
  deleteLayout,
  duplicateLayout,
  insertPlaceholder,
  layoutInUse,
  setLayoutPlaceholders,
  setMasterLevel,
} from "../../store/actions/master";
import { openDialog } from "../../store/actions/view";
import { targetPlaceholders } from "../../store/editingTarget";
import type { EditorState } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import {
  BackgroundStylesMenu,
  ColorsMenu,
  EffectsMenu,
  FontsMenu,
  FormatBackgroundToggle,
  SlideSizeMenu,
  ThemesGallery,
} from "../design/designControls";

/** What the tab's controls need of the target: which it is, its placeholders, whether slides use it. */
function targetFacts(state: EditorState) {
  const pres = state.doc.pres;
  const target = state.ui.masterView;
  const placeholders: readonly PlaceholderDef[] = pres && target ? targetPlaceholders(pres, target) : [];
  const layout = target?.kind === "layout" ? pres?.layouts.find((l) => l.kind === target.value) : undefined;
  return {
    master: target?.kind !== "layout",
    layout: target?.kind === "layout" ? target.value : undefined,
    inUse: target?.kind === "layout" && layoutInUse(state, target.value),
    kinds: new Set<string>(placeholders.map((p) => p.kind)),
    hidesMaster: layout?.showMasterShapes === false,
  };
}

const sameFacts = (a: ReturnType<typeof targetFacts>, b: ReturnType<typeof targetFacts>) =>
  a.master === b.master &&
  a.layout === b.layout &&
  a.inUse === b.inUse &&
  a.hidesMaster === b.hidesMaster &&
  a.kinds.size === b.kinds.size &&
  [...a.kinds].every((k) => b.kinds.has(k));

const useFacts = () => useEditor(targetFacts, sameFacts);

function EditMasterControls() {
  const store = useEditorStore();
  const t = useTranslate();
  const { master, layout, inUse } = useFacts();
  return (
    <>
      <RibbonButton label={t("prisk.master.insertLayout")} icon="newSlide" size="large" showLabel onClick={() => void addLayout(store)} />
      <ButtonColumn>
        <RibbonButton
          label={t("prisk.master.deleteLayout")}
          icon="trash"
          showLabel
          disabled={master || inUse}
          {...(inUse ? { tooltip: t("prisk.master.inUse") } : {})}
          onClick={() => void deleteLayout(store)}
        />
        <RibbonButton
          label={t("prisk.master.duplicateLayout")}
          icon="duplicate"
          showLabel
          disabled={master}
          onClick={() => void duplicateLayout(store)}
        />
      </ButtonColumn>
      <RibbonButton
        label={t("prisk.master.rename")}
        icon="rename"
        size="large"
        showLabel
        disabled={master}
        onClick={() => layout !== undefined && openDialog(store, { kind: "renameLayout", layout })}
      />
    </>
  );
}

// The placeholders Insert Placeholder offers: catalog key, kind, text only.
const placeholderChoices: readonly (readonly [string, string, boolean])[] = [
  ["prisk.master.phContent", "body", false],
  ["prisk.master.phText", "body", true],
  ["prisk.master.phPicture", "picture", false],
  ["prisk.master.phChart", "chart", false],
  ["prisk.master.phTable", "table", false],
  ["prisk.master.phTitle", "title", false],
  ["prisk.master.phDate", "dateTime", false],
  ["prisk.master.phFooter", "footer", false],
  ["prisk.master.phNumber", "slideNumber", false],
];
const contentOnly = new Set(["picture", "chart", "table"]);
const titled = (kinds: ReadonlySet<string>) => kinds.has("title") || kinds.has("centeredTitle");

/** Whether a placeholder of the kind can be inserted: on the master once per kind and no content kinds. */
export function canInsertPlaceholder(master: boolean, kinds: ReadonlySet<string>, kind: string): boolean {
  if (master) return !contentOnly.has(kind) && !(kind === "title" ? titled(kinds) : kinds.has(kind));
  return kind !== "title" || !titled(kinds);
}

const footerKinds = ["dateTime", "footer", "slideNumber"];

function MasterLayoutControls() {
  const store = useEditorStore();
  const t = useTranslate();
  const { master, kinds } = useFacts();
  const level = useEditor((s) => s.ui.masterLevel);
  const menu: MenuEntry[] = placeholderChoices.map(([key, kind, textOnly]) => ({
    id: `ph-${key}`,
    label: t(key),
    disabled: !canInsertPlaceholder(master, kinds, kind),
    onSelect: () => void insertPlaceholder(store, kind, textOnly),
  }));
  const checks = [
    ["prisk.master.title", "title", titled(kinds)],
    ["prisk.master.footers", "footers", footerKinds.some((k) => kinds.has(k))],
  ] as const;
  return (
    <>
      <MenuButton label={t("prisk.master.insertPlaceholder")} icon="textBox" size="large" showLabel menu={menu} />
      <div className="flex flex-col gap-0.5">
        {checks.map(([key, which, checked]) => (
          <label key={which} className="flex items-center gap-1.5 text-xs text-ui-fg">
            <input
              type="checkbox"
              checked={checked}
              disabled={master}
              onChange={(event) => void setLayoutPlaceholders(store, which, event.target.checked)}
            />
            {t(key)}
          </label>
        ))}
        <select
          data-testid="master-level"
          aria-label={t("prisk.master.textLevel")}
          title={t("prisk.master.textLevel")}
          value={level === undefined ? "" : String(level)}
          onChange={(event) => setMasterLevel(store, event.target.value === "" ? undefined : Number(event.target.value))}
          className="h-6 rounded border border-ui-border bg-ui-bg px-1 text-xs text-ui-fg focus-visible:outline-2 focus-visible:outline-ui-focus"
        >
          <option value="">{t("prisk.master.allLevels")}</option>
          {[1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => (
            <option key={n} value={String(n - 1)}>
              {t("prisk.master.level", { n })}
            </option>
          ))}
        </select>
      </div>
    </>
  );
}

function HideGraphicsToggle() {
  const store = useEditorStore();
  const t = useTranslate();
  const { master, hidesMaster } = useFacts();
  const toggle = () => {
    const { doc, ui } = store.getState();
    const target = ui.masterView;
    if (target?.kind !== "layout") return;
    const own = doc.pres?.layouts.find((l) => l.kind === target.value)?.background;
    void setBackgroundOf(store, target, own ?? null, !hidesMaster);
  };
  return <RibbonButton label={t("prisk.bg.hideGraphics")} showLabel pressed={hidesMaster} disabled={master} onClick={toggle} />;
}

function CloseButton() {
  const store = useEditorStore();
  const t = useTranslate();
  return <RibbonButton label={t("prisk.master.close")} icon="close" size="large" showLabel onClick={() => closeMasterView(store)} />;
}

export function SlideMasterTab(t: Translator): RibbonTab {
  return {
    id: "slideMaster",
    label: t("prisk.master.tab"),
    groups: [
      { label: t("prisk.master.edit"), items: <EditMasterControls /> },
      { label: t("prisk.master.layoutGroup"), items: <MasterLayoutControls /> },
      {
        label: t("prisk.master.editTheme"),
        collapsePriority: 1,
        items: (
          <>
            <ThemesGallery variant="dropdown" />
            <ButtonColumn>
              <ColorsMenu />
              <FontsMenu />
            </ButtonColumn>
            <ButtonColumn>
              <EffectsMenu />
            </ButtonColumn>
          </>
        ),
      },
      {
        label: t("prisk.background"),
        collapsePriority: 1,
        items: (
          <>
            <FormatBackgroundToggle />
            <ButtonColumn>
              <BackgroundStylesMenu size="small" />
              <HideGraphicsToggle />
            </ButtonColumn>
          </>
        ),
      },
      { label: t("prisk.size.label"), items: <SlideSizeMenu /> },
      { label: t("prisk.master.closeGroup"), items: <CloseButton /> },
    ],
  };
}
