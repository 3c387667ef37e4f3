// The grid drawn on the stage: its step in slide pixels, widened at small zooms so that lines
// stay at least 6 screen pixels apart, and the lines strictly inside the slide.
const EMU_PER_PX = 9525;
const minGap = 6;

/** The step in slide pixels; 0 (no grid) for a spacing that is not positive. */
export function gridStep(spacingEmu: number, scale: number): number {
  const step = spacingEmu / EMU_PER_PX;
  if (!(step > 0) || !Number.isFinite(step)) return 0;
  const screen = step * scale;
  return screen < minGap ? step * Math.max(1, Math.ceil(minGap / Math.max(0.01, screen))) : step;
}

/** Every multiple of the step strictly inside the length. */
export function gridLines(step: number, length: number): number[] {
  const lines: number[] = [];
  if (!(step > 0)) return lines;
  for (let i = 1; i * step < length; i++) lines.push(i * step);
  return lines;
}
