// What the bench pages over the real engine share: the catalogs, the backend over the fake shell
// bridge, when each stage last finished drawing, the "getPresentation" reply and when it reached
// the page, and the small timing helpers.
import Konva from "konva";
import { connectShell } from "../../src/host/bridge";
import { createDesktopBackend } from "../../src/host/DesktopBackend";
import { currentLocale, startLocale, translate } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";

declare global {
  interface Window {
    __fakeDispatch?: (request: string) => Promise<string>;
  }
}

/** When each stage's layers last finished drawing, by the stage's container. */
export const lastDraw = new Map<HTMLElement, number>();
const drawScene = Konva.Layer.prototype.drawScene;
Konva.Layer.prototype.drawScene = function (this: Konva.Layer, ...args: Parameters<typeof drawScene>) {
  const result = drawScene.apply(this, args);
  const container = this.getStage()?.container();
  if (container) lastDraw.set(container, performance.now());
  return result;
};

/** The reply that installed the presentation, and when it reached the page; cleared by the benches. */
export const presentation: { reply: { text: string; at: number } | undefined } = { reply: undefined };
const relay = window.__fakeDispatch;
if (relay)
  window.__fakeDispatch = async (request) => {
    const reply = await relay(request);
    if ((JSON.parse(request) as { type?: string }).type === "getPresentation") presentation.reply = { text: reply, at: performance.now() };
    return reply;
  };

registerCommonCatalogs();
void startLocale(["en-US"]);
registerAppCatalogs();
const shell = connectShell();
if (!shell) throw new Error("the page has no shell bridge");
const presentationType = "application/vnd.openxmlformats-officedocument.presentationml.presentation";
export const backend = createDesktopBackend({
  shell,
  accept: `.pptx,${presentationType}`,
  mimeType: presentationType,
  fileTypeLabel: () => "PowerPoint Presentation",
  translate: (key, params) => translate(key, params),
  language: currentLocale,
});

export const frame = () => new Promise<void>((done) => requestAnimationFrame(() => done()));
export const pause = (ms: number) => new Promise<void>((done) => setTimeout(done, ms));
export const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;
