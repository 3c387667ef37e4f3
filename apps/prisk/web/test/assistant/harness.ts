// A test page that runs the assistant against a provider named by the test. window.__ask(baseUrl)
// asks one free question through an AssistantSession and gives the turn and every text it showed;
// window.__list(baseUrl) lists the provider's models and gives the error it failed with, if any.
import common from "../../src/locales/common/en.json";
import { isAiError } from "../../src/ai/provider/AiError";
import { makeProvider } from "../../src/ai/provider/makeProvider";
import { AssistantSession } from "../../src/ai/session/AssistantSession";
import { defaultAiSettings } from "../../src/ai/settings/AiSettings";
import { Catalogs } from "../../src/services/i18n/catalogs";

export interface AskResult {
  readonly status: string | undefined;
  readonly text: string | undefined;
  readonly error: string | undefined;
  readonly errorDetail: string | undefined;
  readonly shown: string[];
}

export interface ListResult {
  readonly kind?: string;
  readonly message?: string;
  readonly detail?: string | undefined;
}

declare global {
  interface Window {
    __ask(baseUrl: string): Promise<AskResult>;
    __list(baseUrl: string): Promise<ListResult>;
  }
}

const translate = new Catalogs({ en: common }).bind("en");
const noKeys = { get: () => Promise.resolve(null), set: () => Promise.resolve(), delete: () => Promise.resolve() };

window.__ask = async (baseUrl) => {
  const defaults = defaultAiSettings();
  const session = new AssistantSession({
    keys: noKeys,
    translate,
    language: () => "en",
    loadSettings: () => ({
      ...defaults,
      enabled: true,
      provider: "openai",
      baseUrls: { ...defaults.baseUrls, openai: baseUrl },
      models: { ...defaults.models, openai: "local-model" },
    }),
    storeSettings: () => undefined,
  });
  const shown: string[] = [];
  session.subscribe(() => {
    const text = session.getState().turns[0]?.text;
    if (text && shown.at(-1) !== text) shown.push(text);
  });
  const context = {
    app: "prisk",
    title: "Deck",
    description: "Presentation with 1 slide.",
    facts: [],
    selection: "",
    selectionLabel: "slide 1 of 1",
  };
  await session.run({ id: "ask", label: "Ask", task: (text) => text, apply: [] }, "Hello?", context, null);
  const turn = session.getState().turns[0];
  return { status: turn?.status, text: turn?.text, error: turn?.error, errorDetail: turn?.errorDetail, shown };
};

window.__list = async (baseUrl) => {
  try {
    await makeProvider("openai", "", baseUrl).test();
    return {};
  } catch (error) {
    return isAiError(error) ? { kind: error.kind, message: error.message, detail: error.detail } : { message: String(error) };
  }
};

document.body.dataset["ready"] = "1";
