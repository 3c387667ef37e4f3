// The presenter console's two clocks: the time since the show began and the time on the current
// slide, both held still while paused.

export interface ConsoleTimer {
  readonly start: number;
  readonly slideStart: number;
  readonly pausedAt?: number;
  /** Pause time of the whole show and of the current slide, not counting a running pause. */
  readonly pausedMs: number;
  readonly slidePausedMs: number;
}

export const startConsoleTimer = (now: number): ConsoleTimer => ({ start: now, slideStart: now, pausedMs: 0, slidePausedMs: 0 });

const running = (timer: ConsoleTimer, now: number) => (timer.pausedAt === undefined ? 0 : now - timer.pausedAt);

export const elapsedMs = (timer: ConsoleTimer, now: number) => Math.max(0, now - timer.start - timer.pausedMs - running(timer, now));

export const slideMs = (timer: ConsoleTimer, now: number) =>
  Math.max(0, now - timer.slideStart - timer.slidePausedMs - running(timer, now));

export function pauseTimer(timer: ConsoleTimer, now: number): ConsoleTimer {
  return timer.pausedAt === undefined ? { ...timer, pausedAt: now } : timer;
}

export function resumeTimer(timer: ConsoleTimer, now: number): ConsoleTimer {
  if (timer.pausedAt === undefined) return timer;
  const pause = now - timer.pausedAt;
  return { start: timer.start, slideStart: timer.slideStart, pausedMs: timer.pausedMs + pause, slidePausedMs: timer.slidePausedMs + pause };
}

/** A new slide: its clock starts at 0; a running pause goes on from now. */
export function changeSlide(timer: ConsoleTimer, now: number): ConsoleTimer {
  const pausedMs = timer.pausedMs + running(timer, now);
  return { start: timer.start, slideStart: now, pausedMs, slidePausedMs: 0, ...(timer.pausedAt === undefined ? {} : { pausedAt: now }) };
}

/** Both clocks from 0, still paused when they were. */
export function resetTimer(timer: ConsoleTimer, now: number): ConsoleTimer {
  const fresh = startConsoleTimer(now);
  return timer.pausedAt === undefined ? fresh : { ...fresh, pausedAt: now };
}
