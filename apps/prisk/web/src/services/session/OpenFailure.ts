// A file that the shell could not read for this window, with the name it was asked under when the
// page knows one: the editor tells the user which file did not open and why, in plain words.
export class OpenFailure extends Error {
  override readonly name = "OpenFailure";

  constructor(
    /** The file's name, when the page asked for it by name (a recent file). */
    readonly fileName: string | undefined,
    /** What the shell answered. */
    override readonly cause: unknown,
  ) {
    super(cause instanceof Error ? cause.message : String(cause));
  }
}
