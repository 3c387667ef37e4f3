import { useId, useRef, useState, type KeyboardEvent } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentLocale, isLocaleAvailable, setLocale } from "../../services/i18n/locale";
import { languageGroups } from "../../services/i18n/languageGroups";
import type { Language } from "../../services/i18n/languages";
import { moveFocus } from "./arrowMove";

export interface LanguageListProps {
  readonly onPick?: (id: string) => void;
}

/** The searchable list of interface languages: the active one first, then one group per initial letter. */
export function LanguageList({ onPick }: LanguageListProps) {
  const t = useTranslate();
  const [query, setQuery] = useState("");
  const list = useRef<HTMLDivElement>(null);
  const searchId = useId();
  const active = currentLocale();
  const { current, groups } = languageGroups(active, query);
  const shown = [...(current ? [current] : []), ...groups.flatMap((group) => group.items)];
  const tabStop = current?.id ?? shown[0]?.id;

  const pick = (id: string) => {
    void setLocale(id);
    onPick?.(id);
  };
  const options = () => [...(list.current?.querySelectorAll<HTMLElement>("[role=option]") ?? [])];
  const searchKey = (event: KeyboardEvent) => {
    const first = shown[0];
    if (event.key === "ArrowDown" && first) {
      event.preventDefault();
      options()[0]?.focus();
    } else if (event.key === "Enter" && first) {
      event.preventDefault();
      pick(first.id);
    }
  };
  const optionKey = (event: KeyboardEvent, id: string) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      pick(id);
    } else if (moveFocus(event.key, options(), { edge: "clamp" })) {
      event.preventDefault();
    }
  };
  const option = (language: Language) => (
    <div
      key={language.id}
      role="option"
      lang={language.id}
      data-language={language.id}
      aria-selected={language.id === active}
      tabIndex={language.id === tabStop ? 0 : -1}
      onClick={() => pick(language.id)}
      onKeyDown={(event) => optionKey(event, language.id)}
      className="flex cursor-pointer items-baseline justify-between gap-2 rounded px-2 py-1 text-sm hover:bg-ui-hover aria-selected:bg-ui-active focus-visible:outline-2 focus-visible:outline-ui-focus"
    >
      {isLocaleAvailable(language.id) ? (
        <>
          <span>{language.label}</span>
          <span className="text-xs text-ui-muted">{language.english}</span>
        </>
      ) : (
        <span>{t("language.pending", { name: language.english })}</span>
      )}
    </div>
  );
  const search = t("language.search");
  return (
    <div data-testid="language-list" className="flex w-[32rem] max-w-[calc(100vw-3rem)] flex-col gap-2">
      <p className="text-sm">{t("language.optionsText")}</p>
      <label htmlFor={searchId} className="sr-only">
        {search}
      </label>
      <input
        id={searchId}
        type="search"
        value={query}
        placeholder={search}
        autoComplete="off"
        onChange={(event) => setQuery(event.target.value)}
        onKeyDown={searchKey}
        className="rounded border border-ui-border bg-ui-bg px-2 py-1 text-sm focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus"
      />
      {shown.length === 0 ? (
        <p className="text-sm text-ui-muted">{t("language.none")}</p>
      ) : (
        <div ref={list} role="listbox" aria-label={t("language.label")} className="max-h-[18rem] overflow-y-auto">
          {current ? (
            <div role="group" aria-label={t("language.current")}>
              <div className="px-2 pt-1 text-[11px] font-medium text-ui-muted">{t("language.current")}</div>
              {option(current)}
            </div>
          ) : null}
          {groups.map((group) => (
            <div key={group.letter} role="group" aria-label={group.letter}>
              <div className="px-2 pt-1 text-[11px] font-medium text-ui-muted">{group.letter}</div>
              {group.items.map(option)}
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
