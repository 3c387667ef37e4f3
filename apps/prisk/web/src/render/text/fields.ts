// Texts of slide-number and date-time fields as a text body draws them.
import type { TextField } from "../../model";
import { formatDateField } from "../../services/i18n/dateFields";

/** Slide numbers outside the deck order (masters, layouts) show the placeholder "‹#›". */
export function fieldDisplayText(
  field: TextField,
  slideNumber: number | undefined,
  stored: string,
  language: string,
  moment: Date = new Date(),
): string {
  switch (field.kind) {
    case "slideNumber":
      return slideNumber === undefined ? "‹#›" : String(slideNumber);
    case "dateTime":
      return formatDateField(field.value.format, moment, language);
    default:
      return stored;
  }
}
