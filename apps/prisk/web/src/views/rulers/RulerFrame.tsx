// The rulers around the stage: a horizontal one above it, a vertical one at its left, the pointer's
// place marked on both and its position in the corner.
import type { ReactNode } from "react";
import { currentLocale, numberFormat } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { displayUnit, type DisplayUnit } from "../displayUnit";
import { rulerTicks } from "./rulerTicks";

const thickness = 20;
const EMU_PER_PX = 9525;
const tickLength = { major: 8, half: 5, minor: 3 } as const;
const cursorColour = "#c2410c";

export interface RulerFrameProps {
  /** The slide's size in EMU. */
  readonly slideSize: { readonly width: number; readonly height: number };
  /** Screen pixels per slide pixel. */
  readonly scale: number;
  /** The pointer over the stage in slide pixels; none while it is elsewhere. */
  readonly pointer: { readonly x: number; readonly y: number } | undefined;
  readonly children: ReactNode;
}

export function RulerFrame({ slideSize, scale, pointer, children }: RulerFrameProps) {
  const t = useTranslate();
  const unit = displayUnit(currentLocale());
  const format = numberFormat({ maximumFractionDigits: 2 });
  const position = pointer ? `${format.format(pointer.x / unit.px)} × ${format.format(pointer.y / unit.px)} ${unit.symbol}` : undefined;
  return (
    <div
      data-testid="ruler-frame"
      className="grid"
      style={{ gridTemplateColumns: `${thickness}px auto`, gridTemplateRows: `${thickness}px auto` }}
    >
      <div
        data-testid="ruler-position"
        role="img"
        title={t("prisk.ruler.position")}
        aria-label={position ?? t("prisk.ruler.position")}
        className="bg-ui-panel"
      />
      <Ruler vertical={false} length={slideSize.width} scale={scale} unit={unit} at={pointer?.x} label={t("prisk.ruler.horizontal")} />
      <Ruler vertical length={slideSize.height} scale={scale} unit={unit} at={pointer?.y} label={t("prisk.ruler.vertical")} />
      {children}
    </div>
  );
}

interface RulerProps {
  readonly vertical: boolean;
  /** EMU. */
  readonly length: number;
  readonly scale: number;
  readonly unit: DisplayUnit;
  /** The pointer's place along the ruler in slide pixels. */
  readonly at: number | undefined;
  readonly label: string;
}

function Ruler({ vertical, length, scale, unit, at, label }: RulerProps) {
  const size = Math.floor((length / EMU_PER_PX) * scale);
  const along = (emu: number) => (emu / EMU_PER_PX) * scale;
  // Ticks grow from the edge next to the stage: the bottom of the horizontal ruler, the right of the vertical one.
  const tick = (p: number, n: number) =>
    vertical ? { x1: thickness - n, x2: thickness, y1: p, y2: p } : { x1: p, x2: p, y1: thickness - n, y2: thickness };
  return (
    <svg
      data-testid={vertical ? "ruler-v" : "ruler-h"}
      role="img"
      aria-label={label}
      width={vertical ? thickness : size}
      height={vertical ? size : thickness}
      className="bg-ui-panel text-ui-muted"
    >
      {rulerTicks(length, unit).map((k) => {
        const p = Math.round(along(k.at)) + 0.5;
        return (
          <g key={k.at}>
            <line {...tick(p, tickLength[k.kind])} stroke="currentColor" strokeWidth={1} />
            {k.label !== undefined ? (
              <text
                x={vertical ? 8 : p}
                y={vertical ? p : 9}
                fontSize={9}
                fill="currentColor"
                textAnchor="middle"
                dominantBaseline="middle"
              >
                {k.label}
              </text>
            ) : null}
          </g>
        );
      })}
      {at !== undefined ? <line data-testid="ruler-cursor" {...tick(at * scale, thickness)} stroke={cursorColour} strokeWidth={1} /> : null}
    </svg>
  );
}
