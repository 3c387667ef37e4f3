// The Insert tab's controls that the store can carry out: a new slide, a table, a picture, a chart,
// media, a link or an action, a text box, the header and footer and the date and slide-number fields.
import { useRef } from "react";
import { ButtonColumn } from "../../chrome/controls/ButtonRow";
import { LargeButtons } from "../../chrome/controls/LargeButtons";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { insertField } from "../../store/actions/headerFooter";
import { insertChoice } from "../../store/actions/shapes";
import { setDrawMode } from "../../store/actions/tools";
import { openDialog } from "../../store/actions/view";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { insertPictureFile, pictureAccept } from "../picture/pictureFiles";
import { InsertChartButton } from "../chart/InsertChartButton";
import { MediaButtons } from "../media/MediaButtons";
import { InsertTableButton } from "../table/InsertTableMenu";
import { ShapesMenuButton } from "./shapes/ShapeLibrary";
import { NewSlideButton } from "./SlidesGroup";
import { tabIcon } from "./tabIcons";

function PictureButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const input = useRef<HTMLInputElement>(null);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <>
      <RibbonButton
        label={t("prisk.picture")}
        tooltip={t("prisk.insertPicture")}
        icon="image"
        size="large"
        showLabel
        disabled={!hasSlide}
        onClick={() => input.current?.click()}
      />
      <input
        ref={input}
        type="file"
        hidden
        data-testid="image-input"
        accept={pictureAccept}
        onChange={(event) => {
          const file = event.target.files?.[0];
          if (file) void insertPictureFile(store, file);
          event.target.value = "";
        }}
      />
    </>
  );
}

function TextBoxButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const armed = useEditor((s) => s.ui.drawMode === "textBox");
  const pointer = useRef(false);
  return (
    <span className="contents" onPointerDown={() => (pointer.current = true)}>
      <RibbonButton
        label={t("prisk.shape.textBox")}
        tooltip={t("prisk.shape.textBoxTip")}
        icon="textBox"
        size="large"
        showLabel
        pressed={armed}
        disabled={!hasSlide}
        onClick={() => {
          // With the keyboard the text box goes in at once; with the pointer the tool is armed.
          const byPointer = pointer.current;
          pointer.current = false;
          if (byPointer) setDrawMode(store, armed ? undefined : "textBox");
          else void insertChoice(store, "textBox");
        }}
      />
    </span>
  );
}

function HeaderFooterButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <RibbonButton
      label={t("prisk.hf.dots")}
      icon={tabIcon("headerFooter")}
      size="large"
      showLabel
      disabled={!hasSlide}
      onClick={() => openDialog(store, { kind: "headerFooter" })}
    />
  );
}

function FieldButtons() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const tip = t("prisk.hf.insertFieldTip");
  return (
    <ButtonColumn>
      <RibbonButton
        label={t("prisk.hf.insertDate")}
        tooltip={tip}
        icon={tabIcon("dateTime")}
        showLabel
        disabled={!hasSlide}
        onClick={() => void insertField(store, { kind: "dateTime", value: { format: 1 } })}
      />
      <RibbonButton
        label={t("prisk.hf.insertNumber")}
        tooltip={tip}
        icon={tabIcon("slideNumber")}
        showLabel
        disabled={!hasSlide}
        onClick={() => void insertField(store, { kind: "slideNumber" })}
      />
    </ButtonColumn>
  );
}

function LinkButtons() {
  const t = useTranslate();
  const store = useEditorStore();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const canLink = useEditor((s) => s.ui.editing !== undefined || s.ui.selection.length > 0);
  const hasSelection = useEditor((s) => s.ui.selection.length > 0);
  return (
    <LargeButtons
      buttons={[
        {
          label: t("prisk.link.insert"),
          icon: tabIcon("link"),
          shortcut: "Mod+K",
          disabled: !hasSlide || !canLink,
          onClick: () => openDialog(store, { kind: "link" }),
        },
        {
          label: t("prisk.action.button"),
          icon: tabIcon("action"),
          disabled: !hasSelection,
          onClick: () => openDialog(store, { kind: "action" }),
        },
      ]}
    />
  );
}

export function insertGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.slides"), items: <NewSlideButton /> },
    { label: t("prisk.tables"), items: <InsertTableButton /> },
    { label: t("prisk.images"), items: <PictureButton /> },
    {
      label: t("prisk.illustrations"),
      items: (
        <>
          <ShapesMenuButton label={t("prisk.shapes")} />
          <InsertChartButton />
        </>
      ),
    },
    { label: t("prisk.media.group"), items: <MediaButtons /> },
    { label: t("prisk.link.group"), items: <LinkButtons /> },
    {
      label: t("prisk.text"),
      items: (
        <>
          <TextBoxButton />
          <HeaderFooterButton />
          <FieldButtons />
        </>
      ),
    },
  ];
}
