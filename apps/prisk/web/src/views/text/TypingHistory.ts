// The text overlay's own undo and redo for the keystrokes made on one editing target: snapshots of
// the session, typing grouped into one step while it goes on.
import type { TextBody } from "../../model";

export interface Snapshot {
  readonly text: string;
  readonly body: TextBody | undefined;
  readonly start: number;
  readonly end: number;
}

/** Letters typed within this time of the previous ones join their undo step. */
export const TYPING_PAUSE_MS = 1500;
export const HISTORY_LIMIT = 200;

export class TypingHistory {
  readonly undoList: Snapshot[] = [];
  readonly redoList: Snapshot[] = [];
  private last: string | undefined;
  private at = 0;

  constructor(private readonly now: () => number = Date.now) {}

  /**
   * Before an edit of a kind (an input type, "paste", "cut" or "composition") that inserts the
   * text: the session before it becomes an undo step unless the edit goes on typing.
   */
  record(kind: string, insert: string, before: Snapshot): void {
    const now = this.now();
    const typing = kind === "insertText" && this.last === "insertText" && now - this.at < TYPING_PAUSE_MS && insert !== " ";
    if (!typing) {
      this.undoList.push(before);
      if (this.undoList.length > HISTORY_LIMIT) this.undoList.shift();
    }
    this.redoList.length = 0;
    this.last = kind;
    this.at = now;
  }

  /** The snapshot to go back to from the current session, or none. */
  undo(current: Snapshot): Snapshot | undefined {
    return this.step(this.undoList, this.redoList, current);
  }

  redo(current: Snapshot): Snapshot | undefined {
    return this.step(this.redoList, this.undoList, current);
  }

  private step(from: Snapshot[], to: Snapshot[], current: Snapshot): Snapshot | undefined {
    const snapshot = from.pop();
    if (!snapshot) return undefined;
    to.push(current);
    this.last = undefined;
    return snapshot;
  }
}
