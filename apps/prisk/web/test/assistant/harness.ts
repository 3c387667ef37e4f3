// A test page that runs the assistant against a provider named by the test. window.__ask(baseUrl)
// asks one free question through an AssistantSession and gives the turn and every text it showed;
// window.__list(baseUrl) lists the provider's models and gives the error it failed with, if any;
// window.__askWithPicture(baseUrl, width, height) draws a PNG of that size, prepares it as the
// assistant does and sends it with a question.
import common from "../../src/locales/common/en.json";
import { isAiError } from "../../src/ai/provider/AiError";
import { makeProvider } from "../../src/ai/provider/makeProvider";
import { preparePicture } from "../../src/ai/prisk/preparePicture";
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

export interface PictureResult {
  readonly status: string | undefined;
  readonly prepared: { readonly width: number; readonly height: number; readonly mediaType: string };
  readonly images: readonly string[];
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
    __askWithPicture(baseUrl: string, width: number, height: number): Promise<PictureResult>;
  }
}

const translate = new Catalogs({ en: common }).bind("en");
const noKeys = { get: () => Promise.resolve(null), set: () => Promise.resolve(), delete: () => Promise.resolve() };

function sessionAt(baseUrl: string): AssistantSession {
  const defaults = defaultAiSettings();
  return new AssistantSession({
    keys: noKeys,
    translate,
    language: () => "en",
    loadSettings: () => ({
      ...defaults,
      enabled: true,
      provider: "openai",
      baseUrls: { ...defaults.baseUrls, openai: baseUrl },
      models: { ...defaults.models, openai: "local-model" },
      visionModels: ["local-model"],
    }),
    storeSettings: () => undefined,
  });
}

const context = {
  app: "prisk",
  title: "Deck",
  description: "Presentation with 1 slide.",
  facts: [],
  selection: "",
  selectionLabel: "slide 1 of 1",
};
const askAction = { id: "ask", label: "Ask", task: (text: string) => text, apply: [] };

window.__ask = async (baseUrl) => {
  const session = sessionAt(baseUrl);
  const shown: string[] = [];
  session.subscribe(() => {
    const text = session.getState().turns[0]?.text;
    if (text && shown.at(-1) !== text) shown.push(text);
  });
  await session.run(askAction, "Hello?", context, null);
  const turn = session.getState().turns[0];
  return { status: turn?.status, text: turn?.text, error: turn?.error, errorDetail: turn?.errorDetail, shown };
};

window.__askWithPicture = async (baseUrl, width, height) => {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const c = canvas.getContext("2d");
  if (c) {
    c.fillStyle = "#3366cc";
    c.fillRect(0, 0, width, height);
    c.fillStyle = "#ffcc00";
    c.fillRect(width / 4, height / 4, width / 2, height / 2);
  }
  const picture = await preparePicture(canvas.toDataURL("image/png"), "Big picture");
  const session = sessionAt(baseUrl);
  session.attach(picture);
  await session.run(askAction, "What is it?", context, null);
  const turn = session.getState().turns[0];
  return {
    status: turn?.status,
    prepared: { width: picture.width, height: picture.height, mediaType: picture.mediaType },
    images: turn?.images ?? [],
  };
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
