// The ink tools' keys on the window, in the capture phase ahead of the show's keys.
import { useEffect, useLayoutEffect, useRef } from "react";
import type { NodeId } from "../../model";
import { isInShowField } from "../controller/input";
import { toolKey, type ShowTools } from "./tools";

export function useToolKeys(
  setTools: (update: (tools: ShowTools) => ShowTools) => void,
  slide: NodeId | undefined,
  pointer: { readonly current: { x: number; y: number } },
  enabled: boolean,
  tools: ShowTools,
): void {
  const latest = useRef({ setTools, slide, tools });
  useLayoutEffect(() => {
    latest.current = { setTools, slide, tools };
  });
  useEffect(() => {
    if (!enabled) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.altKey || isInShowField(event)) return;
      const { tools: now, slide: at, setTools: set } = latest.current;
      const next = toolKey(now, { key: event.key, mod: event.ctrlKey || event.metaKey }, at, pointer.current);
      if (!next) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      latest.current = { ...latest.current, tools: next };
      set(() => next);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [enabled, pointer]);
}
