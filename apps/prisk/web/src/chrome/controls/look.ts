// The common look of the controls: rounded, token colours, the hover, pressed and open states, a
// 2 px focus outline offset by 1 px, and 40 % opacity with a not-allowed cursor when disabled.
export const controlLook =
  "rounded text-ui-fg hover:bg-ui-hover aria-pressed:bg-ui-active aria-expanded:bg-ui-hover focus-visible:outline-2 focus-visible:outline-offset-1 focus-visible:outline-ui-focus disabled:cursor-not-allowed disabled:opacity-40 disabled:hover:bg-transparent";

/** A menu item's look; checked radio items keep the active background. */
export const itemLook =
  "flex w-full items-center gap-2 rounded px-2 py-1 text-left text-sm text-ui-fg hover:bg-ui-hover aria-checked:bg-ui-active focus:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus disabled:cursor-not-allowed disabled:opacity-40";
