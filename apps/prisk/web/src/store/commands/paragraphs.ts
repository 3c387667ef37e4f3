// Commands on the runs and paragraphs of one shape's text: run properties, alignment, bullets,
// levels, line spacing and the font-size steps. Offsets in the commands count code points.
import type { Alignment, Bullet, NodeId, PriskCommand, RunProperties, TextBody, TextParagraph, TextSpacing } from "../../model";
import { wrapCommands } from "../../model";
import { codePointLength, toCodePoints } from "./offsets";
import { paragraphText, rangePieces } from "./text";

/** A flat range of the editable text; a collapsed one means the whole body. */
export interface TextSelection {
  readonly start: number;
  readonly end: number;
}

const collapsed = (sel: TextSelection | undefined): sel is undefined => !sel || sel.start === sel.end;

/** "setRunProps" over the whole body, or over each touched paragraph's part of the selection. */
export function runPropsCommands(shape: NodeId, body: TextBody, sel: TextSelection | undefined, patch: RunProperties): PriskCommand[] {
  if (collapsed(sel)) {
    return body.paragraphs.flatMap((p, paragraph) => {
      const to = codePointLength(paragraphText(p));
      return to > 0 ? [{ type: "setRunProps", shape, paragraph, from: 0, to, patch } as PriskCommand] : [];
    });
  }
  return rangePieces(body, sel.start, sel.end).flatMap(({ paragraph, from, to }) => {
    const text = paragraphText(body.paragraphs[paragraph] as TextParagraph);
    const a = toCodePoints(text, from);
    const b = toCodePoints(text, to);
    return a < b ? [{ type: "setRunProps", shape, paragraph, from: a, to: b, patch } as PriskCommand] : [];
  });
}

/** The paragraphs a selection works on: all of them without one, else those from its start's to its end's. */
export function selectedParagraphs(body: TextBody, sel: TextSelection | undefined): number[] {
  if (!sel) return body.paragraphs.map((_, i) => i);
  const pieces = rangePieces(body, sel.start, sel.end);
  return pieces.map((p) => p.paragraph);
}

export function alignmentCommand(shape: NodeId, paragraphs: readonly number[], alignment: Alignment): PriskCommand | undefined {
  return paragraphs.length > 0 ? { type: "setParagraphProps", shape, paragraphs, patch: { alignment } } : undefined;
}

/** The bullet of a kind: a "•" character or arabic numbers. */
export function bulletOfKind(kind: "bullet" | "number"): Bullet {
  return kind === "bullet" ? { kind: "char", value: "•" } : { kind: "autoNum", value: "arabicPeriod" };
}

/**
 * Bullets for the paragraphs, or none when every one of them shows a bullet of that kind already
 * (`shown` gives each paragraph's effective bullet).
 */
export function bulletCommand(
  shape: NodeId,
  paragraphs: readonly number[],
  bullet: Bullet,
  shown: (paragraph: number) => Bullet | undefined,
): PriskCommand | undefined {
  if (paragraphs.length === 0) return undefined;
  const all = paragraphs.every((p) => shown(p)?.kind === bullet.kind);
  return { type: "setParagraphProps", shape, paragraphs, patch: { bullet: all ? { kind: "none" } : bullet } };
}

/** New levels (0 to 8), one command per level with the paragraphs that change to it. */
export function levelCommands(shape: NodeId, body: TextBody, paragraphs: readonly number[], delta: number): PriskCommand | undefined {
  const byLevel = new Map<number, number[]>();
  for (const p of paragraphs) {
    const level = body.paragraphs[p]?.props?.level ?? 0;
    const next = Math.max(0, Math.min(8, level + delta));
    if (next !== level) byLevel.set(next, [...(byLevel.get(next) ?? []), p]);
  }
  return wrapCommands(
    [...byLevel].map(([level, list]): PriskCommand => ({ type: "setParagraphProps", shape, paragraphs: list, patch: { level } })),
  );
}

export const lineSpacingChoices: readonly number[] = [1, 1.15, 1.5, 2, 2.5, 3];

export function lineSpacingCommand(shape: NodeId, paragraphs: readonly number[], factor: number): PriskCommand | undefined {
  if (paragraphs.length === 0) return undefined;
  return { type: "setParagraphProps", shape, paragraphs, patch: { lineSpacing: { kind: "percent", value: Math.round(factor * 100000) } } };
}

/** A stored line spacing as a factor, when it is a percentage. */
export function lineSpacingFactor(spacing: TextSpacing | undefined): number | undefined {
  return spacing?.kind === "percent" ? spacing.value / 100000 : undefined;
}

const fontSteps = [8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 48, 54, 60, 66, 72, 80, 88, 96].map((pt) => pt * 100);

/** The next font size up or down from a size in hundredths of a point. */
export function fontSizeStep(size: number, up: boolean): number {
  if (up) return fontSteps.find((s) => s > size) ?? (Math.floor(size / 1000) + 1) * 1000;
  const below = fontSteps.filter((s) => s < size);
  return below.length > 0 ? (below[below.length - 1] as number) : Math.max(100, size - 100);
}
