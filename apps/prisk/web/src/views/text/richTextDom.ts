// Rich text as page elements, and the map between page positions and editable-text offsets. The
// element holds one block per paragraph; a paragraph starts where the previous ones' texts end
// plus one separator each, so the offsets are those of the body's editable text. Elements are
// made one by one, never from markup, so that no run text can become markup.

export interface RichRun {
  readonly text: string;
  /** CSS properties of the run's element. */
  readonly style?: Readonly<Record<string, string>>;
  readonly link?: boolean;
  /** The kind of the run's field. */
  readonly field?: string;
}

export interface RichBullet {
  readonly label: string;
  /** CSS values of the label's width, font and colour. */
  readonly width: string;
  readonly font: string;
  readonly color: string;
}

export interface RichParagraph {
  readonly level: number;
  readonly runs: readonly RichRun[];
  /** CSS properties of the paragraph's block. */
  readonly style?: Readonly<Record<string, string>>;
  readonly bullet?: RichBullet;
  /**
   * The font an empty paragraph keeps its height with; when given, a paragraph with text has font
   * size 0, so that only its runs make its lines.
   */
  readonly emptyFont?: string;
}

const TEXT_NODE = 3;

function styled(element: HTMLElement, style: Readonly<Record<string, string>> | undefined): void {
  if (!style) return;
  for (const [name, value] of Object.entries(style)) element.style.setProperty(name, value);
}

// The look of each block built, without its text: a block of the same look takes new text in place.
const looks = new WeakMap<Element, string>();

function lookOf(paragraph: RichParagraph): string {
  const runs = paragraph.runs.filter((r) => r.text.length > 0);
  const broken = /[\n\v]$/.test(runs[runs.length - 1]?.text ?? "");
  return JSON.stringify([
    paragraph.level,
    paragraph.style,
    paragraph.bullet,
    paragraph.emptyFont,
    runs.map((r) => [r.style, r.link, r.field]),
    broken,
  ]);
}

/** Gives a block built with the same look the paragraph's text; false when the look differs. */
function retext(block: Element, paragraph: RichParagraph): boolean {
  if (looks.get(block) !== lookOf(paragraph)) return false;
  const runs = paragraph.runs.filter((r) => r.text.length > 0);
  const spans = [...block.children].filter((c) => c.nodeName !== "BR");
  runs.forEach((run, i) => {
    const text = spans[i]?.firstChild;
    const shown = run.text.replaceAll("\v", "\n");
    if (text && text.nodeType === TEXT_NODE && (text as Text).data !== shown) (text as Text).data = shown;
  });
  return true;
}

function paragraphElement(doc: Document, paragraph: RichParagraph, index: number): HTMLElement {
  const block = doc.createElement("div");
  looks.set(block, lookOf(paragraph));
  block.dataset["p"] = String(index);
  block.dataset["level"] = String(paragraph.level);
  styled(block, paragraph.style);
  const bullet = paragraph.bullet;
  if (bullet) {
    block.dataset["bullet"] = bullet.label;
    block.style.setProperty("--bullet-width", bullet.width);
    block.style.setProperty("--bullet-font", bullet.font);
    block.style.setProperty("--bullet-color", bullet.color);
  }
  const runs = paragraph.runs.filter((r) => r.text.length > 0);
  if (paragraph.emptyFont !== undefined) {
    if (runs.length === 0) block.style.setProperty("font", paragraph.emptyFont);
    else block.style.setProperty("font-size", "0");
  }
  let last: HTMLElement | undefined;
  for (const run of runs) {
    const span = doc.createElement(run.link ? "a" : "span");
    styled(span, run.style);
    if (run.field !== undefined) span.dataset["field"] = run.field;
    span.textContent = run.text.replaceAll("\v", "\n");
    block.append(span);
    last = span;
  }
  // A line break after the last text lets the caret stand on the line it opens; inside the run,
  // so that the line takes the run's height.
  if (!last) block.append(doc.createElement("br"));
  else if (/[\n\v]$/.test(last.textContent)) last.append(doc.createElement("br"));
  return block;
}

/** Fills the element with one block per paragraph (its children replaced). */
export function buildRichTextDom(element: HTMLElement, paragraphs: readonly RichParagraph[]): void {
  const doc = element.ownerDocument;
  element.replaceChildren(...paragraphs.map((p, i) => paragraphElement(doc, p, i)));
}

/**
 * Brings an element built from paragraphs with the keys given (JSON of each paragraph) to new
 * paragraphs, making only the blocks between the unchanged ones at either end; without keys, or when
 * the element no longer holds one block per key, it is built whole. Gives the new keys.
 */
export function patchRichTextDom(
  element: HTMLElement,
  paragraphs: readonly RichParagraph[],
  keys: readonly string[] | undefined,
): string[] {
  const next = paragraphs.map((p) => JSON.stringify(p));
  const blocks = element.children;
  if (!keys || blocks.length !== keys.length) {
    buildRichTextDom(element, paragraphs);
    return next;
  }
  let head = 0;
  while (head < keys.length && head < next.length && keys[head] === next[head]) head++;
  let tail = 0;
  while (tail < keys.length - head && tail < next.length - head && keys[keys.length - 1 - tail] === next[next.length - 1 - tail]) tail++;
  if (head === keys.length && head === next.length) return next;
  const doc = element.ownerDocument;
  // Text typed into paragraphs of the same look changes their text only.
  if (keys.length === next.length && paragraphs.slice(head, next.length - tail).every((p, i) => retext(blocks[head + i] as Element, p)))
    return next;
  const after = blocks[keys.length - tail] ?? null;
  for (let i = keys.length - tail - 1; i >= head; i--) blocks[i]?.remove();
  for (let i = head; i < next.length - tail; i++) element.insertBefore(paragraphElement(doc, paragraphs[i] as RichParagraph, i), after);
  for (let i = next.length - tail; i < next.length; i++) {
    const block = blocks[i] as HTMLElement | undefined;
    if (block) block.dataset["p"] = String(i);
  }
  return next;
}

function blocks(root: Element): Element[] {
  return [...root.children];
}

function textLength(node: Node): number {
  return node.textContent?.length ?? 0;
}

/** The text length from the start of `within` to the position (node, offset) inside it. */
function lengthUpTo(within: Node, node: Node, offset: number): number {
  let count = 0;
  let done = false;
  const visit = (n: Node) => {
    if (done) return;
    if (n === node) {
      if (n.nodeType === TEXT_NODE) count += Math.min(offset, textLength(n));
      else {
        const kids = n.childNodes;
        for (let i = 0; i < offset && i < kids.length; i++) visit(kids[i] as Node);
      }
      done = true;
      return;
    }
    if (n.nodeType === TEXT_NODE) {
      count += textLength(n);
      return;
    }
    for (const child of n.childNodes) {
      visit(child);
      if (done) return;
    }
  };
  visit(within);
  return count;
}

/** The editable-text offset of a page position; 0 for one outside every paragraph. */
export function measureDomOffset(root: Element, node: Node, offset: number): number {
  const paragraphs = blocks(root);
  if (node === root) {
    let at = 0;
    for (let i = 0; i < paragraphs.length; i++) {
      if (i >= offset) return at;
      at += textLength(paragraphs[i] as Element) + (i < paragraphs.length - 1 ? 1 : 0);
    }
    return at;
  }
  let start = 0;
  for (const paragraph of paragraphs) {
    if (paragraph === node || paragraph.contains(node)) return start + lengthUpTo(paragraph, node, offset);
    start += textLength(paragraph) + 1;
  }
  return 0;
}

function textNodes(node: Node, out: Text[] = []): Text[] {
  for (const child of node.childNodes) {
    if (child.nodeType === TEXT_NODE) out.push(child as Text);
    else textNodes(child, out);
  }
  return out;
}

/** The page position of an editable-text offset (clamped to the text). */
export function locateDomPoint(root: Element, offset: number): { node: Node; offset: number } {
  const paragraphs = blocks(root);
  let left = Math.max(0, offset);
  for (let i = 0; i < paragraphs.length; i++) {
    const paragraph = paragraphs[i] as Element;
    const length = textLength(paragraph);
    const last = i === paragraphs.length - 1;
    if (left > length && !last) {
      left -= length + 1;
      continue;
    }
    const texts = textNodes(paragraph);
    for (const text of texts) {
      if (left <= text.data.length) return { node: text, offset: left };
      left -= text.data.length;
    }
    const end = texts[texts.length - 1];
    return end ? { node: end, offset: end.data.length } : { node: paragraph, offset: 0 };
  }
  return { node: root, offset: 0 };
}

export interface DomRange {
  readonly start: number;
  readonly end: number;
  readonly backward: boolean;
}

/** The page selection as offsets, or none when it is not wholly inside the element. */
export function domSelection(root: Element): DomRange | undefined {
  const selection = root.ownerDocument.getSelection();
  if (!selection || selection.rangeCount === 0) return undefined;
  const { anchorNode, focusNode } = selection;
  if (!anchorNode || !focusNode || !root.contains(anchorNode) || !root.contains(focusNode)) return undefined;
  const anchor = measureDomOffset(root, anchorNode, selection.anchorOffset);
  const focus = measureDomOffset(root, focusNode, selection.focusOffset);
  return { start: Math.min(anchor, focus), end: Math.max(anchor, focus), backward: focus < anchor };
}

/** Puts the page selection on the offsets; a failure on a detached node is ignored. */
export function setDomSelection(root: Element, start: number, end: number, backward = false): void {
  const selection = root.ownerDocument.getSelection();
  if (!selection) return;
  const a = locateDomPoint(root, backward ? end : start);
  const b = locateDomPoint(root, backward ? start : end);
  try {
    selection.setBaseAndExtent(a.node, a.offset, b.node, b.offset);
  } catch {
    // The element was rebuilt or left the page meanwhile.
  }
}

/**
 * The element's text as the browser left it: text nodes as they are, elements other than line
 * breaks by their text with line feeds written as U+000B, joined by "\n".
 */
export function readDomText(root: Element): string {
  const parts: string[] = [];
  for (const child of root.childNodes) {
    if (child.nodeType === TEXT_NODE) parts.push((child as Text).data);
    else if (child.nodeName !== "BR") parts.push((child.textContent ?? "").replaceAll("\n", "\v"));
  }
  return parts.join("\n");
}

type CaretLookup = Document & {
  caretPositionFromPoint?: (x: number, y: number) => { readonly offsetNode: Node; readonly offset: number } | null;
  caretRangeFromPoint?: (x: number, y: number) => Range | null;
};

/**
 * The editable-text offset at a window point, the point first brought inside the element (so that a
 * point beside or below the lines finds the nearest one); none where the page cannot tell.
 */
export function offsetAtPoint(root: HTMLElement, x: number, y: number): number | undefined {
  const box = root.getBoundingClientRect();
  if (box.width <= 0 || box.height <= 0) return undefined;
  const px = Math.min(Math.max(x, box.left + 1), box.right - 1);
  const py = Math.min(Math.max(y, box.top + 1), box.bottom - 1);
  const doc = root.ownerDocument as CaretLookup;
  let found: { node: Node; offset: number } | undefined;
  const position = doc.caretPositionFromPoint?.(px, py);
  if (position) found = { node: position.offsetNode, offset: position.offset };
  if (!found) {
    const range = doc.caretRangeFromPoint?.(px, py);
    if (range) found = { node: range.startContainer, offset: range.startOffset };
  }
  if (!found || !root.contains(found.node)) return undefined;
  return measureDomOffset(root, found.node, found.offset);
}
