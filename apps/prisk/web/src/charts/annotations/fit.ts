// Least-squares trendline fits and the text of their equations.
import type { TrendlineKind } from "../../model";

export interface TrendlineFit {
  /** The fitted curve at x; NaN where it is not defined. */
  evaluate(x: number): number;
  /** linear [slope, intercept]; polynomial c0..ck by ascending power; logarithmic [a, b]; exponential and power [A, b]. */
  readonly coefficients: readonly number[];
  readonly r2: number;
}

const pivotFloor = 1e-12;

/** Polynomial coefficients c0..order by least squares; none when the equations are singular. */
function polynomialFit(xs: readonly number[], ys: readonly number[], order: number): number[] | null {
  if (xs.length <= order) return null;
  const n = order + 1;
  const m = Array.from({ length: n }, (_, r) => {
    const row = Array.from({ length: n + 1 }, () => 0);
    xs.forEach((x, i) => {
      for (let c = 0; c < n; c++) row[c] = (row[c] as number) + x ** (r + c);
      row[n] = (row[n] as number) + (ys[i] as number) * x ** r;
    });
    return row;
  });
  for (let col = 0; col < n; col++) {
    let best = col;
    for (let r = col + 1; r < n; r++) if (Math.abs(m[r]?.[col] as number) > Math.abs(m[best]?.[col] as number)) best = r;
    [m[col], m[best]] = [m[best] as number[], m[col] as number[]];
    const pivotRow = m[col] as number[];
    const pivot = pivotRow[col] as number;
    if (!(Math.abs(pivot) >= pivotFloor)) return null;
    for (let c = col; c <= n; c++) pivotRow[c] = (pivotRow[c] as number) / pivot;
    for (let r = 0; r < n; r++) {
      if (r === col) continue;
      const row = m[r] as number[];
      const f = row[col] as number;
      if (f === 0) continue;
      for (let c = col; c <= n; c++) row[c] = (row[c] as number) - f * (pivotRow[c] as number);
    }
  }
  return m.map((row) => row[n] as number);
}

function rSquared(ys: readonly number[], fitted: readonly number[]): number {
  const mean = ys.reduce((a, b) => a + b, 0) / ys.length;
  let residual = 0;
  let total = 0;
  ys.forEach((y, i) => {
    residual += (y - (fitted[i] as number)) ** 2;
    total += (y - mean) ** 2;
  });
  return total === 0 ? 1 : 1 - residual / total;
}

const poly = (c: readonly number[], x: number) => c.reduce((sum, ci, i) => sum + ci * x ** i, 0);

/** The fit of a trendline kind over the pairs whose x and y are both finite; null when there is none. */
export function fitTrendline(kind: TrendlineKind, xs: readonly number[], ys: readonly number[]): TrendlineFit | null {
  const pairs = xs.flatMap((x, i) => {
    const y = ys[i];
    return Number.isFinite(x) && typeof y === "number" && Number.isFinite(y) ? [[x, y] as const] : [];
  });
  const linearOf = (ps: readonly (readonly [number, number])[]) => {
    const c = polynomialFit(
      ps.map((p) => p[0]),
      ps.map((p) => p[1]),
      1,
    );
    if (!c) return null;
    const r2 = rSquared(
      ps.map((p) => p[1]),
      ps.map((p) => poly(c, p[0])),
    );
    return { intercept: c[0] as number, slope: c[1] as number, r2 };
  };
  switch (kind.type) {
    case "linear": {
      const f = linearOf(pairs);
      return f && { evaluate: (x) => f.slope * x + f.intercept, coefficients: [f.slope, f.intercept], r2: f.r2 };
    }
    case "polynomial": {
      const order = Math.min(6, Math.max(1, Math.floor(Number.isFinite(kind.order) ? kind.order : 2)));
      const ps = pairs;
      const c = polynomialFit(
        ps.map((p) => p[0]),
        ps.map((p) => p[1]),
        order,
      );
      if (!c) return null;
      const r2 = rSquared(
        ps.map((p) => p[1]),
        ps.map((p) => poly(c, p[0])),
      );
      return { evaluate: (x) => poly(c, x), coefficients: c, r2 };
    }
    case "logarithmic": {
      const f = linearOf(pairs.filter(([x]) => x > 0).map(([x, y]) => [Math.log(x), y] as const));
      return f && { evaluate: (x) => (x > 0 ? f.slope * Math.log(x) + f.intercept : NaN), coefficients: [f.slope, f.intercept], r2: f.r2 };
    }
    case "exponential": {
      const f = linearOf(pairs.filter(([, y]) => y > 0).map(([x, y]) => [x, Math.log(y)] as const));
      if (!f) return null;
      const a = Math.exp(f.intercept);
      return { evaluate: (x) => a * Math.exp(f.slope * x), coefficients: [a, f.slope], r2: f.r2 };
    }
    case "power": {
      const f = linearOf(pairs.filter(([x, y]) => x > 0 && y > 0).map(([x, y]) => [Math.log(x), Math.log(y)] as const));
      if (!f) return null;
      const a = Math.exp(f.intercept);
      return { evaluate: (x) => (x > 0 ? a * x ** f.slope : NaN), coefficients: [a, f.slope], r2: f.r2 };
    }
    case "movingAverage":
      return null;
  }
}

/** A coefficient as the equation writes it: 4 significant digits, exponents for the very large and small. */
export function equationNumber(v: number): string {
  const r = Number(v.toPrecision(4));
  const m = Math.abs(r);
  if (m >= 1e6 || (r !== 0 && m < 1e-4)) return r.toExponential(3);
  return String(r === 0 ? 0 : r);
}

const superscripts = ["", "", "²", "³", "⁴", "⁵", "⁶"];

/** The equation text of a fit: "y = 2x - 1", "y = 1.5e^(-0.25x)", "y = 0.5x² - 3". */
export function trendlineEquation(kind: TrendlineKind, fit: TrendlineFit): string {
  const largest = Math.max(0, ...fit.coefficients.map((c) => Math.abs(c)));
  const c = fit.coefficients.map((v) => (Math.abs(v) < 1e-10 * largest ? 0 : v));
  let first = true;
  const term = (v: number, suffix = "") => {
    const sign = v < 0 ? (first ? "-" : " - ") : first ? "" : " + ";
    first = false;
    return `${sign}${equationNumber(Math.abs(v))}${suffix}`;
  };
  const [a = 0, b = 0] = c;
  switch (kind.type) {
    case "linear":
      return `y = ${term(a, "x")}${b !== 0 ? term(b) : ""}`;
    case "logarithmic":
      return `y = ${term(a, "ln(x)")}${b !== 0 ? term(b) : ""}`;
    case "exponential":
      return `y = ${equationNumber(a)}e^(${equationNumber(b)}x)`;
    case "power":
      return `y = ${equationNumber(a)}x^${equationNumber(b)}`;
    default: {
      let text = "";
      for (let p = c.length - 1; p >= 0; p--) {
        const v = c[p] as number;
        if (v === 0) continue;
        text += term(v, p === 0 ? "" : `x${superscripts[p] ?? ""}`);
      }
      return `y = ${text === "" ? "0" : text}`;
    }
  }
}
