export interface AudienceRootProps {
  readonly showId: string;
}

/** The audience window of a slide show; it shows the slides once the show controller exists. */
export function AudienceRoot({ showId }: AudienceRootProps) {
  return <div data-vk-audience={showId} className="h-full bg-black" />;
}
