// Hexadecimal colours and the hue/saturation/lightness model, computed as the engine computes them
// so that a tint on the page gives the engine's colour.

export interface Hsl {
  readonly h: number;
  readonly s: number;
  readonly l: number;
}

/** "RRGGBB" of any hex text: "#" removed, filled with "0" to six digits, upper case; else "000000". */
export function normalizeHex(hex: string | undefined): string {
  const digits = (hex ?? "").replace(/^#/, "").padEnd(6, "0").slice(0, 6);
  return /^[0-9a-fA-F]{6}$/.test(digits) ? digits.toUpperCase() : "000000";
}

export function hexChannels(hex: string): [number, number, number] {
  const n = normalizeHex(hex);
  return [0, 2, 4].map((i) => parseInt(n.slice(i, i + 2), 16)) as [number, number, number];
}

const channelHex = (v: number) =>
  Math.min(255, Math.max(0, Math.round(v)))
    .toString(16)
    .padStart(2, "0")
    .toUpperCase();

export function channelsHex(r: number, g: number, b: number): string {
  return channelHex(r) + channelHex(g) + channelHex(b);
}

const wrapUnit = (x: number) => {
  const f = x % 1;
  return f < 0 ? f + 1 : f;
};

export function hexToHsl(hex: string): Hsl {
  const [r, g, b] = hexChannels(hex).map((c) => c / 255) as [number, number, number];
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) * 0.5;
  if (max === min) return { h: 0, s: 0, l };
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  const rc = (max - r) / d;
  const gc = (max - g) / d;
  const bc = (max - b) / d;
  const h6 = r === max ? bc - gc : g === max ? 2 + rc - bc : 4 + gc - rc;
  return { h: wrapUnit(h6 / 6), s, l };
}

function hueChannel(p: number, q: number, x: number): number {
  const h = wrapUnit(x);
  if (h < 1 / 6) return p + (q - p) * h * 6;
  if (h < 1 / 2) return q;
  if (h < 2 / 3) return p + (q - p) * (2 / 3 - h) * 6;
  return p;
}

export function hslToHex({ h, s, l }: Hsl): string {
  if (s === 0) return channelsHex(l * 255, l * 255, l * 255);
  const q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  return channelsHex(hueChannel(p, q, h + 1 / 3) * 255, hueChannel(p, q, h) * 255, hueChannel(p, q, h - 1 / 3) * 255);
}
