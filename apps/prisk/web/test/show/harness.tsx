// A test page that plays the slides of a fixture deck with the slide player, on a clock the test
// drives. window.__show: open(deck, index, media, lazy) starts at a slide (media: data URLs by
// media id in place of the deck's; lazy: outlines held back until release()), go(index, step) moves the show, step(n) steps on the slide, fire(key)
// fires a trigger, advance(ms) runs the clock frame by frame, node(id) reads a shape's canvas node
// on the incoming layer; the overlay's triggers are listed in triggers and fired. The body is marked "data-ready" once a slide is drawn.
import Konva from "konva";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { deckViewOf } from "../../src/render/slide/deck";
import { startLocale } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import type { Clock } from "../../src/show/anim/playGroups";
import { ShowOverlay } from "../../src/show/player/ShowOverlay";
import { SlidePlayer } from "../../src/show/player/SlidePlayer";
import { nextVisit, type ShowVisit } from "../../src/show/player/visit";
import type { Presentation } from "../../src/model";
import { deckQueries, fixtureDeck, fixturePaths, mediaUrls } from "../canvas/fixtureDecks";

/** Frames run only when the test advances the clock, one every 16 ms of it. */
class DrivenClock implements Clock {
  private t = 0;
  private waiting = new Set<() => void>();
  frame = (callback: () => void) => {
    const once = () => callback();
    this.waiting.add(once);
    return () => void this.waiting.delete(once);
  };
  now = () => this.t;
  advance(ms: number): void {
    const end = this.t + ms;
    while (this.t < end) {
      this.t = Math.min(end, this.t + 16);
      const due = [...this.waiting];
      this.waiting.clear();
      for (const callback of due) callback();
    }
  }
}

interface NodeInfo {
  readonly visible: boolean;
  readonly x: number;
  readonly y: number;
  readonly opacity: number;
  /** Paragraph indices of the text lines that are visible. */
  readonly paras: number[];
  /** Every text line: its paragraph and position. */
  readonly lines: [number, number, number][];
}

declare global {
  interface Window {
    __show?: {
      open(deck: string, index: number, media?: Record<number, string>, lazy?: boolean): Promise<void>;
      release(): void;
      go(index: number, step?: number): void;
      step(n: number): void;
      fire(key: string): void;
      advance(ms: number): void;
      node(id: number, layer?: "incoming" | "outgoing"): NodeInfo | null;
      played: number;
      triggers: string[];
    };
  }
}

const clock = new DrivenClock();
const paths = new ShapePathCache();
// Outlines answer at once, or, after open(…, lazy), only once release() is called.
let gate: Promise<void> = Promise.resolve();
let release = () => {};
paths.setFetcher(async (queries) => {
  await gate;
  return fixturePaths(queries);
});
const root = createRoot(document.getElementById("show") as HTMLElement);
let pres: Presentation | undefined;
let media = new Map<number, string>();
let visit: ShowVisit | undefined;
let step = 0;
let fired: string[] = [];

function render(): void {
  const shownPres = pres;
  const shownVisit = visit;
  if (!shownPres || !shownVisit) return;
  const deck = deckViewOf(shownPres);
  const slide = shownPres.slides[shownVisit.index];
  if (!slide) return;
  const show = window.__show;
  flushSync(() =>
    root.render(
      <ShapePathsContext value={paths}>
        <div style={{ position: "relative", width: 960, height: 540 }}>
          <SlidePlayer
            deck={deck}
            slides={shownPres.slides}
            visit={shownVisit}
            step={step}
            media={media}
            mediaVersion={0}
            width={960}
            height={540}
            fired={fired}
            clock={clock}
            onPlayed={() => show && show.played++}
          />
          <ShowOverlay
            deck={deck}
            slide={slide}
            step={step}
            media={media}
            width={960}
            height={540}
            fired={fired}
            onTrigger={(key) => {
              show?.triggers.push(key);
              show?.fire(key);
            }}
          />
        </div>
      </ShapePathsContext>,
    ),
  );
}

function stageOf(layer: "incoming" | "outgoing"): Konva.Stage | undefined {
  return Konva.stages.find((s) => s.container().closest(`[data-layer=${layer}]`) !== null);
}

window.__show = {
  played: 0,
  triggers: [],
  async open(name, index, overrides = {}, lazy = false) {
    pres = fixtureDeck(name);
    if (!pres) throw new Error(`no deck ${name}`);
    registerCommonCatalogs();
    registerAppCatalogs();
    await startLocale("en");
    media = mediaUrls(pres);
    for (const [id, url] of Object.entries(overrides)) media.set(Number(id), url);
    if (lazy) gate = new Promise((done) => (release = done));
    else await paths.ensure(deckQueries(pres));
    await document.fonts.ready;
    visit = nextVisit(undefined, index, 0);
    step = 0;
    fired = [];
    render();
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    document.body.dataset["ready"] = "1";
  },
  release() {
    release();
  },
  go(index, to = 0) {
    visit = nextVisit(visit, index, step);
    step = to;
    fired = [];
    render();
  },
  step(n) {
    step = n;
    render();
  },
  fire(key) {
    fired = [...fired, key];
    render();
  },
  advance(ms) {
    clock.advance(ms);
  },
  node(id, layer = "incoming") {
    const found = stageOf(layer)?.findOne((n: Konva.Node) => n.getAttr("shapeId") === id);
    if (!(found instanceof Konva.Group)) return null;
    const paras = found
      .find((n: Konva.Node) => n instanceof Konva.Text && n.visible())
      .map((n) => n.getAttr("para") as number)
      .filter((p, i, all) => p !== undefined && all.indexOf(p) === i);
    const lines = found
      .find((n: Konva.Node) => n instanceof Konva.Text)
      .map((n) => [n.getAttr("para") as number, Math.round(n.x() * 100) / 100, Math.round(n.y() * 100) / 100] as [number, number, number]);
    return { visible: found.visible(), x: found.x(), y: found.y(), opacity: found.opacity(), paras, lines };
  },
};
