import type { ReactNode } from "react";
import { FormatIcon, Icon } from "../ui/Icon";
import type { FormatIconName, IconName } from "../ui/iconPaths";

/** A control's icon: a name of the interface set, or a drawing made at the size the form asks for. */
export type ControlIcon = IconName | ((size: number) => ReactNode);

export function drawIcon(icon: ControlIcon | undefined, size: number): ReactNode {
  if (icon === undefined) return null;
  if (typeof icon === "function") return icon(size);
  return <Icon name={icon} size={size} />;
}

/** A drawing of the formatting set as a control's icon. */
export function formatIcon(name: FormatIconName): ControlIcon {
  return (size) => <FormatIcon name={name} size={size} />;
}
