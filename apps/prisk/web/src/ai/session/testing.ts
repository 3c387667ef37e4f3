// A scripted provider and a session over it, for the session tests.
import { Catalogs } from "../../services/i18n/catalogs";
import common from "../../locales/common/en.json";
import { AiError } from "../provider/AiError";
import type { AiProvider, AiRequest, AiStreamEvent, ListedModel, ProviderKind } from "../provider/types";
import { defaultAiSettings, type AiSettings } from "../settings/AiSettings";
import type { KeyStore } from "../settings/KeyStore";
import { AssistantSession } from "./AssistantSession";
import type { AssistantAction, AssistantContext } from "./types";

export const english = new Catalogs({ en: common }).bind("en");

/** One step of a scripted answer: an event, a wait until `release` is called, or a failure. */
export type Step = AiStreamEvent | { readonly type: "wait" } | { readonly type: "fail"; readonly error: unknown };

export interface Script {
  /** The requests sent, with the key and kind of the provider that sent them. */
  readonly sent: { readonly kind: ProviderKind; readonly key: string; readonly request: AiRequest }[];
  /** The answers, one per request; the last one repeats. */
  answers: Step[][];
  /** Lets a waiting answer go on. */
  release(): void;
  /** The answer to a model listing. */
  listing: () => Promise<ListedModel[] | null>;
}

export function scriptedSession(settings: Partial<AiSettings> = {}, storedKeys: Partial<Record<ProviderKind, string>> = {}) {
  let wake: (() => void) | undefined;
  const script: Script = {
    sent: [],
    answers: [
      [
        { type: "text", text: "OK" },
        { type: "stop", reason: "end_turn" },
      ],
    ],
    release: () => wake?.(),
    listing: () => Promise.resolve([]),
  };
  const keys: KeyStore & { readonly stored: Partial<Record<ProviderKind, string>> } = {
    stored: { ...storedKeys },
    get: (kind) => Promise.resolve(keys.stored[kind] ?? null),
    set: (kind, key) => {
      keys.stored[kind] = key;
      return Promise.resolve();
    },
    delete: (kind) => {
      keys.stored[kind] = undefined;
      return Promise.resolve();
    },
  };
  const provider = (kind: ProviderKind, key: string): AiProvider => ({
    kind,
    name: kind === "anthropic" ? "Anthropic" : "OpenAI",
    base: "https://example.invalid",
    origin: "https://example.invalid",
    official: false,
    models: () => [],
    test: () => script.listing(),
    async *complete(request) {
      script.sent.push({ kind, key, request });
      const steps = script.answers.length > 1 ? (script.answers.shift() ?? []) : (script.answers[0] ?? []);
      for (const step of steps) {
        if (step.type === "wait") {
          await new Promise<void>((resolve, reject) => {
            wake = resolve;
            request.signal?.addEventListener("abort", () => reject(new AiError("aborted", "Stopped")));
          });
        } else if (step.type === "fail") throw step.error;
        else yield step;
      }
    },
  });
  const stored: AiSettings = { ...defaultAiSettings(), enabled: true, ...settings };
  const session = new AssistantSession({
    keys,
    translate: english,
    language: () => "de",
    makeProvider: provider,
    loadSettings: () => stored,
    storeSettings: () => undefined,
  });
  return { session, script, keys };
}

export const context: AssistantContext = {
  app: "prisk",
  title: "Budget",
  description: "Presentation with 3 slides.",
  facts: ["Current slide: 2 of 3, layout titleContent", ""],
  selection: "Costs rose by 4 %.",
  selectionLabel: "slide 2 of 3",
};

export function action(id = "ask", extra: Partial<AssistantAction> = {}): AssistantAction {
  return { id, label: id === "ask" ? "Ask" : id, task: (text) => text || `Do ${id}.`, apply: [], ...extra };
}
