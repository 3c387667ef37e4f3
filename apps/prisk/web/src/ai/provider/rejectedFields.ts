// Request fields a service refused for a model. Some services answer 400 for a field the model
// does not support; such a field is left out once more and, for that origin and model, from then on.

const refusalWords = /unexpected|unknown|unrecognized|unsupported|not supported|not permitted|not allowed|extra inputs|deprecated|invalid/i;

function escape(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** True when `field` occurs in `text` as a whole name (not inside a longer name or after a dot). */
export function namesField(text: string, field: string): boolean {
  return new RegExp(`(?<![A-Za-z0-9_.])${escape(field)}(?![A-Za-z0-9_])`, "i").test(text);
}

/** The field of `body` a refusal detail names, from the droppable ones in their order. */
export function refusedField(
  detail: string | undefined,
  body: Readonly<Record<string, unknown>>,
  droppable: readonly string[],
): string | undefined {
  if (detail === undefined || !refusalWords.test(detail)) return undefined;
  return droppable.find((field) => Object.hasOwn(body, field) && namesField(detail, field));
}

/** The fields remembered per origin and model; one table serves every request of the page. */
export class RejectedFields {
  private readonly byTarget = new Map<string, Set<string>>();

  private static key(origin: string, model: string): string {
    return `${origin}\n${model}`;
  }

  remember(origin: string, model: string, field: string): void {
    const key = RejectedFields.key(origin, model);
    const fields = this.byTarget.get(key) ?? new Set<string>();
    fields.add(field);
    this.byTarget.set(key, fields);
  }

  /** The body without the fields remembered for this origin and model. */
  strip<T extends Record<string, unknown>>(origin: string, model: string, body: T): T {
    const fields = this.byTarget.get(RejectedFields.key(origin, model));
    if (!fields) return body;
    return Object.fromEntries(Object.entries(body).filter(([name]) => !fields.has(name))) as T;
  }
}

export const pageRejectedFields = new RejectedFields();
