// Tooltips are the web view's own, drawn from the "title" of what the pointer rests on, and they
// come back with the next movement of the pointer as long as that title is there. A control that is
// pressed, or whose popup is open, gives its title up until the pointer has left it and its popup
// has closed, so that its tooltip does not cover the menu or gallery it opened; a control that
// leaves the page takes its title with it (a held one is forgotten).

interface Held {
  readonly title: string;
}

const expanded = (element: Element) =>
  element.getAttribute("aria-expanded") === "true" || element.querySelector('[aria-expanded="true"]') !== null;

/** Installs the page-wide guard on `doc`; the returned function removes it and gives every title back. */
export function installTooltipGuard(doc: Document = document): () => void {
  const held = new Map<Element, Held>();

  const hold = (element: Element | null) => {
    if (!element || held.has(element)) return;
    const title = element.getAttribute("title");
    if (title === null || title === "") return;
    held.set(element, { title });
    element.removeAttribute("title");
  };
  /** `left`: the pointer has just left the element. */
  const giveBack = (element: Element, left: boolean, force = false) => {
    const entry = held.get(element);
    if (!entry) return;
    if (!force && (expanded(element) || (!left && element.matches(":hover")))) return;
    held.delete(element);
    // A title set anew while it was held (another text) stays.
    if (element.isConnected && !element.hasAttribute("title")) element.setAttribute("title", entry.title);
  };
  const sweep = () => {
    for (const element of [...held.keys()]) {
      if (element.isConnected) giveBack(element, false);
      else held.delete(element);
    }
  };

  const press = (event: Event) => {
    const target = event.target instanceof Element ? event.target : null;
    hold(target?.closest("[title]") ?? null);
  };
  const out = (event: PointerEvent) => {
    const to = event.relatedTarget instanceof Node ? event.relatedTarget : null;
    for (const element of [...held.keys()]) if (!to || !element.contains(to)) giveBack(element, true);
  };
  const watcher = new MutationObserver((records) => {
    for (const record of records) {
      const element = record.target;
      if (!(element instanceof Element)) continue;
      if (element.getAttribute("aria-expanded") === "true") hold(element.closest("[title]"));
    }
    sweep();
  });
  doc.addEventListener("pointerdown", press, true);
  doc.addEventListener("pointerout", out, true);
  watcher.observe(doc, { subtree: true, attributes: true, attributeFilter: ["aria-expanded"] });
  return () => {
    doc.removeEventListener("pointerdown", press, true);
    doc.removeEventListener("pointerout", out, true);
    watcher.disconnect();
    for (const element of [...held.keys()]) giveBack(element, true, true);
  };
}
