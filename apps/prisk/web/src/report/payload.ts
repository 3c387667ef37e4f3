// The JSON a problem report sends: who sends it (the program, its version, the system, the
// language, this installation's id), what the user wrote and added, and, when kept, the
// diagnostics the dialog shows.
import { cutCodePoints, titleMax, type ReportInput, type ReportKind, type Screenshot } from "./limits";

/** What is resolved once per page. */
export interface ReportContext {
  readonly app: string;
  readonly appVersion: string;
  readonly platform: "desktop";
  readonly os: string;
  readonly instanceId: string;
}

export interface DocStats {
  readonly slides?: number;
}

export interface Diagnostics {
  readonly userAgent: string;
  readonly viewport: { readonly width: number; readonly height: number };
  readonly docStats?: DocStats;
  readonly lastError?: string;
}

export interface ReportPayload extends Omit<ReportContext, "platform"> {
  readonly platform: "desktop";
  readonly locale: string;
  readonly kind: ReportKind;
  readonly title: string;
  readonly description: string;
  readonly screenshots: readonly Screenshot[];
  readonly steps?: string;
  readonly diagnostics?: Diagnostics;
}

/** The program and its version from the host's ping reply ("Velkora Prisk 3.14159.0"). */
export function parsePing(reply: string): { app: string; appVersion: string } {
  const match = /velkora\s+(\S+)(?:\s+(\S+))?/i.exec(reply);
  const app = match?.[1]?.toLowerCase() ?? "prisk";
  const version = match?.[2];
  return { app, appVersion: version ? cutCodePoints(version, 40) : "unknown" };
}

const systems: readonly [string, RegExp][] = [
  ["Android", /Android/],
  ["iOS", /iPhone|iPad|iPod/],
  ["ChromeOS", /CrOS|Chrome OS/],
  ["Windows", /Win/],
  ["macOS", /Mac/],
  ["Linux", /Linux|X11/],
];

/** The operating system: the first that the platform text names, else the user agent. */
export function osOf(platform: string, userAgent: string): string {
  for (const text of [platform, userAgent]) {
    const found = systems.find(([, pattern]) => pattern.test(text));
    if (found) return found[0];
  }
  return "unknown";
}

// Runs of control characters become one blank.
// eslint-disable-next-line no-control-regex
const controls = /[\u0000-\u001f\u007f]+/g;

export function cleanLine(text: string, max: number): string {
  return cutCodePoints(text.replace(controls, " ").trim(), max);
}

/** Only non-negative whole counts; none when nothing is left. */
export function cleanDocStats(stats: unknown): DocStats | undefined {
  if (typeof stats !== "object" || stats === null) return undefined;
  const slides = (stats as { slides?: unknown }).slides;
  return typeof slides === "number" && Number.isInteger(slides) && slides >= 0 ? { slides } : undefined;
}

export function diagnosticsOf(
  userAgent: string,
  viewport: { width: number; height: number },
  docStats: unknown,
  lastError: string | null,
): Diagnostics {
  const stats = cleanDocStats(docStats);
  const error = lastError?.trim() ?? "";
  return {
    userAgent: cleanLine(userAgent, 500),
    viewport: { width: Math.max(0, Math.round(viewport.width)), height: Math.max(0, Math.round(viewport.height)) },
    ...(stats ? { docStats: stats } : {}),
    ...(error ? { lastError: cutCodePoints(error, 2000) } : {}),
  };
}

export function buildPayload(input: ReportInput, context: ReportContext, locale: string, diagnostics: Diagnostics | null): ReportPayload {
  const steps = input.steps.trim();
  return {
    ...context,
    locale,
    kind: input.kind,
    title: cleanLine(input.title, titleMax),
    description: input.description.trim(),
    screenshots: input.screenshots,
    ...(input.kind === "bug" && steps ? { steps } : {}),
    ...(input.includeDiagnostics && diagnostics ? { diagnostics } : {}),
  };
}

/** What "Show exactly what is sent" shows: the payload less the texts and the screenshots. */
export function previewOf(payload: ReportPayload): Partial<ReportPayload> {
  const hidden = new Set<string>(["title", "description", "steps", "screenshots"]);
  return Object.fromEntries(Object.entries(payload).filter(([key]) => !hidden.has(key))) as Partial<ReportPayload>;
}
