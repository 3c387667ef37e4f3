// The small pictures of the galleries: a transition's two pages, an effect's star, path or play
// triangle in its class colour.
import type { AnimationClass } from "../../model";

export const classColors: Readonly<Record<AnimationClass, string>> = {
  entrance: "#2f9e44",
  emphasis: "#d4a017",
  exit: "#e03131",
  path: "#4c6ef5",
  media: "#868e96",
};

export function TransitionPicture({ kind, size = 28 }: { readonly kind: string; readonly size?: number }) {
  return (
    <svg width={size} height={size * 0.75} viewBox="0 0 32 24" aria-hidden="true" data-kind={kind}>
      <rect x="1" y="1" width="20" height="15" rx="1" fill="none" stroke="currentColor" strokeWidth="1.5" />
      {kind === "none" ? null : (
        <rect x="10" y="8" width="20" height="15" rx="1" fill="currentColor" opacity="0.35" stroke="currentColor" />
      )}
    </svg>
  );
}

export function EffectPicture({ cls, size = 24 }: { readonly cls: AnimationClass; readonly size?: number }) {
  const color = classColors[cls];
  let body;
  if (cls === "path") body = <path d="M3 18 C 8 4, 14 20, 21 6" fill="none" stroke={color} strokeWidth="2" strokeDasharray="3 2" />;
  else if (cls === "media") body = <path d="M7 4 L19 12 L7 20 Z" fill={color} />;
  else body = <path d="M12 2 L14.9 8.6 L22 9.3 L16.6 14 L18.2 21 L12 17.3 L5.8 21 L7.4 14 L2 9.3 L9.1 8.6 Z" fill={color} />;
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden="true" data-class={cls}>
      {body}
    </svg>
  );
}
