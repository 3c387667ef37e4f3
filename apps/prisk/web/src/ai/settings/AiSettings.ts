// The assistant's settings record and its normalisation. Whatever is stored is read field by
// field; a field that does not fit falls back to its default, so an old or damaged record never
// keeps the assistant from starting. The provider keys are never part of it.
import { isLanguageId } from "../../services/i18n/languages";
import { needsHttpConsent, publicEndpoints } from "../provider/baseUrl";
import { efforts, type Effort, type ProviderKind } from "../provider/types";

export interface ActionOverride {
  readonly model?: string;
  readonly effort?: Effort;
}

export type PerProvider<T> = Readonly<Record<ProviderKind, T>>;

/** "ui", "document" or a language id. */
export type ReplyLanguage = string;

export interface AiSettings {
  readonly version: 1;
  readonly enabled: boolean;
  readonly provider: ProviderKind;
  readonly models: PerProvider<string>;
  readonly baseUrls: PerProvider<string>;
  /** Plain http to a host other than this computer, allowed by the user for that provider. */
  readonly allowHttp: PerProvider<boolean>;
  readonly maxTokens: number;
  readonly temperature: number;
  readonly includeDocument: boolean;
  readonly effort: Effort;
  /** OpenAI-compatible models that accept pictures. */
  readonly visionModels: readonly string[];
  /** OpenAI-compatible models that accept a reasoning effort. */
  readonly reasoningModels: readonly string[];
  readonly replyLanguage: ReplyLanguage;
  readonly actionOverrides: PerProvider<Readonly<Record<string, ActionOverride>>>;
}

const maxModelList = 50;
const maxOverrides = 100;
const tokenRange = [1, 128000] as const;
const temperatureRange = [0, 2] as const;

export function defaultAiSettings(): AiSettings {
  return {
    version: 1,
    enabled: false,
    provider: "anthropic",
    models: { anthropic: "claude-sonnet-5-5", openai: "gpt-5-mini" },
    baseUrls: { ...publicEndpoints },
    allowHttp: { anthropic: false, openai: false },
    maxTokens: 16000,
    temperature: 0.7,
    includeDocument: false,
    effort: "low",
    visionModels: [],
    reasoningModels: [],
    replyLanguage: "ui",
    actionOverrides: { anthropic: {}, openai: {} },
  };
}

type Raw = Readonly<Record<string, unknown>>;

function objectOf(value: unknown): Raw | undefined {
  return value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Raw) : undefined;
}

function nonBlank(value: unknown): string | undefined {
  return typeof value === "string" && value.trim() !== "" ? value.trim() : undefined;
}

function finite(value: unknown): number | undefined {
  return typeof value === "number" && Number.isFinite(value) ? value : undefined;
}

const clamp = (value: number, [low, high]: readonly [number, number]) => Math.min(high, Math.max(low, value));

export function isEffort(value: unknown): value is Effort {
  return typeof value === "string" && (efforts as readonly string[]).includes(value);
}

function modelList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const ids: string[] = [];
  for (const entry of value) {
    const id = nonBlank(entry);
    if (id !== undefined && !ids.includes(id)) ids.push(id);
    if (ids.length === maxModelList) break;
  }
  return ids;
}

function overrides(value: unknown): Record<string, ActionOverride> {
  const map = objectOf(value);
  if (!map) return {};
  const out: Record<string, ActionOverride> = {};
  for (const [action, entry] of Object.entries(map).slice(0, maxOverrides)) {
    const fields = objectOf(entry);
    if (!fields) continue;
    const model = nonBlank(fields["model"]);
    const effort = isEffort(fields["effort"]) ? fields["effort"] : undefined;
    if (model === undefined && effort === undefined) continue;
    out[action] = { ...(model === undefined ? {} : { model }), ...(effort === undefined ? {} : { effort }) };
  }
  return out;
}

function perProvider<T>(value: unknown, read: (field: unknown, kind: ProviderKind) => T): PerProvider<T> {
  const map = objectOf(value) ?? {};
  return { anthropic: read(map["anthropic"], "anthropic"), openai: read(map["openai"], "openai") };
}

/** True when a base URL is plain http to a host other than this computer. */
function httpElsewhere(baseUrl: string): boolean {
  try {
    return needsHttpConsent(new URL(baseUrl));
  } catch {
    return false;
  }
}

function replyLanguage(value: unknown): ReplyLanguage {
  if (value === "document") return value;
  return typeof value === "string" && isLanguageId(value) ? value : "ui";
}

/**
 * The settings read from a JSON text or a value. A text that does not parse, and anything that is
 * not an object, gives a fresh copy of the defaults.
 */
export function normaliseAiSettings(value: unknown): AiSettings {
  const defaults = defaultAiSettings();
  let parsed = value;
  if (typeof value === "string") {
    try {
      parsed = JSON.parse(value) as unknown;
    } catch {
      return defaults;
    }
  }
  const raw = objectOf(parsed);
  if (!raw) return defaults;
  const maxTokens = finite(raw["maxTokens"]);
  const temperature = finite(raw["temperature"]);
  const baseUrls = perProvider(raw["baseUrls"], (url, kind) => nonBlank(url) ?? defaults.baseUrls[kind]);
  return {
    version: 1,
    enabled: raw["enabled"] === true,
    provider: raw["provider"] === "openai" ? "openai" : "anthropic",
    models: perProvider(raw["models"], (model, kind) => nonBlank(model) ?? defaults.models[kind]),
    baseUrls,
    // Consent to plain http lapses once the address no longer needs it.
    allowHttp: perProvider(raw["allowHttp"], (flag, kind) => flag === true && httpElsewhere(baseUrls[kind])),
    maxTokens: maxTokens === undefined ? defaults.maxTokens : Math.round(clamp(maxTokens, tokenRange)),
    temperature: temperature === undefined ? defaults.temperature : clamp(temperature, temperatureRange),
    includeDocument: raw["includeDocument"] === true,
    effort: isEffort(raw["effort"]) ? raw["effort"] : defaults.effort,
    visionModels: modelList(raw["visionModels"]),
    reasoningModels: modelList(raw["reasoningModels"]),
    replyLanguage: replyLanguage(raw["replyLanguage"]),
    actionOverrides: perProvider(raw["actionOverrides"], (map) => overrides(map)),
  };
}
