// The Shape Format tab's groups for the selected shapes: inserting and changing shapes, the quick
// styles, fill, outline, arrowheads and connector kinds, and arranging.
import { ButtonRow } from "../../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../../chrome/controls/ColorPickerButton";
import { GalleryControl } from "../../../chrome/controls/GalleryControl";
import { MenuButton } from "../../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../../chrome/controls/menuItems";
import { RibbonButton } from "../../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../../chrome/ribbon/types";
import { sitesOf } from "../../../geometry/connectors";
import { editablePath } from "../../../geometry/editPoints";
import { shapeQuery } from "../../../engine/shapeQuery";
import type { Connector, ConnectorKind, Shape } from "../../../model";
import { themePalette } from "../../../color/color";
import { useShapeEntry } from "../../../render/slide/shapePaths";
import type { Translator } from "../../../services/i18n/catalogs";
import { useTranslate } from "../../../services/i18n/LocaleGate";
import { rotateOrFlip } from "../../../store/actions/arrange";
import { rerouteConnectors, setArrowSize, setArrows, setConnectorKind } from "../../../store/actions/connectors";
import { setEditPoints } from "../../../store/actions/handles";
import { applyShapeStyle, changeShape, setFill, setLine } from "../../../store/actions/shapes";
import { openFormatPane, toggleSelectionPane } from "../../../store/actions/view";
import type { EditorStore } from "../../../store/EditorStore";
import { selectedShapes, shapeById } from "../../../store/queries";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import { cachedSites } from "../../stage/handles/ConnectorHandles";
import { arrangeMenu } from "../HomeTab";
import { tabIcon } from "../tabIcons";
import { arrowPresetChecked, arrowPresets } from "./library";
import { ShapeLibrary, ShapesMenuButton } from "./ShapeLibrary";
import { useShapeStyleItems } from "./ShapeStylePreview";

/** What the groups read of the selection. */
interface Selected {
  readonly shapes: readonly Shape[];
  readonly autos: readonly Shape[];
  readonly connector: Connector | undefined;
}

function useSelected(): Selected {
  const store = useEditorStore();
  useEditor((s) => s.ui.selection);
  useEditor((s) => s.doc.pres);
  const shapes = selectedShapes(store.getState());
  const autos = shapes.filter((s) => s.kind.kind === "auto");
  const first = shapes.find((s) => s.kind.kind === "connector");
  return { shapes, autos, connector: first?.kind.kind === "connector" ? first.kind.value : undefined };
}

/** Whether the one selected shape is an auto shape whose outline is a single editable path. */
function usePointsEditable(shapes: readonly Shape[]): boolean {
  const store = useEditorStore();
  const shape = shapes.length === 1 && shapes[0]?.kind.kind === "auto" ? shapes[0] : undefined;
  const entry = useShapeEntry(store.shapePaths, shape && shapeQuery(shape));
  return shape !== undefined && entry !== undefined && editablePath(shape, entry?.paths) !== undefined;
}

function InsertShapes() {
  const store = useEditorStore();
  const t = useTranslate();
  const { shapes, autos } = useSelected();
  const editing = useEditor((s) => s.ui.editPoints);
  const editable = usePointsEditable(shapes);
  const pressed = editing !== undefined && autos.length === 1 && autos[0]?.id === editing;
  return (
    <>
      <ShapesMenuButton label={t("prisk.shapes")} />
      <ButtonRow>
        <MenuButton
          label={t("prisk.changeShape")}
          showLabel
          disabled={autos.length === 0}
          menu={(close) => (
            <ShapeLibrary
              recent={[]}
              presetsOnly
              focusFirst
              onPick={(tool) => {
                close();
                void changeShape(store, tool);
              }}
            />
          )}
        />
        <RibbonButton
          label={t("prisk.editPoints")}
          showLabel
          pressed={pressed}
          disabled={!editable}
          onClick={() => void setEditPoints(store, !pressed)}
        />
      </ButtonRow>
    </>
  );
}

/** The connection sites of the current slide's shapes, their outlines asked for first. */
async function reroute(store: EditorStore): Promise<void> {
  const state = store.getState();
  const slide = state.doc.pres?.slides.find((s) => s.id === state.ui.current);
  await store.shapePaths.ensure((slide?.shapes ?? []).flatMap((s) => (s.kind.kind === "auto" ? (shapeQuery(s) ?? []) : [])));
  const lookup = cachedSites(store.shapePaths);
  await rerouteConnectors(store, (id) => {
    const shape = shapeById(store.getState(), id);
    return shape ? sitesOf(shape, lookup) : [];
  });
}

function arrowsMenu(store: EditorStore, t: Translator, connector: Connector | undefined): MenuEntry[] {
  return [
    ...arrowPresets.map((preset) => ({
      id: `arrows-${preset.id}`,
      label: t(`prisk.arrows.${preset.id}`),
      checked: arrowPresetChecked(preset, connector),
      onSelect: () => void setArrows(store, preset.head, preset.tail),
    })),
    { separator: true, label: t("prisk.arrows.size") },
    ...(["small", "medium", "large"] as const).map((size) => ({
      id: `arrowSize-${size}`,
      label: t(`prisk.arrows.${size}`),
      onSelect: () => void setArrowSize(store, size),
    })),
  ];
}

const connectorKinds: readonly ConnectorKind[] = ["straight", "elbow", "curved"];

function connectorMenu(store: EditorStore, t: Translator, connector: Connector | undefined): MenuEntry[] {
  return [
    ...connectorKinds.map((kind) => ({
      id: `connector-${kind}`,
      label: t(`prisk.connector.${kind}`),
      checked: connector?.kind === kind,
      onSelect: () => void setConnectorKind(store, kind),
    })),
    { separator: true },
    { id: "reroute", label: t("prisk.connector.reroute"), onSelect: () => void reroute(store) },
  ];
}

function ShapeStyles() {
  const store = useEditorStore();
  const t = useTranslate();
  const { shapes, connector } = useSelected();
  const theme = useEditor((s) => s.doc.pres?.theme);
  const styles = useShapeStyleItems();
  const first = shapes[0];
  const none = shapes.length === 0;
  const fill = first?.fill?.kind === "solid" ? first.fill.value : null;
  const line = first?.line?.fill.kind === "solid" ? first.line.fill.value : null;
  return (
    <>
      <GalleryControl
        label={t("prisk.shapeStyles")}
        variant="dropdown"
        columns={6}
        hideLabels
        itemClassName="h-7 w-12"
        disabled={none}
        items={styles}
        onSelect={(id) => {
          const [kind = "", accent = "1"] = id.split("-");
          void applyShapeStyle(store, { kind, accent: Number(accent) });
        }}
      />
      <ButtonRow>
        <ColorPickerButton
          label={t("prisk.shapeFill")}
          kind="fill"
          value={fill}
          theme={themePalette(theme)}
          disabled={none}
          onSelect={(c) => void setFill(store, c)}
        />
        <ColorPickerButton
          label={t("prisk.shapeOutline")}
          kind="fill"
          value={line}
          theme={themePalette(theme)}
          disabled={none}
          onSelect={(c) => void setLine(store, c)}
        />
      </ButtonRow>
      <ButtonRow>
        <MenuButton label={t("prisk.arrows")} showLabel disabled={!connector} menu={arrowsMenu(store, t, connector)} />
        <MenuButton label={t("prisk.connectorType")} showLabel disabled={!connector} menu={connectorMenu(store, t, connector)} />
      </ButtonRow>
    </>
  );
}

function rotateMenu(store: EditorStore, t: Translator): MenuEntry[] {
  return [
    ...(["right", "left", "flipV", "flipH"] as const).map((op) => ({
      id: `rotate-${op}`,
      label: t(`prisk.rotate.${op}`),
      onSelect: () => void rotateOrFlip(store, op),
    })),
    { separator: true },
    { id: "rotateMore", label: t("prisk.rotate.moreDots"), onSelect: () => openFormatPane(store, "size") },
  ];
}

function Arrange() {
  const store = useEditorStore();
  const t = useTranslate();
  const { shapes } = useSelected();
  useEditor((s) => s.ui.alignTo);
  const paneOpen = useEditor((s) => s.ui.selectionPane);
  return (
    <>
      <MenuButton label={t("prisk.arrange")} icon="arrange" size="large" showLabel menu={arrangeMenu(store, t)} />
      <MenuButton label={t("prisk.rotate")} size="large" showLabel disabled={shapes.length === 0} menu={rotateMenu(store, t)} />
      <RibbonButton
        label={t("prisk.selPane.title")}
        icon={tabIcon("selectionPane")}
        showLabel
        pressed={paneOpen}
        onClick={() => toggleSelectionPane(store)}
      />
    </>
  );
}

/** Insert Shapes, Shape Styles and Arrange, in that order. */
export function shapeFormatGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.insertShapes"), items: <InsertShapes /> },
    { label: t("prisk.shapeStyles"), items: <ShapeStyles /> },
    { label: t("prisk.arrange"), items: <Arrange /> },
  ];
}
