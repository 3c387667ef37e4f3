// The show's clock and timeouts, injected so that tests run them on a clock of their own.
export interface ShowTimers {
  readonly now: () => number;
  /** Runs `run` once after `ms`; answers a function that cancels it. */
  readonly after: (ms: number, run: () => void) => () => void;
}

export const pageTimers: ShowTimers = {
  now: () => Date.now(),
  after: (ms, run) => {
    const id = window.setTimeout(run, ms);
    return () => window.clearTimeout(id);
  },
};
