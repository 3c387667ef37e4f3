// The assistant of one document window: settings and key, the pane's state, the conversation and
// the one running request. Its state is one immutable record; every change replaces it and tells
// every subscriber. The document session calls `documentReplaced` whenever the window's document
// is created, opened, loaded or restored: the conversation belongs to the document it was about.
import type { Translator } from "../../services/i18n/catalogs";
import { AiError, isAiError } from "../provider/AiError";
import { anthropicModels } from "../provider/AnthropicProvider";
import { makeProvider } from "../provider/makeProvider";
import { openAiModels } from "../provider/OpenAiCompatibleProvider";
import type { AiModel, AiProvider, ProviderKind } from "../provider/types";
import { normaliseAiSettings, type AiSettings } from "../settings/AiSettings";
import type { KeyStore } from "../settings/KeyStore";
import { loadAiSettings, storeAiSettings } from "../settings/settingsStore";
import { aiErrorText } from "./aiErrorText";
import { actionModel, assistantRequest } from "./assistantRequest";
import { readAnswer, type AnswerSoFar } from "./readAnswer";
import { testConnection, type TestResult } from "./testConnection";
import {
  noTokens,
  type AssistantAction,
  type AssistantContext,
  type AssistantPicture,
  type AssistantTurn,
  type TokenCounts,
} from "./types";

export const maxPendingPictures = 5;
/** Streamed text is shown at most this often. */
export const visibleRefreshMs = 50;

export interface AssistantState {
  readonly settings: AiSettings;
  /** Whether a key is stored for the current provider; undefined while unknown. */
  readonly hasKey: boolean | undefined;
  readonly panelOpen: boolean;
  readonly settingsOpen: boolean;
  readonly turns: readonly AssistantTurn[];
  readonly running: boolean;
  readonly includeDocument: boolean;
  readonly usage: TokenCounts;
  readonly attachments: readonly AssistantPicture[];
}

export type { TestResult };

export type ProviderFactory = (kind: ProviderKind, key: string, baseUrl: string, options: { allowHttp: boolean }) => AiProvider;

export interface AssistantSessionOptions {
  readonly keys: KeyStore;
  readonly translate: Translator;
  /** The id of the interface language. */
  readonly language: () => string;
  readonly makeProvider?: ProviderFactory;
  readonly loadSettings?: () => AiSettings;
  readonly storeSettings?: (settings: AiSettings) => void;
}

export interface ActionListEntry {
  readonly id: string;
  readonly label: string;
}

/** What the document session needs of the assistant. */
export interface DocumentReplacedListener {
  documentReplaced(): void;
}

let nextTurnId = 1;

function withoutError(turn: AssistantTurn): AssistantTurn {
  const rest: { -readonly [K in keyof AssistantTurn]?: AssistantTurn[K] } = { ...turn };
  delete rest.error;
  delete rest.errorDetail;
  return rest as AssistantTurn;
}

const builtInModels: Readonly<Record<ProviderKind, readonly AiModel[]>> = { anthropic: anthropicModels, openai: openAiModels };

function addCounts(a: TokenCounts, b: TokenCounts): TokenCounts {
  return {
    input: a.input + b.input,
    output: a.output + b.output,
    cacheRead: a.cacheRead + b.cacheRead,
    cacheWrite: a.cacheWrite + b.cacheWrite,
  };
}

interface Running {
  readonly controller: AbortController;
  readonly turnId: number;
}

export class AssistantSession implements DocumentReplacedListener {
  readonly available = true;
  /** The pane's actions, read by the settings page. */
  actionList: readonly ActionListEntry[] | undefined;
  /** Set when the settings are opened from the backstage's Options command. */
  moreOptions: (() => void) | undefined;

  private state: AssistantState;
  private readonly listeners = new Set<() => void>();
  private readonly keys: KeyStore;
  private readonly translate: Translator;
  private readonly language: () => string;
  private readonly factory: ProviderFactory;
  private readonly store: (settings: AiSettings) => void;
  private key: string | null = null;
  private keyLoaded = false;
  private keyLoading: Promise<void> | undefined;
  private running: Running | undefined;
  private sentFingerprint: string | undefined;

  constructor(options: AssistantSessionOptions) {
    this.keys = options.keys;
    this.translate = options.translate;
    this.language = options.language;
    this.factory = options.makeProvider ?? ((kind, key, baseUrl, o) => makeProvider(kind, key, baseUrl, o));
    this.store = options.storeSettings ?? storeAiSettings;
    let settings: AiSettings;
    try {
      settings = (options.loadSettings ?? loadAiSettings)();
    } catch {
      settings = normaliseAiSettings(undefined);
    }
    this.state = {
      settings,
      hasKey: undefined,
      panelOpen: false,
      settingsOpen: false,
      turns: [],
      running: false,
      includeDocument: settings.includeDocument,
      usage: noTokens,
      attachments: [],
    };
  }

  getState = (): AssistantState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(change: Partial<AssistantState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  private updateTurn(id: number, change: Partial<AssistantTurn>): void {
    if (!this.state.turns.some((turn) => turn.id === id)) return;
    this.set({ turns: this.state.turns.map((turn) => (turn.id === id ? { ...turn, ...change } : turn)) });
  }

  /** Enabled, and a key is stored or the provider needs none. */
  get ready(): boolean {
    const { settings, hasKey } = this.state;
    return settings.enabled && (hasKey === true || settings.provider === "openai");
  }

  /** Anthropic models always take pictures; other models when the user marked them. */
  get acceptsImages(): boolean {
    const { settings } = this.state;
    return settings.provider === "anthropic" || settings.visionModels.includes(settings.models.openai);
  }

  get models(): readonly AiModel[] {
    return this.modelsOf(this.state.settings.provider);
  }

  modelsOf(kind: ProviderKind): readonly AiModel[] {
    return builtInModels[kind];
  }

  // The pane.

  openPanel(): void {
    this.set({ panelOpen: true });
    void this.loadKey();
  }

  closePanel(): void {
    this.set({ panelOpen: false });
  }

  togglePanel(): void {
    if (this.state.panelOpen) this.closePanel();
    else this.openPanel();
  }

  setIncludeDocument(on: boolean): void {
    this.set({ includeDocument: on });
  }

  /** Adds a picture for the next question; one with the same data replaces the older one. */
  attach(picture: AssistantPicture): void {
    const others = this.state.attachments.filter((p) => p.data !== picture.data);
    this.set({ attachments: [...others, picture].slice(-maxPendingPictures) });
  }

  detach(index: number): void {
    this.set({ attachments: this.state.attachments.filter((_, i) => i !== index) });
  }

  clearConversation(): void {
    if (this.state.running) return;
    this.sentFingerprint = undefined;
    this.set({ turns: [] });
  }

  stop(): void {
    this.running?.controller.abort();
  }

  // Settings and key.

  openSettings(moreOptions?: () => void): void {
    this.moreOptions = moreOptions;
    this.set({ settingsOpen: true });
    void this.loadKey();
  }

  closeSettings(): void {
    this.moreOptions = undefined;
    this.set({ settingsOpen: false });
  }

  /** Reads the current provider's key once; a failing read counts as no key. */
  loadKey(): Promise<void> {
    if (this.keyLoaded) return Promise.resolve();
    this.keyLoading ??= (async () => {
      for (;;) {
        const kind = this.state.settings.provider;
        const key = await this.keys.get(kind).catch(() => null);
        // The provider changed while the key was read: read the new one's.
        if (kind !== this.state.settings.provider) continue;
        this.key = key === "" ? null : key;
        this.keyLoaded = true;
        this.set({ hasKey: this.key !== null });
        return;
      }
    })().finally(() => {
      this.keyLoading = undefined;
    });
    return this.keyLoading;
  }

  /** Stores the trimmed key for the current provider; an empty key forgets it. */
  async setKey(text: string): Promise<void> {
    const key = text.trim();
    if (key === "") return this.forgetKey();
    await this.keys.set(this.state.settings.provider, key);
    this.key = key;
    this.keyLoaded = true;
    this.set({ hasKey: true });
  }

  async forgetKey(): Promise<void> {
    try {
      await this.keys.delete(this.state.settings.provider);
    } catch {
      // A key that cannot be deleted is no longer used by this page either.
    }
    this.key = null;
    this.keyLoaded = true;
    this.set({ hasKey: false });
  }

  async saveSettings(partial: Partial<AiSettings>): Promise<void> {
    const before = this.state.settings;
    const settings = normaliseAiSettings({ ...before, ...partial });
    this.store(settings);
    this.set({ settings, ...("includeDocument" in partial ? { includeDocument: settings.includeDocument } : {}) });
    if (settings.provider !== before.provider) {
      this.key = null;
      this.keyLoaded = false;
      this.set({ hasKey: undefined });
      await this.loadKey();
    }
  }

  private provider(kind: ProviderKind, key: string, baseUrl: string, allowHttp: boolean): AiProvider {
    try {
      return this.factory(kind, key, baseUrl, { allowHttp });
    } catch (error) {
      if (isAiError(error)) throw error;
      throw new AiError("invalid", "The base URL is not valid");
    }
  }

  /** Lists the service's models and tries one minimal request. */
  async test(kind: ProviderKind, baseUrl: string, model: string, typedKey: string, allowHttp = false): Promise<TestResult> {
    let key = typedKey.trim();
    if (key === "" && kind === this.state.settings.provider) {
      await this.loadKey();
      key = this.key ?? "";
    }
    if (kind === "anthropic" && key === "") throw new AiError("noKey", "Enter your API key");
    const provider = this.provider(kind, key, baseUrl, allowHttp);
    return testConnection(provider, model);
  }

  // Running actions.

  private failTurn(id: number, error: unknown, cancelled: boolean): void {
    if (cancelled) {
      this.updateTurn(id, { status: "stopped" });
      return;
    }
    const { text, detail } = aiErrorText(error, this.translate);
    this.updateTurn(id, { status: "error", error: text, ...(detail === undefined ? {} : { errorDetail: detail }) });
  }

  /**
   * Asks the provider for one action. Raises "busy" while another request runs; every other
   * failure ends up on the turn.
   */
  async run(action: AssistantAction, text: string, context: AssistantContext, anchor: unknown): Promise<void> {
    if (this.running) throw new AiError("busy", "An AI request is already running");
    const settings = this.state.settings;
    const chosen = actionModel(settings, action.id);
    const prompt = text === "" ? action.label : action.input ? `${action.label}: ${text}` : text;
    const turnId = nextTurnId++;
    const turn: AssistantTurn = {
      id: turnId,
      action,
      prompt,
      contextLabel: context.selectionLabel,
      text: "",
      thinking: "",
      status: "streaming",
      usage: noTokens,
      anchor,
      images: [],
      model: chosen.model,
      ...(chosen.effort === undefined ? {} : { effort: chosen.effort }),
      modelPinned: chosen.pinned,
    };
    const controller = new AbortController();
    const running: Running = { controller, turnId };
    this.running = running;
    const history = this.state.turns;
    this.set({ turns: [...history, turn], running: true });

    // The turn shows what has arrived at most every 50 ms, from one timer.
    const soFar: AnswerSoFar = { text: "", thinking: "", model: chosen.model, usage: noTokens };
    let timer: ReturnType<typeof setTimeout> | undefined;
    const refresh = () => {
      timer = undefined;
      const { text: shownText, thinking, model } = soFar;
      this.updateTurn(turnId, { text: shownText, thinking, model });
    };
    const schedule = () => {
      timer ??= setTimeout(refresh, visibleRefreshMs);
    };
    try {
      if (!settings.enabled) throw new AiError("off", "AI is turned off – turn it on in Settings › AI");
      await this.loadKey();
      const kind = settings.provider;
      if (kind === "anthropic" && this.key === null) throw new AiError("noKey", "Enter your API key in Settings › AI");
      const provider = this.provider(kind, this.key ?? "", settings.baseUrls[kind], settings.allowHttp[kind]);
      const extra = action.attachments ? await action.attachments(context) : undefined;
      const pictures = [...this.state.attachments, ...(extra?.images ?? [])];
      if (pictures.length > 0 && !this.acceptsImages) throw new AiError("noVision", "This model is not marked as accepting pictures");
      if (controller.signal.aborted) throw new AiError("aborted", "Stopped");
      const built = assistantRequest({
        settings,
        action,
        text,
        context,
        turns: history,
        pictures,
        ...(extra?.text === undefined ? {} : { attachmentText: extra.text }),
        includeDocument: this.state.includeDocument,
        interfaceLanguage: this.language(),
        signal: controller.signal,
      });
      const change: { -readonly [K in keyof AssistantTurn]?: AssistantTurn[K] } = {};
      if (pictures.length > 0) {
        change.images = pictures.map((p) => p.label);
        this.set({ attachments: [] });
      }
      if (built.fingerprint !== undefined) {
        change.document = this.sentFingerprint === undefined ? "sent" : this.sentFingerprint === built.fingerprint ? "same" : "changed";
        this.sentFingerprint = built.fingerprint;
      }
      if (Object.keys(change).length > 0) this.updateTurn(turnId, change);

      const value = await readAnswer(provider.complete(built.request), action.tool, soFar, schedule);
      if (this.running === running) this.updateTurn(turnId, { ...soFar, value, status: "done" });
    } catch (error) {
      if (this.running === running) {
        this.updateTurn(turnId, { ...soFar });
        this.failTurn(turnId, error, controller.signal.aborted || (isAiError(error) && error.kind === "aborted"));
      }
    } finally {
      if (timer !== undefined) clearTimeout(timer);
      // A request the document replacement cancelled no longer owns the session's state.
      if (this.running === running) {
        this.running = undefined;
        this.set({ running: false, usage: addCounts(this.state.usage, soFar.usage) });
      }
    }
  }

  /** Runs one apply step of a finished turn. */
  async apply(turnId: number, index: number): Promise<void> {
    const turn = this.state.turns.find((t) => t.id === turnId);
    const step = turn?.action.apply[index];
    if (!turn || turn.status !== "done" || !step) return;
    try {
      const result = await step.run(turn.value, turn);
      const applied = result || step.label;
      this.set({ turns: this.state.turns.map((t) => (t.id === turnId ? { ...withoutError(t), applied } : t)) });
    } catch (error) {
      const { text, detail } = aiErrorText(error, this.translate);
      this.updateTurn(turnId, { error: text, ...(detail === undefined ? {} : { errorDetail: detail }) });
    }
  }

  // The document.

  /** The window's document was replaced: the conversation about the old one ends. */
  documentReplaced(): void {
    this.running?.controller.abort();
    this.running = undefined;
    this.sentFingerprint = undefined;
    this.set({ turns: [], running: false, usage: noTokens, attachments: [], includeDocument: this.state.settings.includeDocument });
  }
}
