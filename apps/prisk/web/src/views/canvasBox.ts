// The canvas area's sums: the stage's box and scale, the touch zoom's factor and the zoom's text.
import type { Zoom } from "../store/EditorState";

const EMU_PER_PX = 9525;

export interface CanvasInput {
  readonly area: { readonly width: number; readonly height: number };
  /** The slide's size in EMU; none without a presentation. */
  readonly slide: { readonly width: number; readonly height: number } | undefined;
  readonly zoom: Zoom;
  readonly compact: boolean;
  readonly ruler: boolean;
  readonly touchZoom: number;
}

export interface CanvasBox {
  readonly width: number;
  readonly height: number;
  /** Screen pixels per slide pixel; 0 when either the box or the slide is empty. */
  readonly scale: number;
}

export function canvasBox({ area, slide, zoom, compact, ruler, touchZoom }: CanvasInput): CanvasBox {
  const less = (compact ? 16 : 32) + (ruler ? 20 : 0);
  const slideW = slide ? slide.width / EMU_PER_PX : 0;
  const slideH = slide ? slide.height / EMU_PER_PX : 0;
  const fit = zoom === "fit" || !slide;
  const width = fit ? Math.max(0, area.width - less) * touchZoom : slideW * zoom;
  const height = fit ? Math.max(0, area.height - less) * touchZoom : slideH * zoom;
  const scale = width <= 0 || height <= 0 || slideW <= 0 || slideH <= 0 ? 0 : Math.min(width / slideW, height / slideH);
  return { width, height, scale };
}

export const minTouchZoom = 0.5;
export const maxTouchZoom = 3;

/** The pinch's factor: the start factor times how far the fingers spread, within 0.5 to 3. */
export function pinchFactor(startFactor: number, startDistance: number, distance: number): number {
  const factor = (startFactor * distance) / Math.max(1, startDistance);
  return Math.min(maxTouchZoom, Math.max(minTouchZoom, factor));
}

/** The status bar's zoom: "Fit", or the percentage; while a touch zoom applies, the effective scale. */
export function zoomText(zoom: Zoom, touchZoom: number, scale: number, fitText: string, locale: string): string {
  const percent = (value: number) => `${new Intl.NumberFormat(locale).format(Math.round(value * 100))} %`;
  if (zoom === "fit" && touchZoom !== 1) return percent(scale);
  return zoom === "fit" ? fitText : percent(zoom);
}
