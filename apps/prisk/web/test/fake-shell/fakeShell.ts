// A stand-in for the desktop shell with several windows, for page tests of what crosses windows:
// one data folder in memory shared by every page (recent list, recovery snapshots, the files on
// "disk"), a launch queue and a close guard per window, events on demand, and any command made to
// fail through `folder.failing`. Each page's "dispatch" goes to its own engine; with a connector
// relay, the remote-storage commands go to its server, else the folder answers the store and secrets.
//
// Unlike the real shell, recovery_list does not hide the snapshots that other open windows own: the
// pages' own check of live sessions is what these tests look at.
import type { Browser, BrowserContext, Page } from "playwright-core";
import type { FileData, LaunchDocuments } from "../../src/host/Backend";
import { DataFolder } from "./dataFolder";
import type { ConnectorRelay } from "./connector-relay";
import type { DispatchEngine } from "./engine-relay";
import { openPage, type OpenedPage } from "./openPage";

interface FakeWindow {
  readonly label: string;
  opened?: OpenedPage;
  /** The file the window is bound to. */
  path: string | null;
  /** Whether a file was handed to the window. */
  loaded: boolean;
  guard: boolean;
  readonly queue: FileData[];
}

const openable = (name: string) => name.toLowerCase().endsWith(".pptx");

/** A display as the shell's "show_monitors" lists it. */
export interface FakeMonitor {
  readonly index: number;
  readonly name: string | null;
  readonly primary: boolean;
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

export class FakeShell {
  readonly folder = new DataFolder();
  readonly windows = new Map<string, FakeWindow>();
  /** The displays, the first holding every document window. */
  monitors: FakeMonitor[] = [{ index: 0, name: "Built-in", primary: true, x: 0, y: 0, width: 1280, height: 720 }];
  /** While set, the presenter channels' events between pages wait for it. */
  hold: Promise<void> | undefined;
  /** How "export_pdf" answers: the written file's name, or null as for a cancelled save dialog; a failure is `folder.failing`. */
  exportPdf: (args: Record<string, unknown> | undefined) => Promise<string | null> | string | null = (args) =>
    String(args?.["suggestedName"]);
  /** The windows the pages asked for, as they asked. */
  readonly created: Record<string, unknown>[] = [];
  private readonly browser: Browser;
  private readonly url: string;
  private context: BrowserContext | undefined;

  constructor(browser: Browser, url: string) {
    this.browser = browser;
    this.url = url;
  }

  /** Opens a window's page on its engine, with the files queued for it from the start. */
  async open(
    label: string,
    engine: DispatchEngine,
    options: {
      readonly queue?: readonly FileData[];
      readonly clock?: boolean;
      readonly connectors?: ConnectorRelay;
      /** The page global of the shell's own PDF export. */
      readonly pdf?: boolean;
    } = {},
  ): Promise<OpenedPage> {
    this.context ??= await this.browser.newContext({ locale: "en-US" });
    const win: FakeWindow = { label, path: null, loaded: false, guard: false, queue: [...(options.queue ?? [])] };
    this.windows.set(label, win);
    win.opened = await openPage(this.browser, this.url, {
      context: this.context,
      engine,
      ...(options.connectors ? { connectors: options.connectors } : {}),
      shell: options.pdf === undefined ? { label } : { label, pdf: options.pdf },
      prepare: async (page: Page) => {
        if (options.clock) await page.clock.install();
        await page.exposeBinding("__fakeShellInvoke", (_source, cmd: string, args: Record<string, unknown> | null) =>
          this.command(label, cmd, args ?? undefined),
        );
        await page.exposeBinding("__fakeShellEmit", (_source, target: string | null, event: string, payload: unknown) =>
          this.relay(label, target, event, payload),
        );
      },
    });
    return win.opened;
  }

  /** Queues files for a window and tells it, as a second start or a drop does. */
  async hand(label: string, files: readonly FileData[]): Promise<void> {
    const win = this.window(label);
    win.queue.push(...files);
    await this.deliver(label, "velkora://open-document");
  }

  /** Delivers a shell event to a window's page. */
  deliver(label: string, event: string): Promise<void> {
    const page = this.window(label).opened?.page;
    if (!page) throw new Error(`the page of ${label} is not open`);
    return page.evaluate(
      (name) => (window as unknown as { __fakeShell: { deliver(e: string, p: unknown): void } }).__fakeShell.deliver(name, {}),
      event,
    );
  }

  /** Hands an event to the pages it is for, stamped with the sender's label as the shell does. */
  private async relay(from: string, target: string | null, event: string, payload: unknown): Promise<void> {
    if (event.startsWith("velkora-prisk-presenter-")) await this.hold;
    const to = target === null ? [...this.windows.values()] : [this.windows.get(target)].flatMap((w) => (w ? [w] : []));
    for (const win of to)
      await win.opened?.page
        .evaluate(
          ([name, data, sender]) =>
            (window as unknown as { __fakeShell: { deliver(e: string, p: unknown, s: string): void } }).__fakeShell.deliver(
              name,
              data,
              sender,
            ),
          [event, payload, from] as const,
        )
        .catch(() => undefined);
  }

  /** A window a page opened: its page at the address asked for, without an engine. */
  private async create(args: Record<string, unknown> | undefined): Promise<null> {
    const label = String(args?.["label"]);
    if (this.windows.has(label)) throw new Error(`a window labelled \`${label}\` already exists`);
    this.created.push({ ...args });
    const win: FakeWindow = { label, path: null, loaded: false, guard: false, queue: [] };
    this.windows.set(label, win);
    this.context ??= await this.browser.newContext({ locale: "en-US" });
    win.opened = await openPage(this.browser, String(args?.["url"]), {
      context: this.context,
      shell: { label },
      prepare: async (page: Page) => {
        await page.exposeBinding("__fakeShellInvoke", (_source, cmd: string, a: Record<string, unknown> | null) =>
          this.command(label, cmd, a ?? undefined),
        );
        await page.exposeBinding("__fakeShellEmit", (_source, target: string | null, event: string, payload: unknown) =>
          this.relay(label, target, event, payload),
        );
      },
    });
    return null;
  }

  /** The page of a window, once it is open. */
  page(label: string): Page | undefined {
    return this.windows.get(label)?.opened?.page;
  }

  async close(): Promise<void> {
    await this.context?.close();
    this.context = undefined;
    this.windows.clear();
  }

  private window(label: string): FakeWindow {
    const win = this.windows.get(label);
    if (!win) throw new Error(`no window ${label}`);
    return win;
  }

  private command(label: string, cmd: string, args: Record<string, unknown> | undefined): unknown {
    const win = this.window(label);
    switch (cmd) {
      case "recent_list":
      case "recovery_list":
      case "recovery_get":
      case "recovery_put":
      case "recovery_remove":
      case "connector_store_load":
      case "connector_store_save":
      case "connector_secret_get":
      case "connector_secret_set":
      case "connector_secret_delete":
        return this.folder.command(cmd, args);
    }
    this.folder.calls.push({ cmd, args });
    if (this.folder.failing.has(cmd)) throw this.folder.failing.get(cmd);
    switch (cmd) {
      case "set_close_guard":
        win.guard = args?.["on"] === true;
        return null;
      case "plugin:window|close":
        // The page goes once the command has answered, as a closed window's does.
        setTimeout(() => void win.opened?.page.close(), 0);
        this.windows.delete(label);
        return null;
      case "launch_pending":
        return win.queue.some((file) => openable(file.name));
      case "take_launch_documents":
        return this.take(win, args?.["open"] === true);
      case "recent_open": {
        // The shell opens the file here only while the window is empty; else in another window.
        if (win.path !== null || win.loaded || win.guard) return null;
        const path = String(args?.["path"]);
        const file = this.folder.read(path);
        win.loaded = true;
        win.path = path;
        return file;
      }
      case "save_file": {
        const name = String(args?.["suggestedName"]);
        const path = win.path ?? `/docs/${name}`;
        this.folder.files.set(path, String(args?.["bytesBase64"]));
        this.folder.record(path);
        win.path = path;
        return { name: path.slice(path.lastIndexOf("/") + 1), path };
      }
      case "ping":
        return "Velkora Prisk 3.14159.0";
      case "print_webview":
        return null;
      case "export_pdf":
        return this.exportPdf(args);
      case "open_file_dialog":
        return null;
      case "plugin:window|set_title":
      case "window_new":
      case "close_cancelled":
        return null;
      case "show_monitors":
        return this.monitors;
      case "show_swap_displays":
        return this.monitors.length > 1 && this.windows.has(label === "main" ? "audience" : `audience-${label}`);
      case "plugin:window|current_monitor": {
        const m = this.monitors[0];
        return m ? { name: m.name, position: { x: m.x, y: m.y }, size: { width: m.width, height: m.height }, scaleFactor: 1 } : null;
      }
      case "plugin:webview|create_webview_window":
        return this.create(args);
      default:
        throw new Error(`unknown command ${cmd}`);
    }
  }

  private take(win: FakeWindow, open: boolean): LaunchDocuments {
    const files = win.queue.splice(0);
    const unsupported = files.filter((f) => !openable(f.name)).map((f) => f.name);
    const decks = files.filter((f) => openable(f.name));
    if (!open) return { file: null, notOpened: [], unsupported };
    const [file, ...rest] = decks;
    for (const deck of decks) {
      this.folder.files.set(`/docs/${deck.name}`, deck.bytesBase64);
      this.folder.record(`/docs/${deck.name}`);
    }
    if (file) {
      win.loaded = true;
      win.path = `/docs/${file.name}`;
    }
    return { file: file ?? null, notOpened: rest.map((f) => f.name), unsupported };
  }
}
