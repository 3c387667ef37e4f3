// Markup built from elements and escaped texts: no text or attribute value given here becomes markup.

/** A built element's markup. */
export interface Markup {
  readonly html: string;
}

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"]/g, (c) => (c === "&" ? "&amp;" : c === "<" ? "&lt;" : c === ">" ? "&gt;" : "&quot;"));
}

const voidTags = new Set(["img", "meta"]);

/** One element: attributes left undefined are not written; string children are text. */
export function element(tag: string, attributes: Readonly<Record<string, string | undefined>>, ...children: (Markup | string)[]): Markup {
  const attrs = Object.entries(attributes)
    .flatMap(([name, value]) => (value === undefined ? [] : [` ${name}="${escapeHtml(value)}"`]))
    .join("");
  if (voidTags.has(tag)) return { html: `<${tag}${attrs}>` };
  const inner = children.map((child) => (typeof child === "string" ? escapeHtml(child) : child.html)).join("");
  return { html: `<${tag}${attrs}>${inner}</${tag}>` };
}

/** An inch length as the page's markup and style rules write it: at most three decimals, no trailing zeros. */
export function inches(value: number): string {
  const rounded = Math.round(value * 1000) / 1000;
  return `${Object.is(rounded, -0) ? 0 : rounded}in`;
}
