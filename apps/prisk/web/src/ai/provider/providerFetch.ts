// The only way the assistant reaches the network. Requests go straight from the page to the
// provider: no cookies or other credentials, no cache, no referrer, and a redirect is an error so
// that the key is never replayed to an address the user did not configure.
import { AiError, stopped } from "./AiError";

export interface ProviderRequestInit {
  readonly method: "GET" | "POST";
  readonly headers: Readonly<Record<string, string>>;
  readonly body?: string;
  readonly signal?: AbortSignal;
}

/** How long a refused connection may precede the request and still count as its cause. */
const violationWindowMs = 1000;
/** Policy violations are reported a moment after the request fails. */
const violationWaitMs = 30;

const violations = new Map<string, number>();
let listening = false;

function originOf(address: string): string {
  try {
    return new URL(address).origin;
  } catch {
    return address;
  }
}

function listenForViolations(): void {
  if (listening) return;
  listening = true;
  const doc = globalThis.document as Document | undefined;
  doc?.addEventListener("securitypolicyviolation", (event: SecurityPolicyViolationEvent) => {
    if (!event.violatedDirective.startsWith("connect-src") && !event.effectiveDirective?.startsWith("connect-src")) return;
    violations.set(originOf(event.blockedURI), Date.now());
  });
}

function pageOrigin(): string {
  const origin = (globalThis.location as Location | undefined)?.origin;
  return origin && origin !== "null" ? origin : "this page";
}

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export async function providerFetch(address: string, init: ProviderRequestInit): Promise<Response> {
  listenForViolations();
  const started = Date.now();
  try {
    return await fetch(address, {
      method: init.method,
      headers: init.headers,
      ...(init.body === undefined ? {} : { body: init.body }),
      ...(init.signal ? { signal: init.signal } : {}),
      credentials: "omit",
      cache: "no-store",
      referrerPolicy: "no-referrer",
      redirect: "error",
      mode: "cors",
    });
  } catch (error) {
    if (init.signal?.aborted || (error instanceof Error && error.name === "AbortError")) throw stopped();
    await wait(violationWaitMs);
    const origin = originOf(address);
    const blockedAt = violations.get(origin);
    if (blockedAt !== undefined && blockedAt >= started - violationWindowMs) {
      throw new AiError("csp", `This site's security policy does not allow connections to ${origin}`, { detail: origin });
    }
    if ((globalThis.navigator as Navigator | undefined)?.onLine === false) throw new AiError("network", "You are offline");
    throw new AiError(
      "cors",
      `${origin} could not be reached from ${pageOrigin()}: the server is down, the address is wrong, or it does not allow requests from this page (CORS).`,
      { detail: origin },
    );
  }
}
