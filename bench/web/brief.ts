// The page benchmarks' `bench`: vitest's own, except in a brief run (PRISK_BENCH_BRIEF set, as the
// test run makes it), where each benchmark runs twice without warming up, so that one that no longer
// runs fails the test run. No figure of a brief run means anything.
import { bench as vitestBench } from "vitest";

const brief = process.env.PRISK_BENCH_BRIEF !== undefined;

export const bench: typeof vitestBench = Object.assign(
  (...[name, fn, options]: Parameters<typeof vitestBench>) =>
    vitestBench(
      name,
      fn,
      brief
        ? {
            ...options,
            time: 0,
            iterations: 2,
            warmupTime: 0,
            warmupIterations: 0,
          }
        : options,
    ),
  vitestBench,
);
