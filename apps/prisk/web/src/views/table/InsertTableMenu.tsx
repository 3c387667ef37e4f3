// Insert › Table: a size picker whose pick inserts a table at once, and the entry to the dialog
// that takes any size.
import { MenuButton } from "../../chrome/controls/MenuButton";
import { TableSizePicker } from "../../chrome/controls/TableSizePicker";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { insertTable } from "../../store/actions/tables";
import type { EditorStore } from "../../store/EditorStore";
import { openDialog } from "../../store/actions/view";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";

/** The picker of at most 8 rows by 10 columns, then "Insert table…"; either closes the menu first. */
export function InsertTablePanel({ store, t, close }: { readonly store: EditorStore; readonly t: Translator; readonly close: () => void }) {
  return (
    <div className="flex flex-col gap-1" data-testid="insert-table-menu">
      <TableSizePicker
        maxRows={8}
        maxCols={10}
        onPick={(rows, cols) => {
          close();
          void insertTable(store, rows, cols);
        }}
      />
      <button
        type="button"
        className="rounded px-2 py-1 text-left text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus"
        onClick={() => {
          close();
          openDialog(store, { kind: "insertTable" });
        }}
      >
        {t("prisk.table.insertDots")}
      </button>
    </div>
  );
}

export function InsertTableButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <MenuButton
      label={t("prisk.table")}
      icon="table"
      size="large"
      showLabel
      disabled={!hasSlide}
      menu={(close) => <InsertTablePanel store={store} t={t} close={close} />}
    />
  );
}
