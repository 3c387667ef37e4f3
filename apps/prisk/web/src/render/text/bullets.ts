// Bullet and automatic-number labels of a run of paragraphs.
import type { AutoNumScheme, Bullet } from "../../model";

const romanPairs: readonly (readonly [number, string])[] = [
  [1000, "m"],
  [900, "cm"],
  [500, "d"],
  [400, "cd"],
  [100, "c"],
  [90, "xc"],
  [50, "l"],
  [40, "xl"],
  [10, "x"],
  [9, "ix"],
  [5, "v"],
  [4, "iv"],
  [1, "i"],
];

function roman(n: number): string {
  let out = "";
  let rest = n;
  for (const [value, letters] of romanPairs) {
    while (rest >= value) {
      out += letters;
      rest -= value;
    }
  }
  return out;
}

/** Bijective base 26: 1 a, 26 z, 27 aa. */
function letters(n: number): string {
  let out = "";
  let rest = n;
  while (rest > 0) {
    const digit = (rest - 1) % 26;
    out = String.fromCharCode(97 + digit) + out;
    rest = Math.floor((rest - 1) / 26);
  }
  return out;
}

export function autoNumberLabel(scheme: AutoNumScheme, n: number): string {
  switch (scheme) {
    case "arabicPeriod":
      return `${n}.`;
    case "arabicParenR":
      return `${n})`;
    case "alphaLcPeriod":
      return `${letters(n)}.`;
    case "alphaUcPeriod":
      return `${letters(n).toUpperCase()}.`;
    case "romanLcPeriod":
      return `${roman(n)}.`;
    case "romanUcPeriod":
      return `${roman(n).toUpperCase()}.`;
  }
}

/**
 * One label (or none) per paragraph. Each level keeps its own counter: a paragraph drops the
 * counters of deeper levels; no bullet or a character bullet ends its level's count; a number
 * continues its level's count under the same scheme and starts at 1 otherwise.
 */
export function bulletLabels(
  paragraphs: readonly { readonly bullet?: Bullet | undefined; readonly level: number }[],
): (string | undefined)[] {
  const counters = new Map<number, { scheme: AutoNumScheme; n: number }>();
  return paragraphs.map(({ bullet, level }) => {
    for (const deeper of [...counters.keys()]) if (deeper > level) counters.delete(deeper);
    if (!bullet || bullet.kind !== "autoNum") {
      counters.delete(level);
      return bullet?.kind === "char" ? bullet.value : undefined;
    }
    const counter = counters.get(level);
    const n = counter && counter.scheme === bullet.value ? counter.n + 1 : 1;
    counters.set(level, { scheme: bullet.value, n });
    return autoNumberLabel(bullet.value, n);
  });
}
