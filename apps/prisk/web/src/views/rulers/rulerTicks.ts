// Where a ruler's ticks go: measured from the slide's centre, every eighth of an inch or quarter of
// a centimetre, with a label at each whole unit.
import type { DisplayUnit } from "../displayUnit";

export interface RulerTick {
  /** EMU from the ruler's start (the slide's left or top edge). */
  readonly at: number;
  readonly kind: "major" | "half" | "minor";
  /** Whole units from the centre, on major ticks. */
  readonly label?: number;
}

/** The ticks of a ruler as long as `length` EMU of the slide. */
export function rulerTicks(length: number, unit: DisplayUnit): RulerTick[] {
  const perUnit = unit.inches ? 8 : 4;
  const step = unit.emu / perUnit;
  const centre = length / 2;
  const reach = Math.floor(centre / step);
  const ticks: RulerTick[] = [];
  for (let i = -reach; i <= reach; i++) {
    const at = centre + i * step;
    if (i % perUnit === 0) ticks.push({ at, kind: "major", label: Math.abs(i / perUnit) });
    else ticks.push({ at, kind: i % (perUnit / 2) === 0 ? "half" : "minor" });
  }
  return ticks;
}
