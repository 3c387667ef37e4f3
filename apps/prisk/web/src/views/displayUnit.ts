// The unit lengths are shown in: inches for an English interface, centimetres for any other.

export interface DisplayUnit {
  readonly inches: boolean;
  /** EMU in one unit. */
  readonly emu: number;
  /** Slide pixels (96 per inch) in one unit. */
  readonly px: number;
  readonly symbol: "in" | "cm";
}

const inch: DisplayUnit = { inches: true, emu: 914400, px: 96, symbol: "in" };
const centimetre: DisplayUnit = { inches: false, emu: 360000, px: 37.795, symbol: "cm" };

export const displayUnit = (language: string): DisplayUnit => (language.toLowerCase().startsWith("en") ? inch : centimetre);
