// The page of an audience window: the slides of the presenter view of show `showId`, on black.
import type { PresenterShell } from "../host/bridge";
import { AudiencePage } from "./presenter/AudiencePage";

export interface AudienceRootProps {
  readonly showId: string;
  /** The shell of this window; without one the page shows nothing. */
  readonly shell: PresenterShell | null;
}

export function AudienceRoot({ showId, shell }: AudienceRootProps) {
  return (
    <div data-vk-audience={showId} className="h-full bg-black">
      {shell ? <AudiencePage id={showId} shell={shell} /> : null}
    </div>
  );
}
