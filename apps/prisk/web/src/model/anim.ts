// Animations and transitions as the engine writes them.
import type { MediaId, NodeId } from "./ids";

export type AnimationClass = "entrance" | "emphasis" | "exit" | "path" | "media";
export type Trigger = "onClick" | "withPrevious" | "afterPrevious";

export interface Animation {
  readonly id: NodeId;
  readonly shape: NodeId;
  readonly kind: AnimationClass;
  readonly effect: string;
  readonly trigger?: Trigger;
  readonly durationMs: number;
  readonly delayMs?: number;
  readonly direction?: string;
  readonly amount?: number;
  readonly color?: string;
  readonly path?: string;
  readonly autoReverse?: boolean;
  readonly repeat?:
    { readonly kind: "times"; readonly value: number } | { readonly kind: "untilNextClick" } | { readonly kind: "untilEndOfSlide" };
  readonly rewind?: boolean;
  readonly build?: { readonly level: number; readonly reverse?: boolean; readonly animateBackground?: boolean };
  readonly iterate?: { readonly unit: "word" | "letter"; readonly delayPct: number };
  readonly startOn?:
    | { readonly kind: "click"; readonly value: NodeId }
    | { readonly kind: "bookmark"; readonly value: { readonly shape: NodeId; readonly name: string } };
}

export type TransitionSound =
  { readonly kind: "stopPrevious" } | { readonly kind: "play"; readonly value: { readonly media: MediaId; readonly loop: boolean } };

export interface Transition {
  readonly kind: string;
  readonly direction?: string;
  readonly option?: string;
  readonly durationMs: number;
  readonly advanceOnClick?: boolean;
  readonly advanceAfterMs?: number;
  readonly sound?: TransitionSound;
}
