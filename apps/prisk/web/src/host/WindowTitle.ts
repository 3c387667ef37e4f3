/** What the window title needs of the remote-storage client: a decoration and change events. */
export interface TitleDecorator {
  decorateTitle(text: string): string;
  subscribe(listener: () => void): () => void;
}

/**
 * The window's title: the text last asked for (`raw`), the text last applied (`shown`, the raw
 * text as the remote-storage client decorates it) and the function that applies it.
 */
export class WindowTitle {
  raw: string | null = null;
  shown: string | null = null;
  connectors: TitleDecorator | null = null;
  private readonly apply: (text: string) => Promise<void>;

  constructor(apply: (text: string) => Promise<void>) {
    this.apply = apply;
  }

  set(text: string): Promise<void> {
    this.raw = text;
    this.shown = this.connectors ? this.connectors.decorateTitle(text) : text;
    return this.apply(this.shown);
  }

  /** Re-applies the title whenever the client's decoration of it changes; returns the removal. */
  follow(connectors: TitleDecorator): () => void {
    this.connectors = connectors;
    return connectors.subscribe(() => {
      if (this.raw === null || connectors.decorateTitle(this.raw) === this.shown) return;
      this.set(this.raw).catch(() => undefined);
    });
  }
}
