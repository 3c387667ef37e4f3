// What a problem report may hold, counted in code points, and the checks the form makes before it
// is sent: each failed check names the message shown under its field.
import { codePointLength } from "../store/commands/offsets";

export const titleMax = 120;
export const descriptionMin = 20;
export const descriptionMax = 4000;
/** The description field takes a little more than it may send, so that a pasted text is not cut. */
export const descriptionTypeMax = 4200;
export const stepsMax = 4000;
export const shotsMax = 3;
export const shotBytesMax = 2 * 1024 * 1024;
export const shotsTotalMax = 5 * 1024 * 1024;
export const shotNameMax = 100;
/** The wait after a report went through. */
export const reportGapMs = 3_600_000;

export type ReportKind = "bug" | "feature" | "question";
export const reportKinds: readonly ReportKind[] = ["bug", "feature", "question"];

export interface Screenshot {
  readonly name: string;
  readonly mime: "image/png" | "image/jpeg";
  readonly dataBase64: string;
}

export interface ReportInput {
  readonly kind: ReportKind;
  readonly title: string;
  readonly description: string;
  readonly steps: string;
  readonly screenshots: readonly Screenshot[];
  readonly includeDiagnostics: boolean;
  readonly understood: boolean;
}

export const emptyReportInput: ReportInput = {
  kind: "bug",
  title: "",
  description: "",
  steps: "",
  screenshots: [],
  includeDiagnostics: true,
  understood: false,
};

/** Counts are code points, as the engine's. */
export const codePoints = codePointLength;

/** The first `max` code points of `text`. */
export function cutCodePoints(text: string, max: number): string {
  if (text.length <= max) return text;
  return Array.from(text).slice(0, max).join("");
}

/** The bytes Base64 data stands for: floor(length × 3 / 4) less its "=" padding. */
export function decodedSize(base64: string): number {
  let pad = 0;
  while (pad < base64.length && base64[base64.length - 1 - pad] === "=") pad++;
  return Math.floor((base64.length * 3) / 4) - pad;
}

export function shotsSize(shots: readonly Screenshot[]): number {
  return shots.reduce((sum, shot) => sum + decodedSize(shot.dataBase64), 0);
}

/** A message key with its parameters. */
export interface ReportMessage {
  readonly key: string;
  readonly params?: Readonly<Record<string, string | number>>;
}

export type ReportField = "title" | "description" | "steps" | "screenshots" | "understood";
export type ReportErrors = Partial<Record<ReportField, ReportMessage>>;

/** What the screenshots break first: their number, one's size, or their size together. */
export function screenshotsProblem(shots: readonly Screenshot[]): ReportMessage | undefined {
  if (shots.length > shotsMax) return { key: "report.v.count" };
  const big = shots.find((shot) => decodedSize(shot.dataBase64) > shotBytesMax);
  if (big) return { key: "report.v.size", params: { name: big.name } };
  if (shotsSize(shots) > shotsTotalMax) return { key: "report.v.total" };
  return undefined;
}

export function validateReport(input: ReportInput): ReportErrors {
  const errors: ReportErrors = {};
  const title = codePoints(input.title.trim());
  if (title === 0 || title > titleMax) errors.title = { key: "report.v.title" };
  const description = codePoints(input.description.trim());
  if (description < descriptionMin || description > descriptionMax) errors.description = { key: "report.v.description" };
  if (input.kind === "bug" && codePoints(input.steps.trim()) > stepsMax) errors.steps = { key: "report.v.steps" };
  const shots = screenshotsProblem(input.screenshots);
  if (shots) errors.screenshots = shots;
  if (!input.understood) errors.understood = { key: "report.v.understand" };
  return errors;
}
