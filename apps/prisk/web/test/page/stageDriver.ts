// Drives the editor stage of the built page over the real engine: opens a deck, maps slide points
// to window points, clicks and drags with the mouse, finds canvas nodes by name, and keeps the
// requests the page sent.
import type Konva from "konva";
import type { Browser, Page } from "playwright-core";
import { afterEach, expect } from "vitest";
import { openOnEngine, type EnginePage, type Request } from "./support/enginePage";
import type { PageSuite } from "./support/suite";

declare global {
  interface Window {
    Konva: typeof Konva;
  }
}

export const PX = 9525;

export type Command = { readonly type: string; readonly [key: string]: unknown };

export const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

export interface Deck {
  readonly slideSize: { readonly width: number; readonly height: number };
  readonly slides: readonly { readonly id: number; readonly shapes: readonly { readonly id: number }[] }[];
}

export class StageDriver {
  private opened: EnginePage | undefined;
  page!: Page;

  constructor(private readonly deck: Deck) {}

  /** The page at `origin` over an engine holding the deck, after these commands. */
  async open(browser: Browser, origin: string, commands: readonly object[] = []): Promise<void> {
    this.opened = await openOnEngine(browser, `${origin}/`, { deck: this.deck, commands, touch: false });
    this.page = this.opened.page;
    await this.stage().waitFor();
    // Ready once the canvas has settled: the middle of every shape's box hits the shape, twice in a row.
    const ids = this.deck.slides[0]?.shapes.map((shape) => shape.id) ?? [];
    const hits = () =>
      this.page.evaluate((list) => {
        const stage = window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"));
        if (!stage) return null;
        const all = list.every((id) => {
          const node = stage.findOne(`#shape-${id}`);
          const r = node?.getClientRect();
          const hit = r && stage.getIntersection({ x: r.x + r.width / 2, y: r.y + r.height / 2 });
          return hit != null && node?.isAncestorOf(hit) === true;
        });
        return all ? stage.width() : null;
      }, ids);
    let last: number | null = null;
    await poll(async () => {
      const now = await hits();
      const settled = now !== null && now === last;
      last = now;
      return settled;
    }).toBe(true);
    this.sent = [];
  }

  /** The requests the page sent, parsed, since it settled (or since a case emptied them). */
  get sent(): Request[] {
    return this.opened?.sent ?? [];
  }

  set sent(requests: Request[]) {
    if (this.opened) this.opened.sent = requests;
  }

  async close(): Promise<void> {
    await this.opened?.close();
  }

  problems(): readonly unknown[] {
    return this.opened?.problems ?? [];
  }

  applied(): Command[] {
    return this.sent.filter((r) => r["type"] === "apply").map((r) => r["command"] as Command);
  }

  /** The requests of one kind once `count` of them arrived. */
  async appliedOnce(count = 1): Promise<Command[]> {
    await poll(() => this.applied().length).toBeGreaterThanOrEqual(count);
    await this.page.waitForTimeout(150);
    return this.applied();
  }

  stage() {
    return this.page.getByTestId("editor-stage");
  }

  attr(name: string) {
    return this.stage().getAttribute(name);
  }

  private slideWidth(): number {
    return this.deck.slideSize.width / PX;
  }

  /** The window point of a slide point. */
  async at(x: number, y: number): Promise<{ x: number; y: number; scale: number }> {
    const box = await this.stage().boundingBox();
    if (!box) throw new Error("no stage");
    const scale = box.width / this.slideWidth();
    return { x: box.x + x * scale, y: box.y + y * scale, scale };
  }

  /** The slide point of the first visible canvas node matching the selector, or null. */
  async node(selector: string, index = 0): Promise<{ x: number; y: number } | null> {
    const read = ([s, i, width]: readonly [string, number, number]) => {
      const stage = window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"));
      const found = stage?.find(s).filter((n) => n.isVisible())[i];
      if (!stage || !found) return null;
      const p = found.getAbsolutePosition();
      const scale = stage.width() / width;
      return { x: p.x / scale, y: p.y / scale };
    };
    return this.page.evaluate(read, [selector, index, this.slideWidth()] as const);
  }

  /** Waits for a node and gives its slide point. */
  async nodeAt(selector: string, index = 0): Promise<{ x: number; y: number }> {
    await poll(() => this.node(selector, index)).not.toBeNull();
    const p = await this.node(selector, index);
    if (!p) throw new Error(`no ${selector}`);
    return p;
  }

  async count(selector: string): Promise<number> {
    return this.page.evaluate(
      (s) =>
        window.Konva.stages
          .find((st) => st.container().closest("[data-testid=slide-view]"))
          ?.find(s)
          .filter((n) => n.isVisible()).length ?? 0,
      selector,
    );
  }

  async nodeAttr(selector: string, name: string, index = 0): Promise<unknown> {
    return this.page.evaluate(
      ([s, n, i]) =>
        window.Konva.stages
          .find((st) => st.container().closest("[data-testid=slide-view]"))
          ?.find(s)
          .at(i)
          ?.getAttr(n) ?? null,
      [selector, name, index] as const,
    );
  }

  async click(x: number, y: number, options: { modifiers?: ("Shift" | "Control")[]; button?: "left" | "right" } = {}): Promise<void> {
    const p = await this.at(x, y);
    for (const key of options.modifiers ?? []) await this.page.keyboard.down(key);
    await this.page.mouse.click(p.x, p.y, { button: options.button ?? "left" });
    for (const key of options.modifiers ?? []) await this.page.keyboard.up(key);
  }

  /** A press at one slide point, moves to another, release. */
  async drag(from: { x: number; y: number }, to: { x: number; y: number }, modifiers: ("Shift" | "Control")[] = []): Promise<void> {
    const a = await this.at(from.x, from.y);
    const b = await this.at(to.x, to.y);
    await this.page.mouse.move(a.x, a.y);
    for (const key of modifiers) await this.page.keyboard.down(key);
    await this.page.mouse.down();
    await this.page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
    await this.page.mouse.move(b.x, b.y, { steps: 4 });
    await this.page.mouse.up();
    for (const key of modifiers) await this.page.keyboard.up(key);
  }

  /** A marquee around a slide rectangle, selecting what lies inside. */
  async marquee(x0: number, y0: number, x1: number, y1: number): Promise<void> {
    await this.drag({ x: x0, y: y0 }, { x: x1, y: y1 });
  }

  /** The open context menu's items: label and whether each is enabled. */
  async menu(): Promise<[string, boolean][]> {
    const menu = this.page.getByRole("menu");
    await menu.waitFor();
    return menu
      .getByRole("menuitem")
      .evaluateAll((items) => items.map((i) => [i.querySelector("span")?.textContent ?? "", !(i as HTMLButtonElement).disabled]));
  }

  async choose(label: string): Promise<void> {
    await this.page.getByRole("menu").getByRole("menuitem").filter({ hasText: label }).first().click();
  }
}

/**
 * Opens stages on the suite's page over a fresh engine holding the deck, after these commands; after
 * each case, each page opened in it must have reported no problem, and is closed.
 */
export function stageDrivers(suite: PageSuite): (deck: Deck, commands?: readonly object[]) => Promise<StageDriver> {
  const open: StageDriver[] = [];
  afterEach(async () => {
    for (const stage of open.splice(0)) {
      try {
        expect(stage.problems()).toEqual([]);
      } finally {
        await stage.close();
      }
    }
  });
  return async (deck, commands = []) => {
    const stage = new StageDriver(deck);
    open.push(stage);
    await stage.open(suite.browser, suite.server.origin, commands);
    return stage;
  };
}
