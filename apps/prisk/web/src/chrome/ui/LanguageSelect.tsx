import { useId } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentLocale, isLocaleAvailable, setLocale } from "../../services/i18n/locale";
import { languageGroups } from "../../services/i18n/languageGroups";
import type { Language } from "../../services/i18n/languages";
import type { Translator } from "../../services/i18n/catalogs";

export interface LanguageSelectProps {
  readonly className?: string;
  /** Without the visible label, which stays the control's name and tooltip. */
  readonly compact?: boolean;
}

/** The native label of a language, or that it is not translated yet. */
export function languageOptionText(t: Translator, language: Language, name: string = language.label): string {
  return isLocaleAvailable(language.id) ? language.label : t("language.pending", { name });
}

/** The interface language as a drop-down: the active language first, then one group per initial letter. */
export function LanguageSelect({ className, compact = false }: LanguageSelectProps) {
  const t = useTranslate();
  const id = useId();
  const active = currentLocale();
  const { current, groups } = languageGroups(active, "");
  const label = t("language.label");
  const option = (language: Language) => (
    <option key={language.id} value={language.id} lang={language.id}>
      {languageOptionText(t, language)}
    </option>
  );
  return (
    <div className={`inline-flex items-center gap-2 ${className ?? ""}`}>
      {compact ? null : (
        <label htmlFor={id} className="text-sm">
          {label}
        </label>
      )}
      <select
        id={id}
        data-testid="language-select"
        aria-label={label}
        title={label}
        value={active}
        onChange={(event) => void setLocale(event.target.value)}
        className="rounded border border-ui-border bg-ui-bg px-1 py-0.5 text-sm focus-visible:outline-2 focus-visible:outline-ui-focus"
      >
        {current ? <optgroup label={t("language.current")}>{option(current)}</optgroup> : null}
        {groups.map((group) => (
          <optgroup key={group.letter} label={group.letter}>
            {group.items.map(option)}
          </optgroup>
        ))}
      </select>
    </div>
  );
}
