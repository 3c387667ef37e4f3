// The canvas on which the current slide (or in master view the master or a layout) is edited: the
// slide drawn interactive, the grid and guides, the transformer on the selection, the snap lines of
// the running gesture, the marquee, and the overlays other parts of the editor place on it.
import type Konva from "konva";
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type MouseEvent as ReactMouseEvent } from "react";
import { Stage } from "react-konva";
import { SettledLayerNode } from "../../render/slide/SettledLayer";
import { ContextMenu, type ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import { useCompactLayout } from "../../chrome/ui/compactLayout";
import { shapeQuery } from "../../engine/shapeQuery";
import type { Guide, NodeId, Shape } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { useShapeEntry } from "../../render/slide/shapePaths";
import { SlideRenderer } from "../../render/slide/SlideRenderer";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { dropGuide } from "../../store/actions/guides";
import { select } from "../../store/actions/selection";
import { commitEdit, startEdit } from "../../store/actions/text";
import { setDrawMode } from "../../store/actions/tools";
import type { EditorStore } from "../../store/EditorStore";
import { currentSlide, editableGuides, inheritedGuides, selectedShapes, viewProps } from "../../store/queries";
import { shallowEqual, useEditor } from "../../store/useEditor";
import { enabledAnchors } from "./anchors";
import { awaitsText } from "./awaitsText";
import { hitOf, StageGestures } from "./gestures";
import { GuideLabel } from "./GuideLabel";
import type { Marquee } from "./marquee";
import { PageOverlays, SceneOverlays, stageMenuItems, type StageMenu } from "./overlays";
import { rotatedBox } from "./snapSet";
import { stageSize } from "./stageSize";
import { StageTransformer } from "./StageTransformer";
import { EditableGuides, Gridlines, InheritedGuides, MarqueeRect, SnapGuideLines, type GuideDragHandlers } from "./StageLines";
import { watchStageTouch, type StageTouch } from "./touch";

const EMU_PER_PX = 9525;
const noGuideList: readonly Guide[] = [];

export interface EditorStageProps {
  readonly store: EditorStore;
  /** The room the canvas area gives, in screen pixels. */
  readonly width: number;
  readonly height: number;
}

const touchDevice = () => typeof navigator !== "undefined" && (navigator.maxTouchPoints > 0 || "ontouchstart" in globalThis);

/** Whether the page runs on a touch screen or in the compact layout. */
function useTouchMode(): boolean {
  const compact = useCompactLayout();
  const [device] = useState(touchDevice);
  return compact || device;
}

/** The union of the shapes' rotated boxes, in slide pixels. */
function unionBox(shapes: readonly Shape[]) {
  const boxes = shapes.map((s) => rotatedBox(s.transform));
  if (boxes.length === 0) return { w: 0, h: 0 };
  const w = Math.max(...boxes.map((b) => b.x + b.w)) - Math.min(...boxes.map((b) => b.x));
  const h = Math.max(...boxes.map((b) => b.y + b.h)) - Math.min(...boxes.map((b) => b.y));
  return { w, h };
}

export function EditorStage({ store, width, height }: EditorStageProps) {
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide, shallowEqual);
  const selection = useEditor((s) => s.ui.selection);
  const selected = useEditor(selectedShapes, shallowEqual);
  // The edited shape and cell only: typing changes the session, not what the canvas draws.
  const editedShape = useEditor((s) => s.ui.editing?.shape);
  const editedCell = useEditor((s) => s.ui.editing?.cell);
  const drawMode = useEditor((s) => s.ui.drawMode);
  const cropping = useEditor((s) => s.ui.crop !== undefined);
  const editPoints = useEditor((s) => s.ui.editPoints);
  const masterView = useEditor((s) => s.ui.masterView);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const tablePreview = useEditor((s) => s.ui.tablePreview);
  const view = useEditor(viewProps);
  const editable = useEditor(editableGuides);
  const inherited = useEditor(inheritedGuides, shallowEqual);
  const touch = useTouchMode();

  const element = useRef<HTMLDivElement>(null);
  const stageRef = useRef<Konva.Stage>(null);
  const trRef = useRef<Konva.Transformer>(null);
  // The transformer is made with the first selection and kept: a deck opened, or a slide shown,
  // with nothing selected makes none of its nodes.
  const [transforming, setTransforming] = useState(false);
  if (!transforming && selection.length > 0) setTransforming(true);
  const [marquee, setMarquee] = useState<Marquee | undefined>(undefined);
  const [guideDrag, setGuideDrag] = useState<{ readonly index: number; readonly pos: number } | undefined>(undefined);
  const [menu, setMenu] = useState<{ readonly at: { x: number; y: number }; readonly menu: StageMenu } | undefined>(undefined);
  const touchState = useRef<StageTouch | undefined>(undefined);
  const [shapePreview, setShapePreview] = useState<Shape | undefined>(undefined);

  const gestures = useMemo(() => new StageGestures(store, setMarquee), [store]);

  // On a touch screen the on-screen keyboard narrows the visual viewport: while text is edited, the
  // edited box is brought back into view at each change of it.
  const editingText = touch && editedShape !== undefined;
  useEffect(() => {
    const viewport = globalThis.visualViewport;
    if (!editingText || !viewport) return;
    const reveal = () =>
      element.current
        ?.querySelector<HTMLElement>("[data-testid=text-overlay-box]")
        ?.scrollIntoView?.({ block: "nearest", inline: "nearest" });
    viewport.addEventListener("resize", reveal);
    viewport.addEventListener("scroll", reveal);
    return () => {
      viewport.removeEventListener("resize", reveal);
      viewport.removeEventListener("scroll", reveal);
    };
  }, [editingText]);

  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  const slideW = pres ? pres.slideSize.width / EMU_PER_PX : 0;
  const slideH = pres ? pres.slideSize.height / EMU_PER_PX : 0;
  const canvas = stageSize(pres?.slideSize ?? { width: 0, height: 0 }, { width, height });
  const scale = canvas.scale;
  const armed = drawMode !== undefined;
  const shownGuides = view.showGuides ? { editable, inherited } : { editable: noGuideList, inherited: noGuideList };
  const stageView = pres && slide ? { pres, slide, scale, view, guides: shownGuides, armed } : undefined;

  // The single selected shape, for the attributes and the transformer's exceptions.
  const single = selected.length === 1 ? selected[0] : undefined;
  const entry = useShapeEntry(store.shapePaths, single?.kind.kind === "auto" ? shapeQuery(single) : undefined);
  const attach = !armed && !cropping && !(single?.kind.kind === "connector") && !(single !== undefined && editPoints === single.id);

  // A table style being previewed draws the single selected table with it; a handle being dragged its shape.
  const overrides = useMemo(() => {
    if (shapePreview) return new Map([[shapePreview.id, shapePreview]]);
    if (tablePreview === undefined || single?.kind.kind !== "table") return undefined;
    const preview: Shape = { ...single, kind: { kind: "table", value: { ...single.kind.value, styleId: tablePreview } } };
    return new Map([[single.id, preview]]);
  }, [tablePreview, single, shapePreview]);
  const openMenu = useCallback(
    (at: { readonly x: number; readonly y: number }, items: readonly ContextMenuEntry[]) => setMenu({ at, menu: { kind: "items", items } }),
    [],
  );
  const openStageMenu = useCallback((at: { readonly x: number; readonly y: number }, menu: StageMenu) => setMenu({ at, menu }), []);

  // The transformer follows the selection, the slide, the tool, the crop and the edit-points state.
  useEffect(() => {
    const tr = trRef.current;
    const stage = stageRef.current;
    if (!tr || !stage) return;
    const nodes = attach ? selection.flatMap((id) => stage.findOne(`#shape-${id}`) ?? []) : [];
    // A transformer without nodes before and after changes nothing on the canvas.
    if (nodes.length === 0 && tr.nodes().length === 0) return;
    tr.nodes(nodes);
    tr.getLayer()?.batchDraw();
  }, [selection, slide, attach, scale]);

  useLayoutEffect(() => gestures.attach(stageRef.current, trRef.current, stageView));

  // Alt as the last pointer or key event had it.
  useEffect(() => {
    const note = (e: KeyboardEvent | PointerEvent | MouseEvent) => gestures.noteAlt(e.altKey);
    const options = { capture: true, passive: true };
    for (const type of ["keydown", "keyup", "pointermove", "pointerdown", "mousemove"] as const)
      globalThis.addEventListener(type, note, options);
    return () => {
      for (const type of ["keydown", "keyup", "pointermove", "pointerdown", "mousemove"] as const)
        globalThis.removeEventListener(type, note, options);
    };
  }, [gestures]);

  // The counts of snap lines and spacing marks, kept on the element without drawing the stage again.
  useEffect(
    () =>
      gestures.watchGuides((g) => {
        element.current?.setAttribute("data-guides", String(g.v.length + g.h.length));
        element.current?.setAttribute("data-spacing-guides", String(g.spacing?.length ?? 0));
      }),
    [gestures, pres, slide],
  );

  // The touch record, the one-finger guard and the pinch.
  useEffect(() => {
    const box = element.current;
    if (!box) return;
    const watch = watchStageTouch(box, gestures, store);
    touchState.current = watch;
    return () => watch.stop();
  }, [gestures, store]);

  // The marquee follows the pointer anywhere in the window until the button is released.
  const marqueeOn = marquee !== undefined;
  useEffect(() => {
    if (!marqueeOn) return;
    const move = (e: PointerEvent) => gestures.extendMarquee({ x: e.clientX, y: e.clientY });
    const up = (e: PointerEvent) => gestures.endMarquee({ x: e.clientX, y: e.clientY });
    globalThis.addEventListener("pointermove", move);
    globalThis.addEventListener("pointerup", up);
    return () => {
      globalThis.removeEventListener("pointermove", move);
      globalThis.removeEventListener("pointerup", up);
    };
  }, [marqueeOn, gestures]);

  // A press anywhere on the stage first takes the focus from a field elsewhere, so that it commits.
  const beforePress = useCallback(() => {
    const active = document.activeElement;
    if (active instanceof HTMLElement && active !== document.body && !element.current?.contains(active)) active.blur();
  }, []);

  const drag = useMemo(
    () => ({
      onShapeDragStart: (id: NodeId, e: Konva.KonvaEventObject<DragEvent>) => gestures.dragStart(id, e.target),
      onShapeDragEnd: (_: NodeId, e: Konva.KonvaEventObject<DragEvent>) => gestures.gestureEnded([e.target]),
      shapeDragBound: (id: NodeId, pos: Konva.Vector2d) => gestures.dragBound(id, pos),
    }),
    [gestures],
  );

  const guideHandlers: GuideDragHandlers = useMemo(
    () => ({
      onMove: (index, pos) => setGuideDrag({ index, pos }),
      onDrop: (index, pos, copy) => {
        setGuideDrag(undefined);
        void dropGuide(store, index, pos, copy);
      },
      onMenu: (index, e) => {
        e.evt.preventDefault();
        void commitEdit(store);
        const guide = editableGuides(store.getState())[index];
        setMenu({ at: { x: e.evt.clientX, y: e.evt.clientY }, menu: { kind: "guide", index, ...(guide ? { guide } : {}) } });
      },
    }),
    [store],
  );

  // A new size draws the stage's layers at once, while their scale is still the old one: the stage
  // is resized before its layers get their new props. Drawn again once they have them (the layout
  // effects of the stage's own tree have run by now), the slide is never left at the old scale.
  // The stage's first drawing is at its first size already: only a change of size draws again.
  const drawnSize = useRef<string | undefined>(undefined);
  const shown = Boolean(pres && slide && deck && scale > 0);
  useLayoutEffect(() => {
    const size = `${canvas.width}x${canvas.height}@${scale}`;
    const before = drawnSize.current;
    drawnSize.current = shown && stageRef.current ? size : undefined;
    if (before === undefined || before === size) return;
    for (const layer of stageRef.current?.getLayers() ?? []) layer.draw();
  }, [canvas.width, canvas.height, scale, shown]);
  if (!pres || !slide || !deck || scale <= 0) return null;
  const canvasW = canvas.width;
  const canvasH = canvas.height;

  const onMouseDown = (e: Konva.KonvaEventObject<MouseEvent>) => {
    if (!armed) gestures.press(e.target, e.evt);
  };
  const onDblTap = (e: Konva.KonvaEventObject<TouchEvent>) => {
    if (armed) return;
    const hit = hitOf(e.target);
    if (hit.kind === "shape") startEdit(store, hit.leaf);
  };
  // A double click as the system counts it (its own time and distance, from when the clicks were
  // made), on the shape under the second click. The canvas's own count measures from when the page
  // handled each click and wants the very node the first click hit, so a busy page loses it.
  const onDoubleClick = (e: ReactMouseEvent) => {
    const stage = stageRef.current;
    if (armed || !stage || !(e.target instanceof Node) || !stage.content.contains(e.target)) return;
    stage.setPointersPositions(e.nativeEvent);
    const at = stage.getPointerPosition();
    const hit = hitOf(at ? stage.getIntersection(at) : null);
    if (hit.kind === "shape") startEdit(store, hit.leaf, { x: e.clientX, y: e.clientY, word: true });
  };
  // A plain click on an empty placeholder's prompt ("Click to add title") puts the caret in it, as
  // the prompt says; a drag moves the box instead (the canvas then counts no click).
  const onClick = (e: Konva.KonvaEventObject<MouseEvent>) => {
    const evt = e.evt;
    if (armed || masterView || evt.button !== 0 || evt.shiftKey || evt.ctrlKey || evt.metaKey || evt.altKey) return;
    const hit = hitOf(e.target);
    if (hit.kind === "shape" && awaitsText(store.getState(), hit.leaf)) startEdit(store, hit.leaf);
  };
  const onContextMenu = (e: Konva.KonvaEventObject<PointerEvent>) => {
    e.evt.preventDefault();
    if (touchState.current?.record) touchState.current.record.menu = true;
    void commitEdit(store);
    const hit = hitOf(e.target);
    if (hit.kind === "none") select(store, []);
    else if (hit.kind === "shape" && !store.getState().ui.selection.includes(hit.top)) select(store, [hit.top]);
    if (armed) {
      setDrawMode(store, undefined);
      return;
    }
    if (hit.kind === "handle") return;
    const kind = masterView ? "master" : hit.kind === "none" ? "slide" : "shape";
    setMenu({ at: { x: e.evt.clientX, y: e.evt.clientY }, menu: { kind } });
  };
  const onTouchStart = (e: Konva.KonvaEventObject<TouchEvent>) => {
    if (armed || e.evt.touches.length !== 1) return;
    gestures.touchPress();
    const hit = hitOf(e.target);
    if (hit.kind === "handle") return;
    void commitEdit(store);
    if (hit.kind === "shape" && !store.getState().ui.multiSelect && !store.getState().ui.selection.includes(hit.top)) {
      select(store, [hit.top]);
    }
  };
  const onTap = (e: Konva.KonvaEventObject<TouchEvent | PointerEvent>) => {
    const record = touchState.current?.record;
    if (armed || !record || record.fingers > 1 || record.moved || record.menu) return;
    const hit = hitOf(e.target);
    const multi = store.getState().ui.multiSelect;
    if (hit.kind === "none") {
      if (!multi) select(store, []);
    } else if (hit.kind === "shape") {
      if (multi) select(store, [hit.top], "toggle");
      else if (record.selection.length === 1 && record.selection[0] === hit.top) startEdit(store, hit.leaf);
    }
  };

  const box = unionBox(selected);
  const anchors = enabledAnchors(touch, box.w * scale, box.h * scale);
  const keepRatio = selected.length > 0 && selected.every((s) => s.lockAspect === true);
  const selectionBox =
    single === undefined
      ? undefined
      : [single.transform.x, single.transform.y, single.transform.w, single.transform.h, single.transform.rotationDeg ?? 0].join(",");
  const dragged = guideDrag ? editable[guideDrag.index] : undefined;
  const menuItems = menu ? stageMenuItems(store, menu.menu, t) : [];

  return (
    <div
      ref={element}
      data-testid="editor-stage"
      data-touch={touch ? "true" : undefined}
      data-selection-box={selectionBox}
      data-selection-count={selection.length}
      data-drawing-guides={view.showGuides ? editable.length : 0}
      data-design-guides={view.showGuides ? inherited.length : 0}
      data-grid={view.showGrid ? "true" : undefined}
      data-draw-mode={drawMode}
      data-editing={editedShape}
      data-master-view={masterView ? (masterView.kind === "master" ? "master" : masterView.value) : undefined}
      data-adjust-handles={single?.kind.kind === "auto" ? (entry?.handles?.length ?? 0) : undefined}
      className="relative"
      style={{ width: canvasW, height: canvasH, cursor: armed ? "crosshair" : undefined, touchAction: touch ? "none" : undefined }}
      onPointerDownCapture={beforePress}
      onContextMenu={(e: ReactMouseEvent) => e.preventDefault()}
      onDoubleClick={onDoubleClick}
    >
      <Stage
        ref={stageRef}
        width={canvasW}
        height={canvasH}
        onMouseDown={onMouseDown}
        onClick={onClick}
        onDblTap={onDblTap}
        onContextMenu={onContextMenu}
        onTouchStart={onTouchStart}
        onTap={onTap}
      >
        <SettledLayerNode scaleX={scale} scaleY={scale} warmCanvas>
          <SlideRenderer
            deck={deck}
            slide={slide}
            media={store.media}
            mediaVersion={mediaVersion}
            interactive={!armed}
            hiddenText={editedShape}
            hiddenCell={editedCell}
            prompts
            design={masterView?.kind}
            overrides={overrides}
            {...drag}
          />
          {view.showGrid ? <Gridlines spacing={view.gridSpacing} width={slideW} height={slideH} scale={scale} /> : null}
          {view.showGuides ? (
            <>
              <InheritedGuides guides={inherited} width={slideW} height={slideH} scale={scale} />
              <EditableGuides
                guides={editable}
                width={slideW}
                height={slideH}
                scale={scale}
                masterView={masterView !== undefined}
                draggable={!armed}
                handlers={guideHandlers}
              />
            </>
          ) : null}
          {transforming ? (
            <StageTransformer gestures={gestures} transformer={trRef} touch={touch} anchors={anchors} keepRatio={keepRatio} />
          ) : null}
          <SnapGuideLines gestures={gestures} width={slideW} height={slideH} scale={scale} />
          <SceneOverlays scale={scale} openMenu={openMenu} preview={setShapePreview} />
          {marquee ? <MarqueeRect marquee={marquee} scale={scale} /> : null}
        </SettledLayerNode>
      </Stage>
      {dragged ? <GuideLabel guide={{ ...dragged, pos: guideDrag?.pos ?? dragged.pos }} slideSize={pres.slideSize} scale={scale} /> : null}
      <PageOverlays store={store} scale={scale} openMenu={openStageMenu} />
      <ContextMenu
        at={menuItems.length > 0 ? menu?.at : undefined}
        label={t("prisk.slideEditor")}
        items={menuItems}
        onClose={() => setMenu(undefined)}
      />
    </div>
  );
}
