// Saving and copying the conversation. Success is claimed only when the shell answered with a file
// name or the clipboard accepted the text; any failure comes back as an error for a toast.
export interface ConversationSink {
  exportFile(suggestedName: string, bytesBase64: string, filterName: string, extension: string): Promise<string | null>;
  writeText(text: string): Promise<void>;
}

export type ExportOutcome =
  { readonly kind: "done" } | { readonly kind: "cancelled" } | { readonly kind: "failed"; readonly error: unknown };

function base64Utf8(text: string): string {
  const bytes = new TextEncoder().encode(text);
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

export async function saveConversation(sink: ConversationSink, markdown: string, fileName: string): Promise<ExportOutcome> {
  try {
    const saved = await sink.exportFile(fileName, base64Utf8(markdown), "Markdown", "md");
    return saved === null ? { kind: "cancelled" } : { kind: "done" };
  } catch (error) {
    return { kind: "failed", error };
  }
}

export async function copyConversation(sink: ConversationSink, text: string): Promise<ExportOutcome> {
  try {
    await sink.writeText(text);
    return { kind: "done" };
  } catch (error) {
    return { kind: "failed", error };
  }
}

/** The page's clipboard; refuses when the page has none. */
export function pageClipboardWrite(text: string): Promise<void> {
  const clipboard = typeof navigator === "undefined" ? undefined : navigator.clipboard;
  if (!clipboard) return Promise.reject(new Error("The clipboard is not available"));
  return clipboard.writeText(text);
}
