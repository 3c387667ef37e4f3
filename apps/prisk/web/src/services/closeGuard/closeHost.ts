/** What the close guard needs of the desktop shell: its flag, its question and the answers. */
export interface CloseHooks {
  /** Sets or clears this window's close guard: while set, the shell asks the page before closing. */
  setGuard(on: boolean): Promise<void>;
  /** Listens to the shell's close requests for this window; answers the removal. */
  listen(handler: () => void): () => void;
  /** Closes this window. */
  close(): Promise<void>;
  /** Tells the shell that the page refused to close (which ends a quit in progress). */
  cancelled(): Promise<void>;
}

export interface WindowsHost {
  newWindow(): Promise<void>;
  closeWindow(): Promise<void>;
}
