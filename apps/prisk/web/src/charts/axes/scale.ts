// Value scales of chart axes: automatic bounds and units, the padded variant charts on slides use,
// logarithmic axes, 100 % axes, crossing points and the mapping of a value to its place on an axis.

export interface AxisScale {
  readonly min: number;
  readonly max: number;
  /** The major unit. */
  readonly major: number;
  /** The minor unit. */
  readonly minor: number;
  /** Major tick values, ascending. */
  readonly ticks: readonly number[];
  /** The base of a logarithmic axis. */
  readonly log?: number;
}

export interface AxisScaleSettings {
  readonly min?: number | undefined;
  readonly max?: number | undefined;
  readonly majorUnit?: number | undefined;
  readonly minorUnit?: number | undefined;
  readonly logBase?: number | undefined;
  /** One more unit above a data maximum that falls on a tick (category charts ask for it). */
  readonly headroom?: boolean | undefined;
  /** Pad the data span by 5 % instead, as charts on slides are scaled. */
  readonly excelScale?: boolean | undefined;
}

export type AxisCrossing = { readonly type: "autoZero" | "min" | "max" } | { readonly type: "at"; readonly value: number };

const maxTicks = 1000;
const maxLogTicks = 100;
const maxMinorSteps = 2000;
const passes = 8;

/** A value kept to 12 significant digits, so that sums of units land on their round values. */
function round12(v: number): number {
  if (v === 0) return 0;
  // Whole numbers of twelve digits or fewer already are what rounding them gives.
  if (Number.isInteger(v) && v < 1e12 && v > -1e12) return v;
  return Number.isFinite(v) ? Number(v.toPrecision(12)) : v;
}

const finite = (v: number | undefined): v is number => v !== undefined && Number.isFinite(v);

const stepFactors = [1, 2, 5] as const;
const stepsByPower = new Map<number, readonly number[]>();

/** 1, 2 and 5 times 10 ** k to 12 digits: rounded once for each power met, not on every call. */
function stepsOf(k: number): readonly number[] {
  let steps = stepsByPower.get(k);
  if (!steps) {
    steps = stepFactors.map((m) => round12(m * 10 ** k));
    stepsByPower.set(k, steps);
  }
  return steps;
}

/** The smallest of 1, 2 and 5 times a power of ten that covers `t`. */
export function niceStep(t: number): number {
  if (!(Number.isFinite(t) && t > 0)) return 1;
  const e = Math.floor(Math.log10(t));
  for (let k = e - 1; k <= e + 1; k++) {
    for (const step of stepsOf(k)) if (step >= t * (1 - 1e-9)) return step;
  }
  return stepsOf(e + 1)[0] as number;
}

function tickCount(min: number, max: number, unit: number): number {
  return Math.round((max - min) / unit);
}

function withTicks(min: number, max: number, major: number, minorUnit: number | undefined): AxisScale {
  const minor = finite(minorUnit) && minorUnit > 0 ? minorUnit : round12(major / 5);
  const count = tickCount(min, max, major);
  let ticks: number[];
  if (!Number.isFinite(count) || count < 0 || count > maxTicks) ticks = [min, max];
  else {
    ticks = [];
    for (let k = 0; k <= count; k++) ticks.push(round12(min + k * major));
  }
  return { min: round12(min), max: round12(max), major: round12(major), minor: round12(minor), ticks };
}

/** Scale of a logarithmic axis; values that are missing or not positive count as 1. */
export function logAxisScale(
  dataMin: number | undefined,
  dataMax: number | undefined,
  base: number,
  settings: AxisScaleSettings = {},
): AxisScale {
  const top = finite(dataMax) && dataMax > 0 ? dataMax : 1;
  const bottom = Math.min(finite(dataMin) && dataMin > 0 ? dataMin : 1, top);
  const logOf = (v: number) => Math.log(v) / Math.log(base);
  const min = round12(finite(settings.min) && settings.min > 0 ? settings.min : base ** Math.floor(logOf(bottom) + 1e-9));
  let max = round12(finite(settings.max) && settings.max > 0 ? settings.max : base ** Math.ceil(logOf(top) - 1e-9));
  if (max <= min) max = round12(min * base);
  const ticks: number[] = [];
  let k = Math.floor(logOf(min)) - 1;
  while (base ** k < min * (1 - 1e-9)) k++;
  for (; ticks.length < maxLogTicks && base ** k <= max * (1 + 1e-9); k++) ticks.push(round12(base ** k));
  return { min, max, major: base, minor: base, ticks, log: base };
}

/** Most major ticks an axis of this length holds: the only way its length shapes a scale. */
export function mostTicks(length: number, vertical: boolean): number {
  const n = Math.floor(length / (vertical ? 40 : 70));
  return Number.isFinite(n) ? Math.max(2, n) : 2;
}

interface Bounds {
  readonly lo: number;
  readonly hi: number;
  readonly a: number;
  readonly b: number;
  readonly present: boolean;
}

function automaticBounds(dataMin: number | undefined, dataMax: number | undefined, settings: AxisScaleSettings): Bounds {
  let lo = finite(dataMin) ? dataMin : 0;
  let hi = finite(dataMax) ? dataMax : finite(dataMin) ? dataMin : 1;
  if (lo > hi) [lo, hi] = [hi, lo];
  let a = lo >= 0 && lo < (5 / 6) * hi ? 0 : lo;
  let b = hi <= 0 && hi > (5 / 6) * lo ? 0 : hi;
  const fixedMin = finite(settings.min);
  const fixedMax = finite(settings.max);
  if (fixedMin) a = settings.min as number;
  if (fixedMax) b = settings.max as number;
  if (b <= a) {
    if (!fixedMax) b = a === 0 ? 1 : a > 0 ? 2 * a : 0;
    else if (!fixedMin) a = b === 0 ? -1 : b > 0 ? 0 : 2 * b;
    if (b <= a) b = a + 1;
  }
  return { lo, hi, a, b, present: finite(dataMax) };
}

/** The padded scale of charts on slides: the data span widened by 5 % before rounding to the unit. */
function excelAxisScale(bounds: Bounds, unit: number, most: number, settings: AxisScaleSettings): AxisScale {
  const { lo, hi, a, b, present } = bounds;
  const fixedMin = finite(settings.min) ? settings.min : undefined;
  const fixedMax = finite(settings.max) ? settings.max : undefined;
  const fixedUnit = finite(settings.majorUnit) && settings.majorUnit > 0;
  const span = Math.abs(hi - lo) || Math.abs(hi) || 1;
  const pad = present ? 0.05 * span : 0;
  const targetMax = fixedMax ?? (b === 0 && hi <= 0 ? 0 : Math.max(b, hi + pad));
  const targetMin = fixedMin ?? (a === 0 ? 0 : Math.min(a, lo - pad));
  let u = unit;
  let min = 0;
  let max = 1;
  for (let pass = 0; pass < passes; pass++) {
    min = fixedMin ?? round12(Math.floor(targetMin / u + 1e-9) * u);
    max = fixedMax ?? round12(Math.ceil(targetMax / u - 1e-9) * u);
    if (fixedMin === undefined && lo >= 0 && min < 0) min = 0;
    if (fixedMax === undefined && hi <= 0 && max > 0) max = 0;
    if (max <= min) max = round12(min + u);
    if (fixedUnit || tickCount(min, max, u) <= most + 1) break;
    u = niceStep(u * 1.0001);
  }
  return withTicks(min, max, u, settings.minorUnit);
}

/** The scale of a value axis over the data from `dataMin` to `dataMax` on an axis `length` px long. */
export function axisScale(
  dataMin: number | undefined,
  dataMax: number | undefined,
  length: number,
  vertical: boolean,
  settings: AxisScaleSettings = {},
): AxisScale {
  if (finite(settings.logBase) && settings.logBase > 1) return logAxisScale(dataMin, dataMax, settings.logBase, settings);
  const bounds = automaticBounds(dataMin, dataMax, settings);
  const most = mostTicks(length, vertical);
  const fixedUnit = finite(settings.majorUnit) && settings.majorUnit > 0;
  let u = fixedUnit ? (settings.majorUnit as number) : niceStep((bounds.b - bounds.a) / most);
  if (settings.excelScale) return excelAxisScale(bounds, u, most, settings);
  const fixedMin = finite(settings.min) ? settings.min : undefined;
  const fixedMax = finite(settings.max) ? settings.max : undefined;
  let min = 0;
  let max = 1;
  for (let pass = 0; pass < passes; pass++) {
    min = fixedMin ?? round12(Math.floor(bounds.a / u + 1e-9) * u);
    max = fixedMax ?? round12(Math.ceil(bounds.b / u - 1e-9) * u);
    if (
      settings.headroom &&
      fixedMax === undefined &&
      bounds.hi !== 0 &&
      bounds.present &&
      Math.abs(bounds.hi - max) < Math.abs(u) * 1e-9
    ) {
      max = round12(max + u);
    }
    if (fixedUnit || tickCount(min, max, u) <= most) break;
    u = niceStep(u * 1.0001);
  }
  return withTicks(min, max, u, settings.minorUnit);
}

/**
 * The scale of an axis carrying a 100 % stacked group: -1, 0 or 1 at its ends by the sign of the
 * stacked extent, unless the axis fixes a bound itself.
 */
export function percentAxisScale(
  scale: AxisScale,
  extentMin: number | undefined,
  extentMax: number | undefined,
  length: number,
  vertical: boolean,
  settings: AxisScaleSettings = {},
): AxisScale {
  if (finite(settings.min) || finite(settings.max)) return scale;
  const min = finite(extentMin) && extentMin < 0 ? -1 : 0;
  const max = (finite(extentMax) && extentMax > 0) || min === 0 ? 1 : 0;
  return axisScale(extentMin, extentMax, length, vertical, { majorUnit: settings.majorUnit, minorUnit: settings.minorUnit, min, max });
}

/** Where a value falls along a scale, 0 at its minimum and 1 at its maximum. */
export function axisFraction(scale: AxisScale, v: number): number {
  if (scale.log !== undefined) {
    if (v <= 0) return -1;
    return (Math.log(v) - Math.log(scale.min)) / (Math.log(scale.max) - Math.log(scale.min));
  }
  return (v - scale.min) / (scale.max - scale.min || 1);
}

/** The value at which another axis crosses this one. */
export function crossingValue(scale: AxisScale, crosses: AxisCrossing | undefined): number {
  switch (crosses?.type ?? "autoZero") {
    case "min":
      return scale.min;
    case "max":
      return scale.max;
    case "at": {
      const value = crosses?.type === "at" ? crosses.value : 0;
      return Math.min(scale.max, Math.max(scale.min, value));
    }
    default:
      if (scale.log !== undefined || scale.min > 0) return scale.min;
      return scale.max < 0 ? scale.max : 0;
  }
}

/** Minor tick values between the major ones; none on logarithmic axes or when there are too many. */
export function minorTicks(scale: AxisScale): number[] {
  if (scale.log !== undefined || !(scale.minor > 0)) return [];
  const steps = Math.round((scale.max - scale.min) / scale.minor);
  if (!Number.isFinite(steps) || steps > maxMinorSteps) return [];
  const near = scale.minor * 1e-6;
  const out: number[] = [];
  for (let i = 1; i < steps; i++) {
    const v = round12(scale.min + i * scale.minor);
    if (!scale.ticks.some((t) => Math.abs(t - v) <= near)) out.push(v);
  }
  return out;
}
