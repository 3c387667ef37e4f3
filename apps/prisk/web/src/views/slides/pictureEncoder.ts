// Slide pictures written as PNG files on a worker of their own (pictureWorker). A view of many
// drawn thumbnails shows them as images: the browser composites every canvas as a layer of its own
// and hands each new one over at the next frame, where images are painted with the page, and the
// encoding costs the page's thread nothing. The worker is asked once with a one-pixel picture;
// until it has answered, or where the page has no workers or offscreen canvases, nothing is encoded.

type Answer = (blob: Blob | null) => void;

let worker: Worker | undefined;
let state: "unasked" | "asked" | "ready" | "failed" = "unasked";
const waiting = new Map<number, Answer>();
let lastId = 0;

function fail(): void {
  state = "failed";
  worker?.terminate();
  worker = undefined;
  for (const answer of waiting.values()) answer(null);
  waiting.clear();
}

function ask(bitmap: ImageBitmap): Promise<Blob | null> {
  const id = ++lastId;
  return new Promise<Blob | null>((answer) => {
    if (!worker) return answer(null);
    waiting.set(id, answer);
    worker.postMessage({ id, bitmap }, [bitmap]);
  });
}

function start(): void {
  state = "asked";
  if (typeof Worker !== "function" || typeof OffscreenCanvas !== "function" || typeof createImageBitmap !== "function") {
    state = "failed";
    return;
  }
  try {
    worker = new Worker(new URL("./pictureWorker.ts", import.meta.url), { type: "module" });
  } catch {
    state = "failed";
    return;
  }
  worker.onmessage = (event: MessageEvent<{ id: number; blob: Blob | null }>) => {
    const answer = waiting.get(event.data.id);
    waiting.delete(event.data.id);
    answer?.(event.data.blob);
  };
  worker.onerror = fail;
  void createImageBitmap(new ImageData(1, 1))
    .then(ask)
    .then(
      (blob) => {
        if (state !== "asked") return;
        if (blob) state = "ready";
        else fail();
      },
      () => fail(),
    );
}

/** Whether pictures are encoded; the first call starts the worker, which is ready a moment later. */
export function picturesEncoded(): boolean {
  if (state === "unasked") start();
  return state === "ready";
}

/** The PNG file of `bitmap`, which is handed over (closed); null when the worker could not write it. */
export function encodePicture(bitmap: ImageBitmap): Promise<Blob | null> {
  if (state !== "ready") {
    bitmap.close();
    return Promise.resolve(null);
  }
  return ask(bitmap);
}
