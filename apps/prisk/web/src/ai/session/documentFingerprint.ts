/**
 * A short fingerprint of a text (FNV-1a over its UTF-16 code units), written as eight lower-case
 * hex digits; it tells whether the document sent with a question changed since the last one.
 */
export function documentFingerprint(text: string): string {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash.toString(16).padStart(8, "0");
}
