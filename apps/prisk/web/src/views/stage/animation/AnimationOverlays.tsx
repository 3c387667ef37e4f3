// The animation layers over the stage: badges and motion paths while the Animations tab or the
// pane is shown, the custom-path surface while one is drawn, and the preview while it plays.
import { useRef } from "react";
import { animations } from "../../../store/actions/animations";
import { currentSlide } from "../../../store/queries";
import { useEditor } from "../../../store/useEditor";
import { AnimationBadges } from "./AnimationBadges";
import { CustomPathDraw } from "./CustomPathDraw";
import { MotionPathLayer } from "./MotionPathLayer";
import { StagePreview } from "./StagePreview";
import { useStageBox } from "./stageBox";

export function AnimationOverlays() {
  const element = useRef<HTMLDivElement>(null);
  const editing = useEditor((s) => s.ui.masterView === undefined && currentSlide(s) !== undefined);
  const shown = useEditor((s) => (s.ui.ribbonTab === "animations" || s.ui.animPane) && animations(s).length > 0);
  const pathDraw = useEditor((s) => s.ui.pathDraw);
  const preview = useEditor((s) => s.ui.preview);
  const box = useStageBox(element, editing && (shown || pathDraw || preview !== undefined));
  return (
    <div ref={element} className="pointer-events-none absolute inset-0">
      {editing && shown ? (
        <>
          <MotionPathLayer box={box} />
          <AnimationBadges scale={box.scale} />
        </>
      ) : null}
      {editing && pathDraw ? (
        <div className="pointer-events-auto absolute inset-0">
          <CustomPathDraw box={box} />
        </div>
      ) : null}
      {editing && preview ? (
        <div className="pointer-events-auto absolute inset-0 z-20">
          <StagePreview key={preview.seq} box={box} kind={preview.kind} />
        </div>
      ) : null}
    </div>
  );
}
