// The look of one effect at one moment: pure values the player sets on the drawn nodes.
import type { Animation } from "../../model";
import { parseMotionPath, pointOnPath } from "./motionPath";
import { effectiveAmount, effectiveColor, effectiveDirection, effectivePath } from "./timeline";

export type RevealShape = "split" | "bars" | "wheel" | "circle" | "box" | "diamond" | "plus";

export interface Reveal {
  readonly shape: RevealShape;
  readonly q: number;
  readonly vertical?: boolean;
  readonly inward?: boolean;
  readonly spokes?: number;
}

export interface Rect {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/** The shape as it is when its item starts: centre in slide pixels, size, rotation and scale. */
export interface FrameBase {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
  readonly rotation: number;
  readonly scale: number;
}

export interface SlideSize {
  readonly width: number;
  readonly height: number;
}

export interface EffectFrame {
  opacity: number;
  x: number;
  y: number;
  scale: number;
  rotation: number;
  scaleX?: number;
  scaleY?: number;
  clip?: Rect;
  reveal?: Reveal;
  tint?: { readonly target: "fill" | "line" | "font"; readonly color: string; readonly t: number };
  filter?: { readonly kind: "gray" | "darken" | "lighten"; readonly t: number };
  bold?: boolean;
  underline?: boolean;
}

export function bounce(t: number): number {
  const k = 7.5625;
  if (t < 1 / 2.75) return k * t * t;
  if (t < 2 / 2.75) return k * (t - 1.5 / 2.75) ** 2 + 0.75;
  if (t < 2.5 / 2.75) return k * (t - 2.25 / 2.75) ** 2 + 0.9375;
  return k * (t - 2.625 / 2.75) ** 2 + 0.984375;
}

/** Progress through repeats and the way back of an auto-reversing effect. */
export function repeatProgress(anim: Animation, p: number): number {
  let q = p;
  if (anim.repeat?.kind === "times") {
    const n = anim.repeat.value / 1000;
    q = p >= 1 ? 1 : (p * n) % 1;
  }
  if (anim.autoReverse) q = q < 0.5 ? 2 * q : 2 - 2 * q;
  return q;
}

const unitVectors: Readonly<Record<string, readonly [number, number]>> = {
  left: [-1, 0],
  right: [1, 0],
  up: [0, -1],
  down: [0, 1],
  leftUp: [-1, -1],
  rightUp: [1, -1],
  leftDown: [-1, 1],
  rightDown: [1, 1],
};

const colorTint = (anim: Animation) => `#${effectiveColor(anim) ?? "FF0000"}`;

export function effectFrame(anim: Animation, progress: number, base: FrameBase, slide: SlideSize): EffectFrame {
  const p = repeatProgress(anim, Math.min(1, Math.max(0, Number.isFinite(progress) ? progress : 0)));
  const frame: EffectFrame = { opacity: 1, x: base.x, y: base.y, scale: base.scale, rotation: base.rotation };
  if (anim.kind === "media") return frame;
  const entrance = anim.kind !== "exit";
  const eased = 1 - (1 - p) ** 2;
  const c = entrance ? eased : 1 - eased;
  const u = effectiveDirection(anim);
  const [dx, dy] = (u !== undefined ? unitVectors[u] : undefined) ?? [0, 0];
  const amount = effectiveAmount(anim);
  if (anim.kind === "path") {
    const at = pointOnPath(parseMotionPath(effectivePath(anim) ?? "") ?? [], p);
    frame.x = base.x + at.x * slide.width;
    frame.y = base.y + at.y * slide.height;
    return frame;
  }
  switch (anim.effect) {
    case "spin":
      frame.rotation = base.rotation + (amount ?? 360) * p;
      break;
    case "growShrink":
      frame.scale = base.scale * (1 + ((amount ?? 150) / 100 - 1) * p);
      break;
    case "pulse":
      frame.scale = base.scale * (1 + 0.05 * Math.sin(Math.PI * p));
      break;
    case "colorPulse":
      frame.tint = { target: "fill", color: colorTint(anim), t: Math.sin(Math.PI * p) };
      break;
    case "teeter":
      frame.rotation = base.rotation + (p >= 1 ? 0 : 4 * Math.sin(4 * Math.PI * p));
      break;
    case "transparency":
      frame.opacity = 1 - ((amount ?? 50) / 100) * p;
      break;
    case "desaturate":
      frame.filter = { kind: "gray", t: p };
      break;
    case "darken":
    case "lighten":
      frame.filter = { kind: anim.effect, t: p };
      break;
    case "fillColor":
    case "objectColor":
      frame.tint = { target: "fill", color: colorTint(anim), t: p };
      break;
    case "lineColor":
      frame.tint = { target: "line", color: colorTint(anim), t: p };
      break;
    case "fontColor":
    case "brushColor":
      frame.tint = { target: "font", color: colorTint(anim), t: p };
      break;
    case "underline":
      frame.underline = p > 0;
      break;
    case "boldFlash":
      frame.bold = p > 0 && p < 1;
      break;
    case "boldReveal":
      frame.bold = p > 0;
      break;
    case "wave":
      frame.y = base.y - Math.sin(Math.PI * p) * 0.05 * slide.height;
      break;
    case "appear":
      frame.opacity = (entrance ? p > 0 : p < 1) ? 1 : 0;
      break;
    case "fade":
      frame.opacity = c;
      break;
    case "zoom":
      frame.opacity = c;
      frame.scale = base.scale * c;
      if (u === "slideCenter") {
        frame.x = slide.width / 2 + (base.x - slide.width / 2) * c;
        frame.y = slide.height / 2 + (base.y - slide.height / 2) * c;
      }
      break;
    case "flyIn": {
      const sx = dx > 0 ? slide.width + base.width / 2 : dx < 0 ? -base.width / 2 : base.x;
      const sy = dy > 0 ? slide.height + base.height / 2 : dy < 0 ? -base.height / 2 : base.y;
      frame.x = sx + (base.x - sx) * c;
      frame.y = sy + (base.y - sy) * c;
      break;
    }
    case "float": {
      const k = (u === "down") === entrance ? -1 : 1;
      frame.opacity = c;
      frame.y = base.y + k * (1 - c) * 0.1 * slide.height;
      break;
    }
    case "wipe": {
      const b = Math.max(c, 0.0001);
      const w = base.width;
      const h = base.height;
      if (dy > 0) frame.clip = { x: 0, y: h - h * b, width: w, height: h * b };
      else if (dy < 0) frame.clip = { x: 0, y: 0, width: w, height: h * b };
      else if (dx > 0) frame.clip = { x: w - w * b, y: 0, width: w * b, height: h };
      else frame.clip = { x: 0, y: 0, width: w * b, height: h };
      break;
    }
    case "split":
      frame.reveal = {
        shape: "split",
        q: c,
        vertical: u === "verticalIn" || u === "verticalOut" || u === undefined,
        inward: u === "verticalIn" || u === "horizontalIn",
      };
      break;
    case "circle":
    case "box":
    case "diamond":
    case "plus":
      frame.reveal = { shape: anim.effect, q: c, inward: u === "in" };
      break;
    case "wheel":
      frame.reveal = { shape: "wheel", q: c, spokes: amount ?? 1 };
      break;
    case "randomBars":
      frame.reveal = { shape: "bars", q: c, vertical: u === "vertical" };
      break;
    case "growTurn":
      frame.opacity = c;
      frame.scale = base.scale * c;
      frame.rotation = base.rotation - 90 * (1 - c);
      break;
    case "swivel": {
      const f = Math.cos((1 - c) * 3 * Math.PI) * c;
      frame.opacity = Math.min(1, 2 * c);
      if (u === "vertical") frame.scaleY = base.scale * f;
      else frame.scaleX = base.scale * f;
      break;
    }
    case "bounce": {
      const h = entrance ? bounce(p) : 1 - bounce(p);
      frame.opacity = Math.min(1, entrance ? 4 * p : 4 * (1 - p));
      frame.y = base.y - (1 - h) * 0.25 * slide.height;
      break;
    }
  }
  return frame;
}

export type MaskPart =
  | { readonly kind: "rect"; readonly x: number; readonly y: number; readonly width: number; readonly height: number }
  | { readonly kind: "ellipse"; readonly x: number; readonly y: number; readonly rx: number; readonly ry: number }
  | { readonly kind: "polygon"; readonly points: readonly (readonly [number, number])[] };

export interface Mask {
  readonly parts: readonly MaskPart[];
  /** The parts are cut out of `outer` (even-odd), so the opening closes from the outside in. */
  readonly outer?: MaskPart;
}

function shuffledBars(): number[] {
  const order = Array.from({ length: 24 }, (_, i) => i);
  let e = 7;
  for (let n = 23; n >= 1; n--) {
    e = (e * 9301 + 49297) % 233280;
    const k = Math.floor((e / 233280) * (n + 1));
    const a = order[n] ?? n;
    order[n] = order[k] ?? k;
    order[k] = a;
  }
  return order;
}

/** The order in which random bars appear. */
export const barOrder: readonly number[] = shuffledBars();

export function revealMask(reveal: Reveal, w: number, h: number): Mask {
  const q = Math.max(0.0001, reveal.q);
  const rect = (x: number, y: number, width: number, height: number): MaskPart => ({ kind: "rect", x, y, width, height });
  switch (reveal.shape) {
    case "split":
      if (reveal.inward)
        return reveal.vertical
          ? { parts: [rect(0, 0, (w / 2) * q, h), rect(w - (w / 2) * q, 0, (w / 2) * q, h)] }
          : { parts: [rect(0, 0, w, (h / 2) * q), rect(0, h - (h / 2) * q, w, (h / 2) * q)] };
      return reveal.vertical ? { parts: [rect((w - w * q) / 2, 0, w * q, h)] } : { parts: [rect(0, (h - h * q) / 2, w, h * q)] };
    case "bars": {
      const shown = barOrder.slice(0, Math.ceil(q * 24));
      return {
        parts: shown.map((i) => (reveal.vertical ? rect((i * w) / 24, 0, w / 24 + 0.5, h) : rect(0, (i * h) / 24, w, h / 24 + 0.5))),
      };
    }
    case "wheel": {
      const n = Math.max(1, reveal.spokes ?? 1);
      const r = Math.hypot(w, h);
      const parts: MaskPart[] = [];
      for (let i = 0; i < n; i++) {
        const from = -90 + (i * 360) / n;
        const span = (360 / n) * q;
        const points: [number, number][] = [[w / 2, h / 2]];
        for (let k = 0; k < 25; k++) {
          const a = ((from + (span * k) / 24) * Math.PI) / 180;
          points.push([w / 2 + r * Math.cos(a), h / 2 + r * Math.sin(a)]);
        }
        parts.push({ kind: "polygon", points });
      }
      return { parts };
    }
    default: {
      const l = reveal.inward ? 1 - q : q;
      const f = { circle: Math.SQRT2, diamond: 2, plus: 1.5, box: 1 }[reveal.shape];
      const a = (w / 2) * l * f;
      const b = (h / 2) * l * f;
      const cx = w / 2;
      const cy = h / 2;
      const parts: MaskPart[] =
        reveal.shape === "circle"
          ? [{ kind: "ellipse", x: cx, y: cy, rx: Math.max(0.01, a), ry: Math.max(0.01, b) }]
          : reveal.shape === "box"
            ? [rect(cx - a, cy - b, 2 * a, 2 * b)]
            : reveal.shape === "diamond"
              ? [
                  {
                    kind: "polygon",
                    points: [
                      [cx, cy - b],
                      [cx + a, cy],
                      [cx, cy + b],
                      [cx - a, cy],
                    ],
                  },
                ]
              : [rect(cx - a, cy - b / 3, 2 * a, (2 * b) / 3), rect(cx - a / 3, cy - b, (2 * a) / 3, 2 * b)];
      return reveal.inward ? { parts, outer: rect(-w, -h, 3 * w, 3 * h) } : { parts };
    }
  }
}
