import { RibbonButton, type RibbonButtonProps } from "./RibbonButton";

/** One large command of a ribbon group: what a large RibbonButton takes; its label keys it in the group. */
export type LargeButton = Omit<RibbonButtonProps, "size" | "showLabel">;

/** Large buttons side by side in a ribbon group, each with its label under its icon. */
export function LargeButtons({ buttons }: { readonly buttons: readonly LargeButton[] }) {
  return (
    <>
      {buttons.map((button) => (
        <RibbonButton key={button.label} {...button} size="large" showLabel />
      ))}
    </>
  );
}
