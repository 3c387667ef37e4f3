/** A feature this host does not offer ("pdf", "share"). */
export class UnsupportedError extends Error {
  readonly code = "unsupported";
  readonly feature: string;

  constructor(feature: string) {
    super(`${feature} is not supported on this platform`);
    this.name = "UnsupportedError";
    this.feature = feature;
  }
}
