// The print settings the application root holds for a window, and the paper, layout and
// orientation choices they name. They live for the window's lifetime, never in the document.
import type { NotesHeaderFooter } from "./notesHeaderFooter";

export type PrintLayout = "full" | "notes" | "handout2" | "handout3" | "handout4" | "handout6";
export type PaperName = "slide" | "A4" | "Letter" | "Legal" | "A3";
export type Orientation = "auto" | "portrait" | "landscape";

export interface PrintOptions {
  /** Slide numbers in the page-range syntax; empty: all. */
  readonly range: string;
  /** An index into the presentation's sections; absent: every section. */
  readonly section?: number;
  readonly layout: PrintLayout;
  readonly paper: PaperName;
  readonly orientation: Orientation;
  /** A thin frame round full-page and notes-page slides. */
  readonly frame: boolean;
  /** Full-page slides scaled to the printable area. */
  readonly fit: boolean;
  /** Percent, 10 to 200: the slide scale while `fit` is off. */
  readonly scale: number;
  /** Hidden slides printed too. */
  readonly hidden: boolean;
  readonly notesHf?: NotesHeaderFooter;
}

export const defaultPrintOptions: PrintOptions = {
  range: "",
  layout: "full",
  paper: "slide",
  orientation: "auto",
  frame: false,
  fit: true,
  scale: 100,
  hidden: false,
};

export const minScale = 10;
export const maxScale = 200;

interface Paper {
  readonly value: Exclude<PaperName, "slide">;
  readonly key: string;
  /** Portrait size in inches. */
  readonly width: number;
  readonly height: number;
}

export const papers: readonly Paper[] = [
  { value: "A4", key: "print.paper.A4", width: 210 / 25.4, height: 297 / 25.4 },
  { value: "Letter", key: "print.paper.Letter", width: 8.5, height: 11 },
  { value: "Legal", key: "print.paper.Legal", width: 8.5, height: 14 },
  { value: "A3", key: "print.paper.A3", width: 297 / 25.4, height: 420 / 25.4 },
];

/** The paper select's choices, "slide" first. */
export const paperChoices: readonly { readonly value: PaperName; readonly key: string }[] = [
  { value: "slide", key: "prisk.print.slideSize" },
  ...papers.map(({ value, key }) => ({ value, key })),
];

export const layoutChoices: readonly { readonly value: PrintLayout; readonly key: string }[] = [
  { value: "full", key: "prisk.print.full" },
  { value: "notes", key: "prisk.print.notes" },
  { value: "handout2", key: "prisk.print.handout2" },
  { value: "handout3", key: "prisk.print.handout3" },
  { value: "handout4", key: "prisk.print.handout4" },
  { value: "handout6", key: "prisk.print.handout6" },
];

export const orientationChoices: readonly { readonly value: Orientation; readonly key: string }[] = [
  { value: "auto", key: "prisk.print.auto" },
  { value: "portrait", key: "print.portrait" },
  { value: "landscape", key: "print.landscape" },
];

/** A scale typed into the panel's field, when it is one the options take. */
export function acceptedScale(text: string): number | undefined {
  if (text.trim() === "") return undefined;
  const value = Number(text);
  return Number.isFinite(value) && value >= minScale && value <= maxScale ? value : undefined;
}
