// The message channel between a presenter console and its audience window: the show id, the
// window labels, the messages each side sends, and the filter that takes only the partner's.
import type { ShapePaths, Slide } from "../../model";
import type { PresenterShell } from "../../host/bridge";
import type { DeckView } from "../../render/slide/deck";
import type { ShowAction } from "../controller/reduceShow";
import type { serializeTools } from "../tools/tools";

export type Role = "presenter" | "audience";

export type SentTools = ReturnType<typeof serializeTools>;

export interface DeckMessage {
  readonly kind: "deck";
  readonly deck: DeckView;
  readonly slides: readonly Slide[];
  readonly media: readonly (readonly [number, string])[];
  readonly paths: readonly (readonly [string, ShapePaths])[];
}

export interface StateMessage {
  readonly kind: "state";
  readonly slideIndex: number;
  readonly step: number;
  readonly blackout: "none" | "black" | "white";
  readonly ended: boolean;
}

/** What the presenter sends. */
export type ToAudience = DeckMessage | StateMessage | { readonly kind: "tools"; readonly tools: SentTools } | { readonly kind: "end" };

/** What the audience sends. */
export type ToPresenter = { readonly kind: "hello" } | { readonly kind: "action"; readonly action: ShowAction } | { readonly kind: "bye" };

export type MessageTo<R extends Role> = R extends "presenter" ? ToPresenter : ToAudience;

export interface PresenterChannel<R extends Role> {
  post(message: R extends "presenter" ? ToAudience : ToPresenter): void;
  listen(handler: (message: MessageTo<R>) => void): () => void;
  close(): void;
}

const showIdPattern = /^[A-Za-z0-9]+$/;

/** 8 base-36 characters from the cryptographic random source. */
export function newShowId(random: (bytes: Uint8Array<ArrayBuffer>) => Uint8Array = (b) => crypto.getRandomValues(b)): string {
  const bytes = random(new Uint8Array(8));
  const id = [...bytes].map((b) => (b % 36).toString(36)).join("");
  return showIdPattern.test(id) ? id : "show";
}

export const channelName = (id: string) => `velkora-prisk-presenter-${id}`;

/** The audience window of a document window. */
export const audienceLabel = (label: string) => (label === "main" ? "audience" : `audience-${label}`);

/** The document window of an audience window; none for a label that is no audience window's. */
export function documentLabel(audience: string): string | undefined {
  if (audience === "audience") return "main";
  return audience.startsWith("audience-") && audience.length > "audience-".length ? audience.slice("audience-".length) : undefined;
}

const kindsFrom: Readonly<Record<Role, readonly string[]>> = {
  audience: ["hello", "action", "bye"],
  presenter: ["deck", "state", "tools", "end"],
};

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/**
 * The message of an envelope as side `role` takes it: only from the partner window `partner` (the
 * sender's label as the shell delivers it), from the other role, and of a kind that role sends.
 */
export function acceptMessage<R extends Role>(
  role: R,
  partner: string,
  payload: unknown,
  sender: string | undefined,
): MessageTo<R> | undefined {
  if (sender !== partner || !isObject(payload)) return undefined;
  const from = payload["from"];
  const msg = payload["msg"];
  if (from === role || (from !== "presenter" && from !== "audience") || !isObject(msg)) return undefined;
  const kind = msg["kind"];
  if (typeof kind !== "string" || !kindsFrom[from].includes(kind)) return undefined;
  if (kind === "action" && !isObject(msg["action"])) return undefined;
  return msg as unknown as MessageTo<R>;
}

/**
 * The channel of show `id` for side `role`: messages go only to the partner window, and only the
 * partner's reach the listeners. Failures to post are ignored.
 */
export function openPresenterChannel<R extends Role>(shell: PresenterShell, id: string, role: R, partner: string): PresenterChannel<R> {
  const name = channelName(id);
  const stops = new Set<() => void>();
  let open = true;
  return {
    post: (message) => {
      if (!open) return;
      try {
        void shell.emitTo(partner, name, { from: role, msg: message }).catch(() => undefined);
      } catch {
        // The channel is gone with its window.
      }
    },
    listen: (handler) => {
      const stop = shell.listen(name, (payload, sender) => {
        const message = open ? acceptMessage(role, partner, payload, sender) : undefined;
        if (message) handler(message);
      });
      stops.add(stop);
      return () => {
        stops.delete(stop);
        stop();
      };
    },
    close: () => {
      open = false;
      for (const stop of stops) stop();
      stops.clear();
    },
  };
}
