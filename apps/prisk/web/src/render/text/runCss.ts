// CSS of a formatted run where text is shown as HTML (the outline view).
import type { FontFace, RunProperties, Theme } from "../../model";
import { resolveColor } from "../../color/color";

function familyOf(face: FontFace, theme: Theme | undefined): string | undefined {
  if (face.kind === "named") return face.value || undefined;
  const name = face.value.startsWith("major") ? theme?.fonts.majorLatin : theme?.fonts.minorLatin;
  return name || undefined;
}

export function runCss(props: RunProperties, theme: Theme | undefined): Record<string, string> {
  const css: Record<string, string> = {};
  if (props.bold !== undefined) css["font-weight"] = props.bold ? "700" : "400";
  if (props.italic) css["font-style"] = "italic";
  const decoration = [props.underline && props.underline !== "none" ? "underline" : "", props.strike ? "line-through" : ""].filter(Boolean);
  if (decoration.length > 0) css["text-decoration"] = decoration.join(" ");
  if (props.color && props.color.kind !== "auto") css["color"] = `#${resolveColor(theme, props.color)}`;
  if (props.size !== undefined) css["font-size"] = `${Math.min(28, Math.max(8, props.size / 200))}pt`;
  const family = props.font ? familyOf(props.font, theme) : undefined;
  if (family) css["font-family"] = `"${family.replace(/["\\]/g, "")}", sans-serif`;
  return css;
}
