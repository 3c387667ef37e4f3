// A window's recovery id: the name of its snapshot in the shell's data folder and of the lock that
// says the window is alive. The shell takes 1 to 64 letters, digits, "-" and "_".

/** What the id is made from; the page's crypto object by default. */
export interface IdSource {
  readonly randomUUID?: () => string;
  readonly getRandomValues?: (bytes: Uint8Array<ArrayBuffer>) => unknown;
}

const digits = "0123456789abcdefghijklmnopqrstuvwxyz";

export function newDocId(source: IdSource | undefined = globalThis.crypto, now: number = Date.now()): string {
  if (typeof source?.randomUUID === "function") return source.randomUUID();
  const bytes = new Uint8Array(8);
  if (typeof source?.getRandomValues === "function") source.getRandomValues(bytes);
  else for (let i = 0; i < bytes.length; i++) bytes[i] = Math.floor(Math.random() * 256);
  let tail = "";
  for (const byte of bytes) tail += digits[byte % 36];
  return `d${now.toString(36)}${tail}`;
}

export const docIdPattern = /^[A-Za-z0-9_-]{1,64}$/;
