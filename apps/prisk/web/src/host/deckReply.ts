// A whole deck's reply read in two steps: its design and first slide first, the other slides after.
// Reading a long deck's reply takes milliseconds (about 3 ms for 200 slides here), and the outlines
// the first slide draws have to be asked of the engine before it is shown; read in parts, that
// request is under way while the other slides are read. The reply's text is only scanned for where
// each member lies, once: every part is read by JSON.parse itself.
import type { Presentation } from "../model";
import type { EarlyDeck } from "./Backend";

const quote = 0x22;
const backslash = 0x5c;
const isSpace = (c: number) => c === 0x20 || c === 0x0a || c === 0x0d || c === 0x09;

function skipSpace(text: string, at: number): number {
  while (at < text.length && isSpace(text.charCodeAt(at))) at++;
  return at;
}

/** One past the closing quote of the string opening at `at`; -1 when it is not closed. */
function stringEnd(text: string, at: number): number {
  for (let i = at + 1; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c === backslash) i++;
    else if (c === quote) return i + 1;
  }
  return -1;
}

/** One past the value starting at `at`; -1 when no value is whole there. */
function valueEnd(text: string, at: number): number {
  const first = text.charCodeAt(at);
  if (first === quote) return stringEnd(text, at);
  if (first === 0x7b || first === 0x5b) {
    let depth = 0;
    for (let i = at; i < text.length; i++) {
      const c = text.charCodeAt(i);
      if (c === quote) {
        i = stringEnd(text, i) - 1;
        if (i < 0) return -1;
      } else if (c === 0x7b || c === 0x5b) depth++;
      else if (c === 0x7d || c === 0x5d) {
        depth--;
        if (depth === 0) return i + 1;
      }
    }
    return -1;
  }
  // A number or a literal: up to the next separator.
  let i = at;
  while (i < text.length) {
    const c = text.charCodeAt(i);
    if (c === 0x2c || c === 0x7d || c === 0x5d || isSpace(c)) break;
    i++;
  }
  return i > at ? i : -1;
}

/** A member's value as it lies in the text: [start, end). */
export type Span = readonly [number, number];

/** An object's members, in order, with where each value lies, and one past its closing brace. */
export interface Members {
  readonly members: readonly (readonly [string, Span])[];
  readonly end: number;
}

/**
 * The members of the object starting at `at`; undefined when no object is whole there. `inner`
 * reads a member's value itself when it chooses to (giving one past its end, or -1 when the value
 * is not whole), so that the text of a member read further is scanned only once.
 */
export function objectMembers(text: string, at: number, inner?: (name: string, start: number) => number | undefined): Members | undefined {
  let i = skipSpace(text, at);
  if (text.charCodeAt(i) !== 0x7b) return undefined;
  const members: [string, Span][] = [];
  i = skipSpace(text, i + 1);
  if (text.charCodeAt(i) === 0x7d) return { members, end: i + 1 };
  for (;;) {
    if (text.charCodeAt(i) !== quote) return undefined;
    const nameEnd = stringEnd(text, i);
    if (nameEnd < 0) return undefined;
    const name = JSON.parse(text.slice(i, nameEnd)) as string;
    i = skipSpace(text, nameEnd);
    if (text.charCodeAt(i) !== 0x3a) return undefined;
    const start = skipSpace(text, i + 1);
    const end = inner?.(name, start) ?? valueEnd(text, start);
    if (end < 0) return undefined;
    members.push([name, [start, end]]);
    i = skipSpace(text, end);
    const c = text.charCodeAt(i);
    if (c === 0x7d) return { members, end: i + 1 };
    if (c !== 0x2c) return undefined;
    i = skipSpace(text, i + 1);
  }
}

/** Where the first element of the array starting at `at` lies; undefined when it is empty or not an array. */
export function firstElement(text: string, at: number): Span | undefined {
  let i = skipSpace(text, at);
  if (text.charCodeAt(i) !== 0x5b) return undefined;
  i = skipSpace(text, i + 1);
  if (text.charCodeAt(i) === 0x5d) return undefined;
  const end = valueEnd(text, i);
  return end < 0 ? undefined : [i, end];
}

const read = (text: string, [start, end]: Span): unknown => JSON.parse(text.slice(start, end));

export interface ReplyInParts {
  /** The deck with its design and only its first slide (none for a deck without slides). */
  readonly early: Presentation;
  /** The whole reply, as JSON.parse gives it; reads the other slides. */
  whole(): unknown;
}

/**
 * An "ok" reply carrying a whole deck, ready to be read in two steps; undefined for any other reply
 * (an error, text that is not laid out as one), which is read whole.
 */
export function deckReplyInParts(text: string): ReplyInParts | undefined {
  // The reply, its "ok" object and the deck in it are scanned in one pass.
  const seen: { ok?: Members["members"]; deck?: Members["members"] } = {};
  const top = objectMembers(text, 0, (name, start) => {
    if (name !== "ok") return undefined;
    const ok = objectMembers(text, start, (member, at) => {
      if (member !== "presentation") return undefined;
      const deck = objectMembers(text, at);
      seen.deck = deck?.members;
      return deck?.end ?? -1;
    });
    seen.ok = ok?.members;
    return ok?.end ?? -1;
  });
  const { ok, deck } = seen;
  if (!top || top.members.length !== 1 || top.members[0]?.[0] !== "ok" || skipSpace(text, top.end) !== text.length) return undefined;
  // As JSON.parse does, the last of members of one name counts.
  const deckAt = ok?.findLast(([name]) => name === "presentation")?.[1];
  const slidesAt = deck?.findLast(([name]) => name === "slides")?.[1];
  if (!ok || !deck || !deckAt || !slidesAt) return undefined;
  if (text.charCodeAt(slidesAt[0]) !== 0x5b) return undefined;
  // Everything but the slides is read now, and kept for the whole reply. A part that is not JSON
  // leaves the reply to be read whole, which tells what is wrong with it.
  const parts = new Map<string, unknown>();
  let early: Presentation;
  try {
    for (const [name, span] of deck) if (span !== slidesAt) parts.set(name, read(text, span));
    const first = firstElement(text, slidesAt[0]);
    early = Object.fromEntries([...parts, ["slides", first ? [read(text, first)] : []]]) as unknown as Presentation;
  } catch {
    return undefined;
  }
  return {
    early,
    whole: () => {
      const presentation = Object.fromEntries(deck.map(([name, span]) => [name, span === slidesAt ? read(text, span) : parts.get(name)]));
      return { ok: Object.fromEntries(ok.map(([name, span]) => [name, span === deckAt ? presentation : read(text, span)])) };
    },
  };
}

/**
 * The reply, read as JSON.parse reads it; a deck's in two steps, `early` told the deck's design and
 * first slide in between. What `early` asks for in a microtask of its own (as the outline cache
 * does) is sent before the other slides are read. A fault of `early` is not the reply's.
 */
export async function readDeckReply(text: string, early: EarlyDeck): Promise<unknown> {
  const parts = deckReplyInParts(text);
  if (!parts) return JSON.parse(text) as unknown;
  try {
    early(parts.early);
  } catch {
    // The deck is read all the same.
  }
  await Promise.resolve();
  return parts.whole();
}
