import type { Translator } from "../../services/i18n/catalogs";
import { LanguageSelect } from "../ui/LanguageSelect";
import type { RibbonGroup } from "./types";

/** The ribbon group that offers the interface language. */
export function languageGroup(t: Translator): RibbonGroup {
  return { label: t("language.label"), items: <LanguageSelect compact /> };
}
