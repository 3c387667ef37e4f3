// Base URLs of the providers. The key and the user's document travel with every request, so a
// base URL must use https; plain http is accepted for this computer (a local model server) and,
// for any other host, only when the user explicitly allowed unencrypted connections.
import { AiError } from "./AiError";
import type { ProviderKind } from "./types";

export const publicEndpoints: Readonly<Record<ProviderKind, string>> = {
  anthropic: "https://api.anthropic.com",
  openai: "https://api.openai.com/v1",
};

export const publicOrigins: Readonly<Record<ProviderKind, string>> = {
  anthropic: new URL(publicEndpoints.anthropic).origin,
  openai: new URL(publicEndpoints.openai).origin,
};

/** True for "localhost", 127.0.0.0/8 and [::1] (host names as the URL parser writes them). */
export function isLoopbackHost(hostname: string): boolean {
  return hostname === "localhost" || hostname === "[::1]" || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(hostname);
}

/** True when plain http to this URL needs the user's explicit consent. */
export function needsHttpConsent(url: URL): boolean {
  return url.protocol === "http:" && !isLoopbackHost(url.hostname);
}

/** The parsed base URL, or the "invalid" error the settings show for it. */
export function checkedBaseUrl(text: string, allowHttp: boolean): URL {
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    throw new AiError("invalid", "The base URL is not valid");
  }
  if (url.protocol !== "https:" && url.protocol !== "http:") {
    throw new AiError("invalid", "The base URL must start with https:// or http://");
  }
  if (needsHttpConsent(url) && !allowHttp) {
    throw new AiError(
      "invalid",
      "The base URL must use https:// (http:// only for this computer, or with “Allow unencrypted http://” ticked)",
    );
  }
  return url;
}

export function withoutTrailingSlashes(text: string): string {
  return text.replace(/\/+$/, "");
}
