// The format pane at the right of the editor: the selected shapes' size, position and text box
// settings typed in as numbers and choices, one page at a time.
import type { ComponentType } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectedTable } from "../../store/actions/tables";
import { openFormatPane } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { CellFillPage, CellTextPage } from "./CellPages";
import { SizePage } from "./SizePage";
import { TextPage } from "./TextPage";
import { SidePane } from "./SidePane";

export interface FormatPage {
  /** The store's `formatPane` while the page is open. */
  readonly id: string;
  /** Catalog key of the page's tab. */
  readonly label: string;
  /** What the page shows for the selected shapes. */
  readonly Body: ComponentType;
  /** What it shows instead while a table is selected. */
  readonly TableBody?: ComponentType;
  /** Offered only while a table is selected. */
  readonly tableOnly?: boolean;
}

/** The pages in the order of their tabs. */
export const formatPages: readonly FormatPage[] = [
  { id: "size", label: "prisk.fmtPane.size", Body: SizePage },
  { id: "text", label: "prisk.fmtPane.text", Body: TextPage, TableBody: CellTextPage },
  { id: "cell", label: "prisk.fmtPane.cells", Body: CellFillPage, tableOnly: true },
];

export function FormatPane() {
  const open = useEditor((s) => s.ui.formatPane !== undefined && s.ui.view !== "sorter");
  return open ? <Pane /> : null;
}

function Pane() {
  const store = useEditorStore();
  const t = useTranslate();
  const chosen = useEditor((s) => s.ui.formatPane);
  const table = useEditor((s) => selectedTable(s) !== undefined);
  const none = useEditor((s) => s.ui.selection.length === 0);
  const pages = formatPages.filter((p) => table || !p.tableOnly);
  const page = pages.find((p) => p.id === chosen) ?? (pages[0] as FormatPage);
  const Body = table && page.TableBody ? page.TableBody : page.Body;
  return (
    <SidePane
      testId="format-pane"
      label={t("prisk.fmtPane.title")}
      width="w-[16rem]"
      scrolls={false}
      onClose={() => openFormatPane(store, undefined)}
    >
      <div role="tablist" className="flex flex-wrap gap-2 border-b border-ui-border px-3">
        {pages.map((p) => (
          <button
            key={p.id}
            type="button"
            role="tab"
            aria-selected={p === page}
            onClick={() => openFormatPane(store, p.id)}
            className={`border-b-2 py-1 text-xs focus-visible:outline-2 focus-visible:outline-ui-focus ${
              p === page ? "border-ui-fg font-bold" : "border-transparent"
            }`}
          >
            {t(p.label)}
          </button>
        ))}
      </div>
      <div role="tabpanel" aria-label={t(page.label)} className="min-h-0 flex-1 overflow-y-auto">
        {none ? <p className="px-3 py-2 text-xs text-ui-muted">{t("prisk.fmtPane.none")}</p> : <Body />}
      </div>
    </SidePane>
  );
}
