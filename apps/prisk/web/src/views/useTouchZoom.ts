// Pinch to zoom and one-finger pan of the canvas area on touch screens.
import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";
import { pinchFactor } from "./canvasBox";

type Gesture =
  | { readonly kind: "pinch"; readonly distance: number; readonly factor: number }
  | { readonly kind: "pan"; readonly x: number; readonly y: number; readonly left: number; readonly top: number };

/** A point of the stage to keep under the pinch's midpoint: fractions of the host's box, offset in the area. */
interface Anchor {
  readonly fx: number;
  readonly fy: number;
  readonly ox: number;
  readonly oy: number;
}

const distanceOf = (a: Touch, b: Touch) => Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY);

/** The touch zoom factor (1 until pinched); the area's listeners may cancel the browser's own handling. */
export function useTouchZoom(area: RefObject<HTMLElement | null>, host: RefObject<HTMLElement | null>): number {
  const [factor, setFactor] = useState(1);
  const factorRef = useRef(1);
  const anchor = useRef<Anchor | null>(null);
  useEffect(() => {
    const box = area.current;
    if (!box) return;
    let gesture: Gesture | null = null;
    const start = (event: TouchEvent) => {
      const [a, b] = [event.touches[0], event.touches[1]];
      if (a && b) {
        gesture = { kind: "pinch", distance: Math.max(1, distanceOf(a, b)), factor: factorRef.current };
        event.preventDefault();
      } else if (a && event.touches.length === 1) {
        const scrolls = box.scrollWidth - box.clientWidth > 1 || box.scrollHeight - box.clientHeight > 1;
        gesture = scrolls ? { kind: "pan", x: a.clientX, y: a.clientY, left: box.scrollLeft, top: box.scrollTop } : null;
      }
    };
    const move = (event: TouchEvent) => {
      const [a, b] = [event.touches[0], event.touches[1]];
      if (gesture?.kind === "pinch" && a && b) {
        event.preventDefault();
        const next = pinchFactor(gesture.factor, gesture.distance, distanceOf(a, b));
        if (next === factorRef.current) return;
        const stage = host.current?.getBoundingClientRect();
        const own = box.getBoundingClientRect();
        const mx = (a.clientX + b.clientX) / 2;
        const my = (a.clientY + b.clientY) / 2;
        if (stage && stage.width > 0 && stage.height > 0) {
          anchor.current = {
            fx: (mx - stage.left) / stage.width,
            fy: (my - stage.top) / stage.height,
            ox: mx - own.left,
            oy: my - own.top,
          };
        }
        factorRef.current = next;
        setFactor(next);
      } else if (gesture?.kind === "pan" && a) {
        event.preventDefault();
        box.scrollTo(gesture.left - (a.clientX - gesture.x), gesture.top - (a.clientY - gesture.y));
      }
    };
    const end = (event: TouchEvent) => {
      if (event.touches.length === 0 || gesture?.kind === "pinch") gesture = null;
    };
    const options = { passive: false };
    box.addEventListener("touchstart", start, options);
    box.addEventListener("touchmove", move, options);
    box.addEventListener("touchend", end);
    box.addEventListener("touchcancel", end);
    return () => {
      box.removeEventListener("touchstart", start);
      box.removeEventListener("touchmove", move);
      box.removeEventListener("touchend", end);
      box.removeEventListener("touchcancel", end);
    };
  }, [area, host]);
  // After the layout of a new factor the same point of the stage goes back under the fingers.
  useLayoutEffect(() => {
    const kept = anchor.current;
    const box = area.current;
    const stage = host.current?.getBoundingClientRect();
    if (!kept || !box || !stage) return;
    anchor.current = null;
    const own = box.getBoundingClientRect();
    box.scrollBy(stage.left - own.left + kept.fx * stage.width - kept.ox, stage.top - own.top + kept.fy * stage.height - kept.oy);
  }, [factor, area, host]);
  return factor;
}
