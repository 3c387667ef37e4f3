// The header and footer of printed notes pages and handouts: a print option, never part of the document.

export interface NotesHeaderFooter {
  /** "off", or the date format number 1 to 13. */
  readonly date: "off" | number;
  readonly header: string | undefined;
  readonly footer: string | undefined;
  readonly pageNumber: boolean;
}

export const defaultNotesHeaderFooter: NotesHeaderFooter = { date: "off", header: undefined, footer: undefined, pageNumber: true };
