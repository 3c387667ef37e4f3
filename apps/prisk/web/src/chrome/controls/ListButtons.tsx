import { useTranslate } from "../../services/i18n/LocaleGate";
import { ListIcon } from "../ui/Icon";
import { ToggleIconButton } from "./ToggleIconButton";
import { controlLook } from "./look";
import { useInCompactStrip } from "../ui/CompactStripContext";

export interface ListButtonsProps {
  readonly bullet: boolean;
  readonly ordered: boolean;
  readonly onToggle: (kind: "bullet" | "decimal") => void;
  readonly onIndent: (step: 1 | -1) => void;
  readonly disabled?: boolean;
}

/** Bulleted and numbered list toggles, then decrease and increase indent. */
export function ListButtons({ bullet, ordered, onToggle, onIndent, disabled = false }: ListButtonsProps) {
  const t = useTranslate();
  const strip = useInCompactStrip();
  const indent = (step: 1 | -1) => {
    const label = t(step > 0 ? "list.indent" : "list.outdent");
    return (
      <button
        type="button"
        aria-label={label}
        title={strip ? undefined : label}
        disabled={disabled}
        onClick={() => onIndent(step)}
        className={`${strip ? "flex min-h-11 min-w-11 flex-col gap-0.5 px-1" : "flex h-7 w-7"} items-center justify-center ${controlLook}`}
      >
        <ListIcon name={step > 0 ? "indent" : "outdent"} size={strip ? 20 : 16} />
        {strip ? <span className="whitespace-nowrap text-[10px] leading-tight">{label}</span> : null}
      </button>
    );
  };
  return (
    <div role="group" aria-label={t("list.group")} className="flex items-center gap-0.5">
      <ToggleIconButton
        label={t("list.bullet")}
        pressed={bullet}
        disabled={disabled}
        icon={(size) => <ListIcon name="bullet" size={size} />}
        onClick={() => onToggle("bullet")}
      />
      <ToggleIconButton
        label={t("list.numbered")}
        pressed={ordered}
        disabled={disabled}
        icon={(size) => <ListIcon name="ordered" size={size} />}
        onClick={() => onToggle("decimal")}
      />
      {indent(-1)}
      {indent(1)}
    </div>
  );
}
