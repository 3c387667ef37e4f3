// The request client over the host's "dispatch": one method per request the editor page sends,
// each checking the reply's form before handing its content on.
import type { Backend, EarlyDeck } from "../host/Backend";
import type { Envelope, Presentation, ReaderWarning, ShapePaths } from "../model";
import { PriskApiError } from "./PriskApiError";
import { maxShapeQueries, type ShapeQuery } from "./shapeQuery";

export type { EarlyDeck };

type MemberKind = "object" | "text" | "boolean" | "number";

/** The members each reply type must have, with their kinds. */
const requiredMembers: Readonly<Record<string, readonly (readonly [string, MemberKind])[]>> = {
  patch: [["envelope", "object"]],
  presentation: [
    ["presentation", "object"],
    ["envelope", "object"],
  ],
  opened: [
    ["presentation", "object"],
    ["envelope", "object"],
  ],
  peeked: [["presentation", "object"]],
  media: [
    ["contentType", "text"],
    ["bytesBase64", "text"],
  ],
  documentState: [
    ["dirty", "boolean"],
    ["revision", "number"],
  ],
  recoverySnapshot: [
    ["json", "text"],
    ["revision", "number"],
    ["dirty", "boolean"],
  ],
  saved: [
    ["bytesBase64", "text"],
    ["suggestedName", "text"],
  ],
  shapePaths: [],
  themes: [],
};

type Json = Record<string, unknown>;

function isObject(value: unknown): value is Json {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function hasKind(value: unknown, kind: MemberKind): boolean {
  switch (kind) {
    case "object":
      return isObject(value);
    case "text":
      return typeof value === "string";
    case "boolean":
      return typeof value === "boolean";
    case "number":
      return typeof value === "number";
  }
}

const bad = (message: string) => new PriskApiError("bad_response", message);

/** The reply's "ok" object once it has passed every check for the expected reply type. */
export function checkReply(reply: unknown, expected: string): Json {
  if (!isObject(reply)) throw bad(`reply is not an object: ${JSON.stringify(reply)}`);
  const keys = Object.keys(reply);
  if (keys.length === 1 && keys[0] === "err") {
    const err = reply["err"];
    if (isObject(err) && typeof err["code"] === "string" && typeof err["message"] === "string") {
      throw new PriskApiError(err["code"], err["message"]);
    }
    throw bad(`malformed error reply: ${JSON.stringify(reply)}`);
  }
  const ok = reply["ok"];
  if (keys.length !== 1 || keys[0] !== "ok" || !isObject(ok)) {
    throw bad(`reply is neither ok nor err: ${JSON.stringify(reply).slice(0, 200)}`);
  }
  if (ok["type"] !== expected) {
    throw bad(`expected a "${expected}" reply, got "${String(ok["type"])}"`);
  }
  for (const [member, kind] of requiredMembers[expected] ?? []) {
    if (!hasKind(ok[member], kind)) throw bad(`"${expected}" reply lacks "${member}"`);
  }
  if (expected === "patch" || expected === "presentation") {
    const envelope = ok["envelope"] as Json;
    if (typeof envelope["revision"] !== "number" || !isObject(envelope["patch"])) {
      throw bad("patch envelope lacks revision/patch");
    }
  }
  return ok;
}

export interface PresentationReply {
  readonly presentation: Presentation;
  readonly envelope: Envelope;
}
export interface OpenedReply extends PresentationReply {
  readonly warnings?: readonly ReaderWarning[];
}
export interface PeekedReply {
  readonly presentation: Presentation;
  readonly warnings?: readonly ReaderWarning[];
}
export interface MediaReply {
  readonly contentType: string;
  readonly bytesBase64: string;
}
export interface DocumentStateReply {
  readonly dirty: boolean;
  readonly revision: number;
  readonly name?: string | null;
}
export interface SavedReply {
  readonly bytesBase64: string;
  readonly suggestedName: string;
}
export interface ViewState {
  readonly sorterZoom: number;
  readonly restoredLeft: number;
  readonly restoredTop: number;
  readonly zoom?: number;
}

export class PriskApi {
  readonly backend: Backend;

  constructor(backend: Backend) {
    this.backend = backend;
  }

  /** Where the host serves media itself, the deck requests ask for decks without the media's bytes. */
  private get deckMedia(): Json {
    return this.backend.mediaAddress ? { mediaBytes: false } : {};
  }

  /** Sends one request and gives the checked "ok" object of the expected reply type. */
  call(request: Json & { readonly type: string }, expected: string): Promise<Json> {
    return this.checked(() => this.backend.dispatch(request), expected);
  }

  /**
   * `call` for a request answered by a whole deck: where the host reads such replies in parts,
   * `early` is handed the deck's design and first slide as soon as they are read, and what it asks
   * of the engine is sent before the other slides are read.
   */
  async callForDeck(request: Json & { readonly type: string }, expected: string, early?: EarlyDeck): Promise<Json> {
    const dispatchDeck = this.backend.dispatchDeck?.bind(this.backend);
    if (!early || !dispatchDeck) return this.call(request, expected);
    return this.checked(() => dispatchDeck(request, early), expected);
  }

  /** The checked reply of what `send` sends; a failure to send is a transport error. */
  private async checked(send: () => Promise<unknown>, expected: string): Promise<Json> {
    let reply: unknown;
    try {
      reply = await send();
    } catch (error) {
      throw new PriskApiError("transport", error instanceof Error ? error.message : String(error));
    }
    return checkReply(reply, expected);
  }

  private async envelope(type: string, extra: Json = {}): Promise<Envelope> {
    const ok = await this.call({ type, ...extra }, "patch");
    return ok["envelope"] as unknown as Envelope;
  }

  apply(command: object): Promise<Envelope> {
    return this.envelope("apply", { command });
  }
  undo(): Promise<Envelope> {
    return this.envelope("undo");
  }
  redo(): Promise<Envelope> {
    return this.envelope("redo");
  }
  async getPresentation(early?: EarlyDeck): Promise<PresentationReply> {
    return (await this.callForDeck({ type: "getPresentation", ...this.deckMedia }, "presentation", early)) as unknown as PresentationReply;
  }
  async newPresentation(early?: EarlyDeck): Promise<PresentationReply> {
    return (await this.callForDeck({ type: "newPresentation" }, "presentation", early)) as unknown as PresentationReply;
  }
  async getMedia(id: number): Promise<MediaReply> {
    return (await this.call({ type: "getMedia", id }, "media")) as unknown as MediaReply;
  }
  async documentState(): Promise<DocumentStateReply> {
    return (await this.call({ type: "documentState" }, "documentState")) as unknown as DocumentStateReply;
  }
  async restoreRecovery(json: string, name?: string, early?: EarlyDeck): Promise<PresentationReply> {
    const request = { type: "restoreRecovery", json, ...(name === undefined ? {} : { name }), ...this.deckMedia };
    return (await this.callForDeck(request, "presentation", early)) as unknown as PresentationReply;
  }
  async markSaved(name?: string): Promise<DocumentStateReply> {
    const request = name === undefined ? { type: "markSaved" } : { type: "markSaved", name };
    return (await this.call(request, "documentState")) as unknown as DocumentStateReply;
  }
  /** `held`: the shell holds the file's bytes for this window, and opens those. */
  async openPptx(bytesBase64: string, name: string, held = false, early?: EarlyDeck): Promise<OpenedReply> {
    const request = held ? { type: "openPptx", name, heldFile: true } : { type: "openPptx", bytesBase64, name };
    return (await this.callForDeck({ ...request, ...this.deckMedia }, "opened", early)) as unknown as OpenedReply;
  }
  /** The engine answers at most `maxShapeQueries` queries a request: more go in further requests, one after another. */
  async shapePaths(queries: readonly ShapeQuery[]): Promise<(ShapePaths | null)[]> {
    const answers: (ShapePaths | null)[] = [];
    for (let start = 0; start === 0 || start < queries.length; start += maxShapeQueries) {
      const part = queries.slice(start, start + maxShapeQueries);
      const ok = await this.call({ type: "shapePaths", queries: part }, "shapePaths");
      const shapes = ok["shapes"];
      if (!Array.isArray(shapes) || shapes.length !== part.length) {
        throw bad("shapePaths reply has the wrong number of entries");
      }
      answers.push(...(shapes as (ShapePaths | null)[]));
    }
    return answers;
  }
  async getThemes(): Promise<unknown[]> {
    const ok = await this.call({ type: "getThemes" }, "themes");
    const themes = ok["themes"];
    if (!Array.isArray(themes)) throw bad("themes reply lacks themes");
    return themes as unknown[];
  }
  async peekPresentation(bytesBase64: string): Promise<PeekedReply> {
    return (await this.call({ type: "peekPresentation", bytesBase64 }, "peeked")) as unknown as PeekedReply;
  }
  async saveTheme(): Promise<SavedReply> {
    return (await this.call({ type: "saveTheme" }, "saved")) as unknown as SavedReply;
  }
  async savePptx(lastView?: string, viewState?: ViewState, dateTexts?: Readonly<Record<string, string>>): Promise<SavedReply> {
    const request: Json & { type: string } = { type: "savePptx" };
    if (lastView !== undefined) request["lastView"] = lastView;
    if (viewState !== undefined) request["viewState"] = viewState;
    if (dateTexts !== undefined) request["dateTexts"] = dateTexts;
    return (await this.call(request, "saved")) as unknown as SavedReply;
  }
}
