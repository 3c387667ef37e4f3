// A slide transition as keyframes for the two page layers of the slide player: the incoming
// slide's, the outgoing slide's, which of them is on top and how the container looks meanwhile.
import type { Transition } from "../../model";
import { transitions } from "../../catalogue/catalogue";

export type Keyframe = Readonly<Record<string, string | number>>;

export interface TransitionPlan {
  readonly incoming?: readonly Keyframe[];
  readonly outgoing?: readonly Keyframe[];
  readonly outgoingOnTop: boolean;
  readonly durationMs: number;
  readonly stage?: Readonly<Record<string, string>>;
}

const unitVectors: Readonly<Record<string, readonly [number, number]>> = {
  left: [-1, 0],
  right: [1, 0],
  up: [0, -1],
  down: [0, 1],
  leftUp: [-1, -1],
  rightUp: [1, -1],
  leftDown: [-1, 1],
  rightDown: [1, 1],
};

/** A number as CSS writes it: rounded away from float noise, never "-0". */
function n(v: number): string {
  const r = Math.round(v * 1e6) / 1e6;
  return r === 0 ? "0" : String(r);
}

const T = (a: number, b: number) => `translate(${n(a * 100)}%, ${n(b * 100)}%)`;
const P = "perspective(1600px)";
const fadeIn: readonly Keyframe[] = [{ opacity: 0 }, { opacity: 1 }];
const fadeOut: readonly Keyframe[] = [{ opacity: 1 }, { opacity: 0 }];
const black = { background: "#000" } as const;
const perspective = { perspective: "1600px" } as const;

type Layers = Omit<TransitionPlan, "durationMs">;

interface Params {
  readonly direction: string | undefined;
  readonly option: string | undefined;
  readonly dx: number;
  readonly dy: number;
  readonly g: number;
  readonly m: number;
}

function layers(kind: string, { direction: u, option, dx, dy, g, m }: Params): Layers | undefined {
  switch (kind) {
    case "fade":
    case "morph":
      return { incoming: fadeIn, outgoingOnTop: false };
    case "push":
      return {
        incoming: [{ transform: T(-dx, -dy) }, { transform: T(0, 0) }],
        outgoing: [{ transform: T(0, 0) }, { transform: T(dx, dy) }],
        outgoingOnTop: false,
      };
    case "cover":
      return { incoming: [{ transform: T(-dx, -dy) }, { transform: T(0, 0) }], outgoingOnTop: false };
    case "wipe": {
      const from = dx < 0 ? "inset(0 0 0 100%)" : dx > 0 ? "inset(0 100% 0 0)" : dy < 0 ? "inset(100% 0 0 0)" : "inset(0 0 100% 0)";
      return { incoming: [{ clipPath: from }, { clipPath: "inset(0 0 0 0)" }], outgoingOnTop: false };
    }
    case "split": {
      const middle = u === "horizontalIn" || u === "horizontalOut" ? "inset(50% 0 50% 0)" : "inset(0 50% 0 50%)";
      if (u === "horizontalIn" || u === "verticalIn")
        return { outgoing: [{ clipPath: "inset(0 0 0 0)" }, { clipPath: middle }], outgoingOnTop: true };
      return { incoming: [{ clipPath: middle }, { clipPath: "inset(0 0 0 0)" }], outgoingOnTop: false };
    }
    case "zoom":
      if (u === "in")
        return {
          incoming: [
            { transform: "scale(0.3)", opacity: 0 },
            { transform: "scale(1)", opacity: 1 },
          ],
          outgoingOnTop: true,
        };
      return {
        outgoing: [
          { transform: "scale(1)", opacity: 1 },
          { transform: "scale(0.3)", opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "reveal":
      if (option === "throughBlack")
        return {
          incoming: [{ opacity: 0 }, { opacity: 0, offset: 0.5 }, { opacity: 1 }],
          outgoing: [
            { transform: T(0, 0), filter: "brightness(1)" },
            { transform: T(-0.3 * g, 0), filter: "brightness(0)" },
          ],
          outgoingOnTop: true,
          stage: black,
        };
      return {
        incoming: fadeIn,
        outgoing: [
          { transform: T(0, 0), opacity: 1 },
          { transform: T(-0.3 * g, 0), opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "shred": {
      const outgoing: Keyframe[] = [
        { filter: "blur(0px)", opacity: 1, transform: "scaleY(1)" },
        { filter: option === "particles" ? "blur(6px) contrast(3)" : "blur(2px)", opacity: 0, transform: "scaleY(0.6)" },
      ];
      if (u === "out")
        return {
          incoming: [
            { clipPath: "circle(0% at 50% 50%)", opacity: 1 },
            { clipPath: "circle(75% at 50% 50%)", opacity: 1 },
          ],
          outgoing,
          outgoingOnTop: false,
        };
      return {
        incoming: [
          { clipPath: "inset(0 0 0 0)", opacity: 0 },
          { clipPath: "inset(0 0 0 0)", opacity: 1 },
        ],
        outgoing,
        outgoingOnTop: true,
      };
    }
    case "fallOver": {
      const transformOrigin = g > 0 ? "0% 100%" : "100% 100%";
      return {
        outgoing: [
          { transform: `${P} rotateX(0deg)`, transformOrigin },
          { transform: `${P} rotateX(-90deg) rotateZ(${n(8 * g)}deg)`, opacity: 0.6, transformOrigin },
        ],
        outgoingOnTop: true,
      };
    }
    case "drape":
      return {
        outgoing: [
          { clipPath: "inset(0 0 0 0)", transform: "skewY(0deg)" },
          { clipPath: g > 0 ? "inset(0 0 0 100%)" : "inset(0 100% 0 0)", transform: `skewY(${n(6 * g)}deg)` },
        ],
        outgoingOnTop: true,
      };
    case "curtains":
      return {
        outgoing: [
          { clipPath: "polygon(0 0, 50% 0, 50% 100%, 0 100%, 0 0, 100% 0, 100% 100%, 50% 100%, 50% 0)" },
          { clipPath: "polygon(0 0, 0 0, 0 100%, 0 100%, 0 0, 100% 0, 100% 100%, 100% 100%, 100% 0)" },
        ],
        outgoingOnTop: true,
      };
    case "wind":
      return {
        incoming: [
          { transform: T(0.1 * g, 0), opacity: 0 },
          { transform: T(0, 0), opacity: 1 },
        ],
        outgoing: [
          { transform: "translate(0, 0) skewX(0deg)", opacity: 1 },
          { transform: `translate(${n(-60 * g)}%, -10%) skewX(${n(20 * g)}deg)`, opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "prestige":
      return {
        incoming: [
          { transform: `${P} rotateX(20deg) scale(0.8)`, opacity: 0 },
          { transform: `${P} rotateX(0deg) scale(1)`, opacity: 1 },
        ],
        outgoing: [
          { transform: `${P} rotateX(0deg)`, opacity: 1 },
          { transform: `${P} rotateX(-60deg) translateY(30%)`, opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "fracture":
      return {
        incoming: fadeIn,
        outgoing: [
          { clipPath: "polygon(0 0, 100% 0, 100% 100%, 0 100%)", filter: "contrast(1)", opacity: 1, transform: "scale(1)" },
          { clipPath: "polygon(20% 30%, 60% 10%, 80% 70%, 30% 90%)", filter: "contrast(1.6)", opacity: 0, transform: "scale(1.2)" },
        ],
        outgoingOnTop: true,
      };
    case "crush":
      return {
        incoming: fadeIn,
        outgoing: [
          { transform: "scale(1)", filter: "contrast(1)", opacity: 1 },
          { transform: "scale(0.05) rotate(25deg)", filter: "contrast(2)", opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "peelOff": {
      const transformOrigin = g > 0 ? "100% 0%" : "0% 0%";
      return {
        outgoing: [
          { transform: `${P} rotateY(0deg) translateX(0)`, opacity: 1, transformOrigin },
          { transform: `${P} rotateY(${n(-100 * g)}deg) translateX(${n(-20 * g)}%)`, opacity: 0, transformOrigin },
        ],
        outgoingOnTop: true,
      };
    }
    case "pageCurl": {
      const transformOrigin = `${g > 0 ? "100%" : "0%"} ${option === "single" ? "100%" : "50%"}`;
      return {
        outgoing: [
          { transform: `${P} rotateY(0deg)`, opacity: 1, transformOrigin },
          { transform: `${P} rotateY(${n(-120 * g)}deg)`, opacity: 0.2, transformOrigin },
        ],
        outgoingOnTop: true,
      };
    }
    case "airplane":
      return {
        incoming: fadeIn,
        outgoing: [
          { transform: "translate(0,0) rotate(0deg) scale(1)", opacity: 1 },
          { transform: `translate(${n(-120 * g)}%, -80%) rotate(${n(-25 * g)}deg) scale(0.2)`, opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "origami":
      return {
        incoming: fadeIn,
        outgoing: [
          { transform: `${P} rotateY(0deg) scale(1)`, opacity: 1 },
          { transform: `${P} rotateY(${n(90 * g)}deg) scale(0.3)`, opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "honeycomb":
      return {
        incoming: [
          { clipPath: "polygon(50% 50%, 50% 50%, 50% 50%, 50% 50%, 50% 50%, 50% 50%)" },
          { clipPath: "polygon(25% -50%, 75% -50%, 150% 50%, 75% 150%, 25% 150%, -50% 50%)" },
        ],
        outgoing: [
          { transform: "scale(1)", opacity: 1 },
          { transform: "scale(1.1)", opacity: 0.4 },
        ],
        outgoingOnTop: false,
      };
    case "glitter":
      return {
        incoming: [
          { opacity: 0, filter: option === "hexagons" ? "saturate(0) contrast(4)" : "contrast(4)", transform: T(-0.05 * dx, -0.05 * dy) },
          { opacity: 1, filter: "none", transform: T(0, 0) },
        ],
        outgoing: fadeOut,
        outgoingOnTop: false,
      };
    case "vortex":
      return {
        incoming: [
          { opacity: 0, transform: "rotate(-30deg) scale(1.6)", filter: "blur(8px)" },
          { opacity: 1, transform: "rotate(0) scale(1)", filter: "blur(0)" },
        ],
        outgoing: [
          { transform: "rotate(0) scale(1)", opacity: 1 },
          { transform: `rotate(${n(90 * m)}deg) scale(0.2)`, opacity: 0 },
        ],
        outgoingOnTop: true,
      };
    case "ripple":
      return {
        incoming: [
          { clipPath: "circle(0% at 50% 50%)", filter: "blur(4px)" },
          { clipPath: "circle(75% at 50% 50%)", filter: "blur(0)" },
        ],
        outgoingOnTop: false,
      };
    case "switch":
      return {
        incoming: [
          { transform: `${P} translateX(${n(30 * g)}%) rotateY(${n(-50 * g)}deg)`, opacity: 0.4 },
          { transform: `${P} translateX(0) rotateY(0)`, opacity: 1 },
        ],
        outgoing: [
          { transform: `${P} translateX(0) rotateY(0)`, opacity: 1 },
          { transform: `${P} translateX(${n(-30 * g)}%) rotateY(${n(50 * g)}deg)`, opacity: 0.4 },
        ],
        outgoingOnTop: false,
        stage: perspective,
      };
    case "flip":
      return {
        incoming: [
          { transform: `${P} rotateY(${n(-180 * g)}deg)`, backfaceVisibility: "hidden" },
          { transform: `${P} rotateY(0deg)`, backfaceVisibility: "hidden" },
        ],
        outgoing: [
          { transform: `${P} rotateY(0deg)`, backfaceVisibility: "hidden" },
          { transform: `${P} rotateY(${n(180 * g)}deg)`, backfaceVisibility: "hidden" },
        ],
        outgoingOnTop: true,
        stage: perspective,
      };
    case "gallery":
      return {
        incoming: [
          { transform: `translateX(${n(100 * g)}%) scale(0.8)` },
          { transform: `translateX(${n(50 * g)}%) scale(0.8)`, offset: 0.4 },
          { transform: "translateX(0) scale(1)" },
        ],
        outgoing: [
          { transform: "translateX(0) scale(1)" },
          { transform: `translateX(${n(-50 * g)}%) scale(0.8)`, offset: 0.6 },
          { transform: `translateX(${n(-100 * g)}%) scale(0.8)` },
        ],
        outgoingOnTop: false,
        stage: black,
      };
    case "cube":
    case "box": {
      const axis = dy !== 0 ? "X" : "Y";
      const k = (dy !== 0 ? -dy : dx) * (kind === "box" ? -1 : 1);
      const origin = (y: number) => {
        const edge = y > 0 ? "0%" : "100%";
        return axis === "Y" ? `${edge} 50%` : `50% ${edge}`;
      };
      return {
        incoming: [
          { transform: `${P} rotate${axis}(${n(90 * k)}deg)`, transformOrigin: origin(-k) },
          { transform: `${P} rotate${axis}(0deg)`, transformOrigin: origin(-k) },
        ],
        outgoing: [
          { transform: `${P} rotate${axis}(0deg)`, transformOrigin: origin(k) },
          { transform: `${P} rotate${axis}(${n(-90 * k)}deg)`, transformOrigin: origin(k) },
        ],
        outgoingOnTop: true,
        stage: black,
      };
    }
    case "doors": {
      const horizontal = u === "horizontal";
      return {
        incoming: [
          { transform: "scale(0.8)", opacity: 0 },
          { transform: "scale(1)", opacity: 1 },
        ],
        outgoing: [
          { clipPath: "inset(0 0 0 0)", transform: `${P} rotateY(0)` },
          horizontal
            ? { clipPath: "inset(50% 0 50% 0)", transform: `${P} rotateX(80deg)` }
            : { clipPath: "inset(0 50% 0 50%)", transform: `${P} rotateY(80deg)` },
        ],
        outgoingOnTop: true,
        stage: black,
      };
    }
    default:
      // "none", "cut" and kinds the page does not know change at once.
      return undefined;
  }
}

export function transitionPlan(transition: Transition | undefined): TransitionPlan | undefined {
  if (!transition || !(transition.durationMs > 0)) return undefined;
  const entry = transitions[transition.kind];
  const direction = transition.direction ?? entry?.defaultDirection;
  const option = transition.option ?? entry?.defaultOption;
  const [dx, dy] = (direction !== undefined ? unitVectors[direction] : undefined) ?? [0, 0];
  const planned = layers(transition.kind, { direction, option, dx, dy, g: direction === "right" ? -1 : 1, m: dx < 0 || dy < 0 ? 1 : -1 });
  return planned && { ...planned, durationMs: transition.durationMs };
}
