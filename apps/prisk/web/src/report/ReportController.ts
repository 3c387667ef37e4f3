// The page's one problem-report controller: the report being written (kept while the dialog is
// closed, emptied once a report went through), the dialog's phase, the sender's context and
// diagnostics, the last outcome and the wait before the next report. Nothing leaves the page until
// `submit`.
import { readReportNextAllowedAt, reportInstance, writeReportNextAllowedAt } from "../services/settings";
import {
  cutCodePoints,
  descriptionTypeMax,
  emptyReportInput,
  reportGapMs,
  titleMax,
  type ReportInput,
  type ReportMessage,
  type Screenshot,
} from "./limits";
import { outcomeOf, type ReportOutcome } from "./outcome";
import { buildPayload, diagnosticsOf, osOf, parsePing, type Diagnostics, type ReportContext } from "./payload";
import { addFiles, addShot, type PickedFile } from "./screenshots";

/** What the controller needs of the host. */
export interface ReportHostAdapter {
  ping(): Promise<string>;
}

/** What the controller reads of the browser. */
export interface ReportEnvironment {
  readonly userAgent: string;
  readonly platform: string;
  readonly width: number;
  readonly height: number;
  readonly online: boolean;
}

export interface ReportControllerOptions {
  readonly relayUrl: string;
  readonly fetch?: typeof fetch;
  readonly now?: () => number;
  /** The interface language's id at the time of asking. */
  readonly locale: () => string;
  readonly capture?: () => Promise<Screenshot | null>;
  readonly environment?: () => ReportEnvironment;
}

export type ReportPhase = "edit" | "sending" | "done";

export interface ReportState {
  readonly open: boolean;
  readonly phase: ReportPhase;
  readonly input: ReportInput;
  readonly context: ReportContext | null;
  readonly diagnostics: Diagnostics | null;
  readonly outcome: ReportOutcome | null;
  /** Milliseconds since the epoch; 0 = no wait. */
  readonly nextAllowedAt: number;
  readonly capturing: boolean;
  /** Why the last screenshot was not added. */
  readonly shotError: ReportMessage | null;
  /** When the state was last published or the clock looked at: what a wait is measured from. */
  readonly checkedAt: number;
}

/** Whether a wait applies at the state's time. */
export const waitApplies = (state: ReportState) => state.nextAllowedAt > state.checkedAt;

function browserEnvironment(): ReportEnvironment {
  const nav = globalThis.navigator;
  return {
    userAgent: nav?.userAgent ?? "",
    platform: nav?.platform ?? "",
    width: globalThis.innerWidth ?? 0,
    height: globalThis.innerHeight ?? 0,
    online: nav?.onLine ?? true,
  };
}

const errorMax = 300;

export class ReportController {
  private state: ReportState = {
    open: false,
    phase: "edit",
    input: emptyReportInput,
    context: null,
    diagnostics: null,
    outcome: null,
    nextAllowedAt: 0,
    capturing: false,
    shotError: null,
    checkedAt: 0,
  };
  private readonly listeners = new Set<() => void>();
  private host: ReportHostAdapter | null = null;
  private docStats: (() => unknown) | null = null;
  private lastError: string | null = null;
  private watching = false;
  private context: Promise<ReportContext> | null = null;
  private readonly now: () => number;
  private readonly environment: () => ReportEnvironment;

  constructor(private readonly options: ReportControllerOptions) {
    this.now = options.now ?? Date.now;
    this.environment = options.environment ?? browserEnvironment;
  }

  getState = (): ReportState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Remembers the host and, once per page, starts keeping the page's last error. */
  attach(host: ReportHostAdapter, target: Window = window): void {
    this.host = host;
    if (this.watching) return;
    this.watching = true;
    target.addEventListener("error", (event) => this.noteError(event.message));
    target.addEventListener("unhandledrejection", (event) => {
      const reason: unknown = event.reason;
      this.noteError(reason instanceof Error ? reason.message : String(reason));
    });
  }

  setDocStats(callback: (() => unknown) | null): void {
    this.docStats = callback;
  }

  open(): void {
    const env = this.environment();
    let stats: unknown;
    try {
      stats = this.docStats?.();
    } catch {
      stats = undefined;
    }
    const sending = this.state.phase === "sending";
    this.publish({
      open: true,
      diagnostics: diagnosticsOf(env.userAgent, { width: env.width, height: env.height }, stats, this.lastError),
      nextAllowedAt: readReportNextAllowedAt(),
      ...(sending ? {} : { phase: "edit" as const, outcome: null }),
    });
    void this.resolveContext();
  }

  /** Looks at the clock again, for the wait line. */
  tick(): void {
    this.publish({});
  }

  /** Closes the dialog, unless a report is being sent. */
  close(): void {
    if (this.state.phase === "sending") return;
    this.publish({ open: false, shotError: null });
  }

  /** Changes the report; the title and the description are cut at what may be typed. */
  update(change: Partial<ReportInput>): void {
    const input = { ...this.state.input, ...change };
    this.publish({
      input: { ...input, title: cutCodePoints(input.title, titleMax), description: cutCodePoints(input.description, descriptionTypeMax) },
    });
  }

  async addFiles(files: readonly PickedFile[]): Promise<void> {
    const added = await addFiles(this.state.input.screenshots, files);
    this.publish({ input: { ...this.state.input, screenshots: added.shots }, shotError: added.error ?? null });
  }

  removeShot(index: number): void {
    this.publish({
      input: { ...this.state.input, screenshots: this.state.input.screenshots.filter((_, i) => i !== index) },
      shotError: null,
    });
  }

  /** Adds a capture of the window, as a picked file is added. */
  async capture(): Promise<void> {
    if (this.state.capturing) return;
    this.publish({ capturing: true, shotError: null });
    const shot = await (this.options.capture ?? (async () => (await import("./captureWindow")).captureWindow()))();
    if (!shot) {
      this.publish({ capturing: false, shotError: { key: "report.captureFailed" } });
      return;
    }
    const added = addShot(this.state.input.screenshots, shot);
    this.publish({ capturing: false, input: { ...this.state.input, screenshots: added.shots }, shotError: added.error ?? null });
  }

  /** The sender's context: resolved once per page. */
  resolveContext(): Promise<ReportContext> {
    this.context ??= (async () => {
      const reply = await (this.host?.ping() ?? Promise.resolve("")).catch(() => "");
      const env = this.environment();
      const context: ReportContext = {
        ...parsePing(reply),
        platform: "desktop",
        os: osOf(env.platform, env.userAgent),
        instanceId: reportInstance(),
      };
      this.publish({ context });
      return context;
    })();
    return this.context;
  }

  async submit(input: ReportInput = this.state.input): Promise<ReportOutcome> {
    if (this.state.phase === "sending") return { kind: "failed", status: 0 };
    const now = this.now();
    const waitUntil = Math.max(this.state.nextAllowedAt, readReportNextAllowedAt());
    if (waitUntil > now) {
      const outcome: ReportOutcome = { kind: "rateLimited", retryAfterSeconds: Math.ceil((waitUntil - now) / 1000) };
      this.publish({ outcome, nextAllowedAt: waitUntil });
      return outcome;
    }
    this.publish({ phase: "sending", outcome: null });
    const context = await this.resolveContext();
    const env = this.environment();
    const diagnostics =
      this.state.diagnostics ?? diagnosticsOf(env.userAgent, { width: env.width, height: env.height }, undefined, this.lastError);
    const payload = buildPayload(input, context, this.options.locale(), diagnostics);
    const outcome = await this.send(JSON.stringify(payload));
    if (outcome.kind === "ok") {
      const next = this.now() + reportGapMs;
      writeReportNextAllowedAt(next);
      this.publish({ phase: "done", input: emptyReportInput, outcome, nextAllowedAt: next });
    } else if (outcome.kind === "rateLimited") {
      const next = this.now() + outcome.retryAfterSeconds * 1000;
      writeReportNextAllowedAt(next);
      this.publish({ phase: "edit", outcome, nextAllowedAt: next });
    } else {
      this.publish({ phase: "edit", outcome });
    }
    return outcome;
  }

  private async send(body: string): Promise<ReportOutcome> {
    const send = this.options.fetch ?? globalThis.fetch.bind(globalThis);
    let response: Response;
    try {
      response = await send(this.options.relayUrl, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body,
        credentials: "omit",
        cache: "no-store",
        referrerPolicy: "no-referrer",
        redirect: "error",
      });
    } catch {
      return { kind: this.environment().online ? "network" : "offline" };
    }
    // A redirect that slipped through is no answer of the relay's.
    if (response.type === "opaqueredirect" || response.redirected) return { kind: "network" };
    const answer: unknown = await response
      .text()
      .then((text) => JSON.parse(text) as unknown)
      .catch(() => null);
    return outcomeOf(response.status, response.headers.get("retry-after"), answer);
  }

  private noteError(message: string): void {
    const text = message.trim();
    if (text) this.lastError = cutCodePoints(text, errorMax);
  }

  private publish(change: Partial<ReportState>): void {
    this.state = { ...this.state, ...change, checkedAt: this.now() };
    for (const listener of this.listeners) listener();
  }
}
