// The session's storage operations, one after another: each runs once every earlier one has ended,
// a failure is reported and stops nothing behind it, and the caller gets the result or nothing.

export class StorageQueue {
  private tail: Promise<unknown> = Promise.resolve();
  private readonly report: (error: unknown) => void;

  constructor(report: (error: unknown) => void) {
    this.report = report;
  }

  run<T>(operation: () => Promise<T>): Promise<T | undefined> {
    const step = this.tail.then(operation).then(
      (value) => value,
      (error: unknown) => {
        this.report(error);
        return undefined;
      },
    );
    this.tail = step;
    return step;
  }

  /** Resolves once no operation is waiting, also those queued meanwhile. */
  async idle(): Promise<void> {
    let seen: Promise<unknown>;
    do {
      seen = this.tail;
      await seen;
    } while (seen !== this.tail);
  }
}
