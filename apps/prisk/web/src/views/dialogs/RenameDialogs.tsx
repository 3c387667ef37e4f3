// Renaming a layout or a section: one text field, and Rename while it is not blank.
import { useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { renameLayout } from "../../store/actions/master";
import { renameSection } from "../../store/actions/sections";
import { useEditorStore } from "../../store/useEditor";
import { OkCancelButtons } from "./OkCancelButtons";
import { layoutName } from "../design/LayoutGallery";
import type { DialogProps } from "./dialogProps";
import { DialogForm, fieldClass } from "./DialogForm";

function RenameForm(props: {
  readonly title: string;
  readonly label: string;
  readonly start: string;
  readonly selectOnFocus: boolean;
  readonly onClose: () => void;
  readonly onRename: (name: string) => void;
}) {
  const t = useTranslate();
  const [name, setName] = useState(props.start);
  const blank = name.trim() === "";
  return (
    <DialogForm
      title={props.title}
      onClose={props.onClose}
      okDisabled={blank}
      onSubmit={() => props.onRename(name)}
      buttons={<OkCancelButtons ok={t("prisk.master.rename")} okDisabled={blank} onClose={props.onClose} />}
    >
      <label className="flex flex-col gap-1">
        {props.label}
        <input
          type="text"
          className={fieldClass}
          autoFocus
          value={name}
          onFocus={props.selectOnFocus ? (e) => e.target.select() : undefined}
          onChange={(e) => setName(e.target.value)}
        />
      </label>
    </DialogForm>
  );
}

export function RenameLayoutDialog({ dialog, onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const kind = String(dialog["layout"] ?? "");
  const [start] = useState(() => {
    const layout = store.getState().doc.pres?.layouts.find((l) => l.kind === kind);
    return layout ? layoutName(layout, t) : "";
  });
  return (
    <RenameForm
      title={t("prisk.master.renameTitle")}
      label={t("prisk.master.layoutName")}
      start={start}
      selectOnFocus={false}
      onClose={onClose}
      onRename={(name) => void renameLayout(store, kind, name)}
    />
  );
}

export function RenameSectionDialog({ dialog, onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const index = Number(dialog["index"]);
  const [start] = useState(() => store.getState().doc.pres?.sections?.[index]?.name ?? "");
  return (
    <RenameForm
      title={t("prisk.section.renameTitle")}
      label={t("prisk.section.name")}
      start={start}
      selectOnFocus
      onClose={onClose}
      onRename={(name) => void renameSection(store, index, name)}
    />
  );
}
