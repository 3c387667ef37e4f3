/**
 * Whether a click inside `container` used a command: it hit an enabled button that opens no popup,
 * neither itself nor through an element around it inside the container.
 */
export function isCommandClick(target: EventTarget | null, container: HTMLElement): boolean {
  const button = target instanceof Element ? target.closest("button") : null;
  if (!button || button.disabled || !container.contains(button)) return false;
  for (let node: Element | null = button; node && node !== container; node = node.parentElement) {
    const popup = node.getAttribute("aria-haspopup");
    if (popup !== null && popup !== "false") return false;
  }
  return true;
}

/** The first enabled control of a container that can take the focus. */
export function firstControl(container: HTMLElement | null): HTMLElement | null {
  return (
    container?.querySelector<HTMLElement>(
      'button:not(:disabled), input:not(:disabled), select:not(:disabled), [tabindex]:not([tabindex="-1"])',
    ) ?? null
  );
}
