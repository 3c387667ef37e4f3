// Paths on a connection ("/" is its folder), file names and server addresses: checked here before
// any request leaves the page.
import { ConnectorError } from "./errors";

const invalidPath = (path: string) => new ConnectorError("invalid", `invalid path "${path}"`);

/** The normal form of a path: "/" and the segments, without empty and "." ones. */
export function connectorPath(path: string): string {
  const segments: string[] = [];
  for (const segment of path.split("/")) {
    if (segment === "" || segment === ".") continue;
    if (segment === ".." || segment.includes("\0") || segment.includes("\\")) throw invalidPath(path);
    segments.push(segment);
  }
  return `/${segments.join("/")}`;
}

/** The path of a name inside a folder. */
export function childPath(folder: string, name: string): string {
  if (name === "" || name.includes("/")) throw new ConnectorError("invalid", `invalid file name "${name}"`);
  const base = connectorPath(folder);
  return connectorPath(`${base}/${name}`);
}

export function parentPath(path: string): string {
  const normal = connectorPath(path);
  const cut = normal.lastIndexOf("/");
  return cut <= 0 ? "/" : normal.slice(0, cut);
}

export function lastSegment(path: string): string {
  const normal = connectorPath(path);
  return normal.slice(normal.lastIndexOf("/") + 1);
}

/** "/" and every folder down to the path itself. */
export function ancestors(path: string): string[] {
  const normal = connectorPath(path);
  if (normal === "/") return ["/"];
  const segments = normal.slice(1).split("/");
  return ["/", ...segments.map((_, i) => `/${segments.slice(0, i + 1).join("/")}`)];
}

/** The name split at its extension (from the last "." that is not the first character). */
export function splitExtension(name: string): { readonly base: string; readonly ext: string } {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? { base: name.slice(0, dot), ext: name.slice(dot) } : { base: name, ext: "" };
}

export function extensionOf(name: string): string {
  return splitExtension(name).ext.toLowerCase();
}

export function matchesExtensions(name: string, extensions: readonly string[]): boolean {
  return extensions.length === 0 || extensions.includes(extensionOf(name));
}

/** Deck.pptx → "Deck (copy).pptx", and for n = 2 "Deck (copy 2).pptx". */
export function copyNameOf(name: string, n: number): string {
  const { base, ext } = splitExtension(name);
  return `${base} (${n <= 1 ? "copy" : `copy ${n}`})${ext}`;
}

const invalidUrl = (url: string) => new ConnectorError("invalid", `invalid server URL "${url}"`);

/** The server address as typed, checked; the result has no trailing slashes. */
export function validateServerUrl(url: string, allowHttp: boolean): string {
  const text = url.trim();
  let parsed: URL;
  try {
    parsed = new URL(text);
  } catch {
    throw invalidUrl(text);
  }
  if (parsed.protocol === "http:" && !allowHttp) {
    throw new ConnectorError("insecure", "plain http:// is not allowed for this connection");
  }
  if (parsed.protocol !== "https:" && parsed.protocol !== "http:") {
    throw new ConnectorError("invalid", `not an http(s) URL: "${text}"`);
  }
  // URL drops an empty query or fragment mark; the text still carries it.
  if (parsed.hostname === "" || parsed.username !== "" || parsed.password !== "" || /[?#]/.test(text)) {
    throw invalidUrl(text);
  }
  return trimSlashes(text);
}

export function trimSlashes(text: string): string {
  return text.replace(/\/+$/, "");
}

/** Scheme, host and port of an address, or the text itself when it does not parse. */
export function originOf(url: string): string {
  try {
    const origin = new URL(url).origin;
    return origin === "null" ? url : origin;
  } catch {
    return url;
  }
}
