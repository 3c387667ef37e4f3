// The editor's ribbon tabs in their order, the contextual ones by the selection.
import { useMemo } from "react";
import { contextualColors } from "../../chrome/ribbon/tabs";
import type { RibbonTab } from "../../chrome/ribbon/types";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectedChart } from "../../store/actions/charts";
import { selectedTable } from "../../store/actions/tables";
import { useEditor } from "../../store/useEditor";
import { animationsGroups } from "../anim/AnimationsTab";
import { transitionsGroups } from "../anim/TransitionsTab";
import { chartDesignTab } from "../chart/ChartDesignTab";
import { chartFormatTab } from "../chart/ChartFormatTab";
import { DesignTab } from "../design/DesignTab";
import { SlideMasterTab } from "../master/SlideMasterTab";
import { playbackGroups } from "../media/PlaybackTab";
import { onePicture } from "../picture/PictureButtons";
import { pictureFormatGroups } from "../picture/PictureFormatTab";
import { TableDesignTab } from "../table/TableDesignTab";
import { TableLayoutTab } from "../table/TableLayoutTab";
import { contextualTabs, type ContextualTabId } from "./contextualTabs";
import { homeGroups } from "./HomeTab";
import { insertGroups } from "./InsertTab";
import { shapeFormatTabGroups } from "./ShapeFormatTab";
import { slideShowGroups } from "./SlideShowTab";
import { viewGroups } from "./ViewTab";

/** The colour of each contextual set, by the catalog key of its heading. */
const setColors: ReadonlyMap<string, string> = new Map(Object.values(contextualColors).map((set) => [set.labelKey, set.color]));

const sameTabs = (a: readonly { id: string }[], b: readonly { id: string }[]) =>
  a.length === b.length && a.every((x, i) => x.id === b[i]?.id);

export function useEditorTabs(): RibbonTab[] {
  const t = useTranslate();
  const master = useEditor((s) => s.ui.masterView !== undefined);
  const contextual = useEditor(contextualTabs, sameTabs);
  const oneChart = useEditor((s) => selectedChart(s) !== undefined);
  const picture = useEditor((s) => onePicture(s) !== undefined);
  const oneTable = useEditor((s) => selectedTable(s) !== undefined);
  // Built again only when what they show changes: the same tabs let the ribbon skip its groups
  // whenever the editor renders for something else (an edit, a deck coming in).
  return useMemo(() => {
    const home: RibbonTab = { id: "home", label: t("tab.home"), toolbarLabel: t("fmt.toolbar"), groups: homeGroups(t) };
    const view: RibbonTab = { id: "view", label: t("tab.view"), groups: viewGroups(t) };
    if (master) return [SlideMasterTab(t), home, view];
    const built: Partial<Record<ContextualTabId, RibbonTab["groups"]>> = {
      shapeFormat: shapeFormatTabGroups(t, picture),
      pictureFormat: pictureFormatGroups(t),
      playback: playbackGroups(t),
      ...(oneChart ? { chartDesign: chartDesignTab(t), chartFormat: chartFormatTab(t) } : {}),
      ...(oneTable ? { tableDesign: TableDesignTab(t).groups, tableLayout: TableLayoutTab(t).groups } : {}),
    };
    const labels: Partial<Record<ContextualTabId, string>> = {
      shapeFormat: t("prisk.shapeFormat"),
      pictureFormat: t("prisk.pic.tab"),
      playback: t("prisk.media.playback"),
      chartDesign: t("prisk.chart.tab.design"),
      chartFormat: t("prisk.chart.tab.format"),
      tableDesign: t("prisk.tableDesign"),
      tableLayout: t("prisk.tableLayout"),
    };
    const extra = contextual.flatMap((tab): RibbonTab[] => {
      const groups = built[tab.id];
      const label = labels[tab.id];
      return groups && label
        ? [
            {
              id: tab.id,
              label,
              groups,
              contextual: { group: t(tab.heading), color: setColors.get(tab.heading) ?? contextualColors.drawing.color },
            },
          ]
        : [];
    });
    const slideShow: RibbonTab = { id: "slideShow", label: t("prisk.tab.slideShow"), groups: slideShowGroups(t) };
    const transitions: RibbonTab = { id: "transitions", label: t("prisk.tab.transitions"), groups: transitionsGroups(t) };
    const animations: RibbonTab = { id: "animations", label: t("prisk.tab.animations"), groups: animationsGroups(t) };
    return [
      home,
      { id: "insert", label: t("tab.insert"), groups: insertGroups(t) },
      DesignTab(t),
      transitions,
      animations,
      slideShow,
      view,
      ...extra,
    ];
  }, [t, master, contextual, oneChart, picture, oneTable]);
}
