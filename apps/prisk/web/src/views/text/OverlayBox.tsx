// The page elements of the text editing overlay: the box over the shape, the text frame with its
// insets, anchor, columns and turn, the prompt behind, and the editable element.
import type { CSSProperties, RefObject } from "react";
import type { OverlayGeometry } from "./overlayGeometry";

export interface OverlayBoxProps {
  readonly geometry: OverlayGeometry;
  readonly scale: number;
  readonly label: string;
  readonly element: RefObject<HTMLDivElement | null>;
  readonly promptElement: RefObject<HTMLDivElement | null>;
}

const justify = { top: "flex-start", middle: "center", bottom: "flex-end" } as const;

export function OverlayBox({ geometry: g, scale, label, element, promptElement }: OverlayBoxProps) {
  const { box, rect, insets } = g;
  const turned = g.vert === "rotate90" || g.vert === "rotate270";
  const frameW = turned ? rect.h : rect.w;
  const frameH = turned ? rect.w : rect.h;
  const turn = box.w / 2;
  const boxStyle: CSSProperties = {
    position: "absolute",
    left: box.x * scale,
    top: box.y * scale,
    width: box.w,
    height: box.h,
    transformOrigin: "0 0",
    transform: `scale(${scale})${g.rotation ? ` translate(${turn}px, ${box.h / 2}px) rotate(${g.rotation}deg) translate(${-turn}px, ${-box.h / 2}px)` : ""}`,
    outline: `${1 / scale}px dashed #3b82f6`,
    pointerEvents: "none",
  };
  const padded: CSSProperties = {
    boxSizing: "border-box",
    padding: `${insets.top}px ${insets.right}px ${insets.bottom}px ${insets.left}px`,
    display: "flex",
    flexDirection: "column",
    justifyContent: g.columns > 1 ? "flex-start" : justify[g.anchor],
  };
  const frameStyle: CSSProperties = {
    ...padded,
    position: "absolute",
    left: rect.x + (rect.w - frameW) / 2,
    top: rect.y + (rect.h - frameH) / 2,
    width: frameW,
    height: frameH,
    ...(turned ? { transform: `rotate(${g.vert === "rotate90" ? 90 : -90}deg)` } : {}),
  };
  const stacked = g.vert === "stacked";
  const textStyle: CSSProperties = {
    position: "relative",
    pointerEvents: "auto",
    outline: "none",
    whiteSpace: g.wrap || stacked ? "pre-wrap" : "pre",
    overflowWrap: "anywhere",
    cursor: "text",
    ...(stacked ? { width: g.stackedWidth, alignSelf: "center", textAlign: "center", wordBreak: "break-all" } : {}),
    ...(g.columns > 1
      ? {
          columnCount: g.columns,
          columnGap: g.columnSpacing,
          columnFill: "auto",
          height: Math.max(0, frameH - insets.top - insets.bottom),
        }
      : {}),
  };
  return (
    <div
      data-testid="text-overlay-box"
      data-anchor={g.anchor}
      data-rotation={g.rotation}
      {...(g.cell ? { "data-cell": `${g.cell.row},${g.cell.col}` } : {})}
      style={boxStyle}
    >
      <div data-testid="text-overlay-frame" data-vert={g.vert} style={frameStyle}>
        {g.prompt ? (
          <div
            data-testid="text-overlay-prompt"
            aria-hidden="true"
            style={{ ...padded, position: "absolute", inset: 0, pointerEvents: "none", whiteSpace: textStyle.whiteSpace }}
          >
            <div ref={promptElement} data-rich-text="" />
          </div>
        ) : null}
        <div
          ref={element}
          data-testid="text-overlay"
          role="textbox"
          aria-multiline="true"
          aria-label={label}
          data-rich-text=""
          contentEditable
          suppressContentEditableWarning
          tabIndex={-1}
          spellCheck={false}
          style={textStyle}
        />
      </div>
    </div>
  );
}
