const showId = /^[A-Za-z0-9]+$/;

/**
 * The slide show whose audience this window shows: the "audience" query parameter when it is one
 * or more ASCII letters and digits; any other value counts as none.
 */
export function audienceShowId(search: string): string | null {
  const value = new URLSearchParams(search).get("audience");
  return value !== null && showId.test(value) ? value : null;
}
