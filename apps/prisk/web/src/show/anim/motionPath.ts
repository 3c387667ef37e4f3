// Motion-path text: moves, lines and cubics in fractions of the slide size, relative to the
// shape's centre when the motion starts, ended by "E".

export type PathCommand =
  | { readonly op: "M" | "L"; readonly x: number; readonly y: number }
  | {
      readonly op: "C";
      readonly x1: number;
      readonly y1: number;
      readonly x2: number;
      readonly y2: number;
      readonly x: number;
      readonly y: number;
    }
  | { readonly op: "Z" };

export interface Point {
  readonly x: number;
  readonly y: number;
}

const token = /[\s,]*(?:([MLCZEmlcze])|([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))[\s,]*/y;
const arity: Readonly<Record<string, number>> = { M: 2, L: 2, C: 6, Z: 0 };

type Token = { readonly letter: string } | { readonly value: number };

function tokenize(text: string): Token[] | undefined {
  const tokens: Token[] = [];
  let at = 0;
  while (at < text.length && !/^[\s,]*$/.test(text.slice(at))) {
    token.lastIndex = at;
    const m = token.exec(text);
    if (!m) return undefined;
    // "1e5" is a number; "1e" and "1 e" are a number and the end of the path.
    tokens.push(m[1] !== undefined ? { letter: m[1] } : { value: Number(m[2]) });
    at = token.lastIndex;
  }
  return tokens;
}

/** The commands of a motion path in absolute values, or undefined when the text is not a path. */
export function parseMotionPath(text: string): PathCommand[] | undefined {
  const tokens = tokenize(text);
  if (!tokens) return undefined;
  const out: PathCommand[] = [];
  let cx = 0;
  let cy = 0;
  let sx = 0;
  let sy = 0;
  let last: string | undefined;
  let i = 0;
  while (i < tokens.length) {
    const t = tokens[i];
    let letter: string;
    if (t !== undefined && "letter" in t) {
      letter = t.letter;
      i++;
    } else {
      if (last === undefined || last === "Z" || last === "z") return undefined;
      letter = last === "M" ? "L" : last === "m" ? "l" : last;
    }
    const op = letter.toUpperCase();
    if (op === "E") break;
    if (out.length === 0 && op !== "M") return undefined;
    const n = arity[op] ?? 0;
    const values: number[] = [];
    for (let k = 0; k < n; k++) {
      const v = tokens[i + k];
      if (v === undefined || !("value" in v)) return undefined;
      values.push(v.value);
    }
    i += n;
    const relative = letter !== op;
    const ox = relative ? cx : 0;
    const oy = relative ? cy : 0;
    if (op === "Z") {
      out.push({ op: "Z" });
      cx = sx;
      cy = sy;
    } else if (op === "C") {
      const [x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0] = values;
      out.push({ op: "C", x1: x1 + ox, y1: y1 + oy, x2: x2 + ox, y2: y2 + oy, x: x + ox, y: y + oy });
      cx = x + ox;
      cy = y + oy;
    } else {
      const [x = 0, y = 0] = values;
      cx = x + ox;
      cy = y + oy;
      out.push({ op: op as "M" | "L", x: cx, y: cy });
      if (op === "M") {
        sx = cx;
        sy = cy;
      }
    }
    last = letter;
  }
  return out;
}

function num(v: number): string {
  const r = Math.round(v * 1e5) / 1e5;
  return Object.is(r, -0) || r === 0 ? "0" : String(r);
}

export function formatMotionPath(commands: readonly PathCommand[]): string {
  const parts = commands.map((c) => {
    if (c.op === "Z") return "Z";
    if (c.op === "C") return ["C", c.x1, c.y1, c.x2, c.y2, c.x, c.y].map((v) => (typeof v === "number" ? num(v) : v)).join(" ");
    return `${c.op} ${num(c.x)} ${num(c.y)}`;
  });
  return [...parts, "E"].join(" ");
}

const cubicSteps = 16;

/** The path as polylines, one per subpath, each cubic sampled at equal parameter steps. */
function polyline(commands: readonly PathCommand[]): Point[][] {
  const lines: Point[][] = [];
  let current: Point[] = [];
  let start: Point = { x: 0, y: 0 };
  let at: Point = start;
  for (const c of commands) {
    if (c.op === "M") {
      if (current.length > 0) lines.push(current);
      start = at = { x: c.x, y: c.y };
      current = [at];
    } else if (c.op === "L") {
      at = { x: c.x, y: c.y };
      current.push(at);
    } else if (c.op === "C") {
      const p0 = at;
      for (let s = 1; s <= cubicSteps; s++) {
        const t = s / cubicSteps;
        const u = 1 - t;
        const a = u * u * u;
        const b = 3 * u * u * t;
        const d = 3 * u * t * t;
        const e = t * t * t;
        current.push({ x: a * p0.x + b * c.x1 + d * c.x2 + e * c.x, y: a * p0.y + b * c.y1 + d * c.y2 + e * c.y });
      }
      at = { x: c.x, y: c.y };
    } else {
      at = start;
      current.push(at);
    }
  }
  if (current.length > 0) lines.push(current);
  return lines;
}

/**
 * The point at the fraction f of the path's length. Zero-length segments are skipped, so a path
 * that does not move gives its start rather than an undefined position.
 */
export function pointOnPath(commands: readonly PathCommand[], f: number): Point {
  const lines = polyline(commands);
  const first = lines[0]?.[0];
  if (first === undefined) return { x: 0, y: 0 };
  const segments: { a: Point; b: Point; length: number }[] = [];
  for (const line of lines)
    line.forEach((b, i) => {
      const a = line[i - 1];
      const length = a === undefined ? 0 : Math.hypot(b.x - a.x, b.y - a.y);
      if (a !== undefined && length > 0) segments.push({ a, b, length });
    });
  const total = segments.reduce((sum, s) => sum + s.length, 0);
  if (!(total > 0)) return first;
  let remaining = Math.min(1, Math.max(0, Number.isFinite(f) ? f : 0)) * total;
  for (const s of segments) {
    if (remaining <= s.length) {
      const k = remaining / s.length;
      return { x: s.a.x + (s.b.x - s.a.x) * k, y: s.a.y + (s.b.y - s.a.y) * k };
    }
    remaining -= s.length;
  }
  return segments[segments.length - 1]?.b ?? first;
}

export const pathEnd = (commands: readonly PathCommand[]): Point => pointOnPath(commands, 1);
