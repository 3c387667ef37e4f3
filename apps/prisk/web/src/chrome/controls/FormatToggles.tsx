import { useTranslate } from "../../services/i18n/LocaleGate";
import { FormatIcon } from "../ui/Icon";
import type { FormatIconName } from "../ui/iconPaths";
import type { FontControlProps } from "./FontFamilySelect";
import type { RunFormat } from "./fontControls";
import { ToggleIconButton } from "./ToggleIconButton";

type Font = NonNullable<RunFormat["font"]>;

// Each toggle: its name, icon, whether the format has it, and the change that flips it.
const toggles: readonly { key: string; icon: FormatIconName; on: (font: Font) => boolean; flip: (on: boolean) => Font }[] = [
  { key: "fmt.bold", icon: "bold", on: (font) => font.bold === true, flip: (on) => ({ bold: !on }) },
  { key: "fmt.italic", icon: "italic", on: (font) => font.italic === true, flip: (on) => ({ italic: !on }) },
  {
    key: "fmt.underline",
    icon: "underline",
    on: (font) => font.underline !== undefined && font.underline !== "none",
    flip: (on) => ({ underline: on ? "none" : "single" }),
  },
  { key: "fmt.strike", icon: "strike", on: (font) => font.strike === true, flip: (on) => ({ strike: !on }) },
];

interface FormatTogglesProps extends FontControlProps {
  /**
   * Takes a toggle's flip as a function of the format it turns over, for an owner that makes the
   * change from the format as it is when the change is sent rather than as shown; `onChange` else.
   */
  readonly onFlip?: (flip: (font: Font) => Font) => void;
}

/** Bold, Italic, Underline and Strikethrough. */
export function FormatToggles({ value, onChange, onFlip, disabled = false }: FormatTogglesProps) {
  const t = useTranslate();
  const font = value?.font ?? {};
  return (
    <>
      {toggles.map(({ key, icon, on, flip }) => (
        <ToggleIconButton
          key={key}
          label={t(key)}
          pressed={on(font)}
          disabled={disabled}
          icon={(size) => <FormatIcon name={icon} size={size} />}
          onClick={() => (onFlip ? onFlip((now) => flip(on(now))) : onChange({ font: flip(on(font)) }))}
        />
      ))}
    </>
  );
}
