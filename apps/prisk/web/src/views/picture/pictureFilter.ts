// Picture previews drawn by the browser: the CSS filter that stands for a picture's corrections,
// recolouring, transparency and shadow, and the colour matrix of sepia and duotone (the slide
// itself is drawn with pixel processing).
import type { Color, PictureProps, Recolor } from "../../model";
import { contrastFactors } from "../../render/slide/picture";
import { hexChannels } from "../../color/hsl";

/** At most three decimals, no trailing zeros, never "-0". */
export function cssNumber(value: number): string {
  const rounded = Number(value.toFixed(3));
  return String(rounded === 0 ? 0 : rounded);
}

/** The filter text of the properties; "" when they change nothing. */
export function pictureFilterCss(props: PictureProps | undefined, colorOf: (color: Color) => string): string {
  if (!props) return "";
  const parts: string[] = [];
  const recolor = props.recolor?.kind;
  if (recolor === "grayscale") parts.push("grayscale(1)");
  else if (recolor === "sepia" || recolor === "duotone") parts.push("sepia(1)");
  else if (recolor === "blackWhite") parts.push("grayscale(1) contrast(100)");
  if (props.brightness) parts.push(`brightness(${cssNumber(1 + props.brightness)})`);
  if (props.contrast) parts.push(`contrast(${cssNumber(contrastFactors(0, props.contrast).k)})`);
  if (props.transparency) parts.push(`opacity(${cssNumber(1 - props.transparency)})`);
  const shadow = props.shadow;
  if (shadow) {
    const angle = (shadow.directionDeg * Math.PI) / 180;
    const d = shadow.distance / 9525;
    const [r, g, b] = hexChannels(colorOf(shadow.color));
    parts.push(
      `drop-shadow(${cssNumber(d * Math.cos(angle))}px ${cssNumber(d * Math.sin(angle))}px ${cssNumber(shadow.blur / 9525 / 2)}px rgba(${r}, ${g}, ${b}, ${cssNumber(shadow.alpha)}))`,
    );
  }
  return parts.join(" ");
}

/** The values of an SVG colour matrix that maps luminance onto the ramp of sepia or a duotone; none for the others. */
export function recolorMatrix(recolor: Recolor | undefined): string | undefined {
  if (recolor?.kind !== "sepia" && recolor?.kind !== "duotone") return undefined;
  const dark = recolor.kind === "duotone" ? hexChannels(recolor.value.dark) : [0, 0, 0];
  const light = recolor.kind === "duotone" ? hexChannels(recolor.value.light) : hexChannels("D9C3A5");
  const rows = [0, 1, 2].map((c) => {
    const o = ((light[c] as number) - (dark[c] as number)) / 255;
    return [0.299 * o, 0.587 * o, 0.114 * o, 0, (dark[c] as number) / 255].map(cssNumber).join(" ");
  });
  return [...rows, "0 0 0 1 0"].join(" ");
}

/** "+20 %", "−40 %" or "0 %". */
export function correctionText(value: number): string {
  const percent = Math.round(value * 100);
  return `${percent > 0 ? "+" : percent < 0 ? "−" : ""}${Math.abs(percent)} %`;
}
