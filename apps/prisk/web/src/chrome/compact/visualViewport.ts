// The visible part of the viewport, which an on-screen keyboard shortens: its top and height and
// the height hidden at the bottom, kept on the root element for the compact layout's stylesheet.

export interface ViewportReading {
  readonly layoutHeight: number;
  readonly top: number;
  readonly height: number;
}

interface VisualViewportLike {
  readonly scale: number;
  readonly offsetTop: number;
  readonly height: number;
}

export interface ViewportWindow {
  readonly innerHeight: number;
  readonly visualViewport?: VisualViewportLike | null;
}

/** Above this inset an on-screen keyboard is taken to be showing. */
export const keyboardThreshold = 80;

/** The visual viewport when the page is not zoomed (scale 1 within 0.01), else the layout viewport. */
export function readVisualViewport(view: ViewportWindow): ViewportReading {
  const layoutHeight = view.innerHeight;
  const visual = view.visualViewport;
  if (visual && Math.abs(visual.scale - 1) <= 0.01) return { layoutHeight, top: visual.offsetTop, height: visual.height };
  return { layoutHeight, top: 0, height: layoutHeight };
}

/** The height hidden at the bottom of the layout viewport, in whole px. */
export function keyboardInset({ layoutHeight, top, height }: ViewportReading): number {
  return Math.max(0, Math.round(layoutHeight - top - height));
}

const properties = ["--vk-vv-top", "--vk-vv-height", "--vk-kb-inset"] as const;

/** Keeps the visible viewport's properties on `root` until the returned function stops it. */
export function trackVisualViewport(root: HTMLElement = document.documentElement, view: Window = window): () => void {
  const write = () => {
    const reading = readVisualViewport(view);
    const inset = keyboardInset(reading);
    root.style.setProperty("--vk-vv-top", `${Math.round(reading.top)}px`);
    root.style.setProperty("--vk-vv-height", `${Math.round(reading.height)}px`);
    root.style.setProperty("--vk-kb-inset", `${inset}px`);
    root.toggleAttribute("data-keyboard", inset > keyboardThreshold);
  };
  write();
  const visual = view.visualViewport;
  visual?.addEventListener("resize", write);
  visual?.addEventListener("scroll", write);
  view.addEventListener("resize", write);
  return () => {
    visual?.removeEventListener("resize", write);
    visual?.removeEventListener("scroll", write);
    view.removeEventListener("resize", write);
    for (const name of properties) root.style.removeProperty(name);
    root.removeAttribute("data-keyboard");
  };
}
