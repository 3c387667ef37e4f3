// One visit of a slide in a show: where the show came from, whether it moved forward, and the
// flags that let the transition and the entry animations play only once per visit.
export interface ShowVisit {
  readonly index: number;
  /** No previous visit, or the index grew. */
  readonly forward: boolean;
  /** The previous index, or −1. */
  readonly from: number;
  /** The step the previous slide was at. */
  readonly fromStep: number;
  /** Counts visits. */
  readonly seq: number;
  readonly entry: { played: boolean };
  readonly transition: { played: boolean };
}

/** The visit of the slide at `index`: the previous one while the index stays, else a new one. */
export function nextVisit(previous: ShowVisit | undefined, index: number, previousStep: number): ShowVisit {
  if (previous && previous.index === index) return previous;
  return {
    index,
    forward: !previous || index > previous.index,
    from: previous?.index ?? -1,
    fromStep: previousStep,
    seq: (previous?.seq ?? 0) + 1,
    entry: { played: false },
    transition: { played: false },
  };
}
