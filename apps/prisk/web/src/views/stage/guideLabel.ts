// The text beside a dragged guide: its distance from the slide's centre line, in inches for an
// English interface and in centimetres otherwise, with two decimals.
import type { Guide } from "../../model";

const EMU_PER_INCH = 914400;
const EMU_PER_CM = 360000;

export function guideLabel(guide: Guide, slideSize: { readonly width: number; readonly height: number }, language: string): string {
  const half = (guide.orient === "vertical" ? slideSize.width : slideSize.height) / 2;
  const inches = language.toLowerCase().startsWith("en");
  const value = Math.abs(guide.pos - half) / (inches ? EMU_PER_INCH : EMU_PER_CM);
  const text = new Intl.NumberFormat(language, { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(value);
  return `${text} ${inches ? "in" : "cm"}`;
}
