// A touch held still for half a second opens the context menu of what is under it, where the web
// view does not do so itself; the lift that follows must not click the menu that just opened.

export const holdMs = 500;
export const moveSlop = 10;
/** After a reported press, the next genuine context-menu event within this time is swallowed. */
export const nativeMenuMs = 1500;
/** Mouse events within this time after the lift, near it, are swallowed. */
export const afterLiftMs = 250;

interface Press {
  readonly pointer: number;
  readonly x: number;
  readonly y: number;
  readonly target: Element;
  readonly timer: ReturnType<typeof setTimeout>;
}

interface Reported {
  readonly pointer: number;
  x: number;
  y: number;
  /** When the swallowing ends; Infinity while the finger is still down. */
  until: number;
}

const near = (event: MouseEvent, x: number, y: number) => Math.hypot(event.clientX - x, event.clientY - y) <= moveSlop;

/** Installs the page-wide long-press handler on `view`; the returned function removes it. */
export function installLongPress(view: Window = window): () => void {
  let press: Press | undefined;
  let reported: Reported | undefined;
  let menuUntil = 0;

  const cancel = () => {
    if (press) clearTimeout(press.timer);
    press = undefined;
  };
  const fire = () => {
    const held = press;
    press = undefined;
    if (!held || !held.target.isConnected) return;
    held.target.dispatchEvent(
      new MouseEvent("contextmenu", {
        bubbles: true,
        cancelable: true,
        composed: true,
        clientX: held.x,
        clientY: held.y,
        button: 2,
        buttons: 0,
      }),
    );
    menuUntil = performance.now() + nativeMenuMs;
    reported = { pointer: held.pointer, x: held.x, y: held.y, until: Infinity };
  };

  const down = (event: PointerEvent) => {
    reported = undefined;
    cancel();
    if (event.pointerType !== "touch" || !event.isPrimary || !(event.target instanceof Element)) return;
    press = { pointer: event.pointerId, x: event.clientX, y: event.clientY, target: event.target, timer: setTimeout(fire, holdMs) };
  };
  const move = (event: PointerEvent) => {
    if (press?.pointer === event.pointerId && Math.hypot(event.clientX - press.x, event.clientY - press.y) > moveSlop) cancel();
  };
  const up = (event: PointerEvent) => {
    if (press?.pointer === event.pointerId) cancel();
    if (reported?.pointer === event.pointerId && reported.until === Infinity) {
      reported.x = event.clientX;
      reported.y = event.clientY;
      reported.until = performance.now() + afterLiftMs;
    }
  };
  const menu = (event: MouseEvent) => {
    if (!event.isTrusted) return;
    if (press) {
      // The web view opened a menu of its own for this press.
      cancel();
      return;
    }
    if (performance.now() < menuUntil) {
      menuUntil = 0;
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  };
  const mouse = (event: MouseEvent) => {
    if (!event.isTrusted || !reported) return;
    if (performance.now() > reported.until) {
      reported = undefined;
      return;
    }
    if (!near(event, reported.x, reported.y)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  };

  const listeners: [string, EventListener][] = [
    ["pointerdown", down as EventListener],
    ["pointermove", move as EventListener],
    ["pointerup", up as EventListener],
    ["pointercancel", up as EventListener],
    ["contextmenu", menu as EventListener],
    ["mousedown", mouse as EventListener],
    ["mouseup", mouse as EventListener],
    ["click", mouse as EventListener],
  ];
  for (const [type, listener] of listeners) view.addEventListener(type, listener, true);
  return () => {
    cancel();
    for (const [type, listener] of listeners) view.removeEventListener(type, listener, true);
  };
}
