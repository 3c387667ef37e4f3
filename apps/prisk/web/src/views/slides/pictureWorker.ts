// The worker that writes slide pictures as PNG files: each message holds a picture to write and
// its number, each answer the file, or null where it could not be written.
interface Asked {
  readonly id: number;
  readonly bitmap: ImageBitmap;
}

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<Asked>) => void) | null;
  postMessage: (answer: { readonly id: number; readonly blob: Blob | null }) => void;
};

scope.onmessage = (event) => {
  const { id, bitmap } = event.data;
  void (async () => {
    try {
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      canvas.getContext("2d")?.drawImage(bitmap, 0, 0);
      scope.postMessage({ id, blob: await canvas.convertToBlob({ type: "image/png" }) });
    } catch {
      scope.postMessage({ id, blob: null });
    } finally {
      bitmap.close();
    }
  })();
};
