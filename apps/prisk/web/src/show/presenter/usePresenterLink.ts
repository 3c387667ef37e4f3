// The presenter's side of a show across two windows: the link is made once per show, its channel
// kept while the console runs, and both closed when the show ends. The teardown waits for a
// zero-delay timer, so that remounting the same show keeps the window.
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import type { PresenterShell } from "../../host/bridge";
import type { Translator } from "../../services/i18n/catalogs";
import { startPresenterLink, type AudienceWindow } from "./audienceWindow";
import type { PresenterChannel, ToPresenter } from "./channel";

/** The event the shell sends a document window whose audience window has closed. */
export const audienceClosedEvent = "velkora://audience-closed";

/** Opening the audience window; the console with its channel; or the single show when the window failed. */
export type LinkPhase = "opening" | "console" | "fallback";

interface Held {
  alive: boolean;
  teardown?: ReturnType<typeof setTimeout>;
  channel?: PresenterChannel<"presenter">;
  window?: AudienceWindow;
  stop?: () => void;
}

export function usePresenterLink(
  shell: PresenterShell | undefined,
  t: Translator,
  onMessage: (message: ToPresenter) => void,
): { readonly phase: LinkPhase; readonly channel: PresenterChannel<"presenter"> | undefined } {
  const [phase, setPhase] = useState<LinkPhase>("opening");
  const [channel, setChannel] = useState<PresenterChannel<"presenter">>();
  const held = useRef<Held | undefined>(undefined);
  const latest = useRef({ onMessage, t });
  useLayoutEffect(() => {
    latest.current = { onMessage, t };
  });

  useEffect(() => {
    if (!shell) return;
    let h = held.current;
    if (h?.teardown !== undefined) {
      clearTimeout(h.teardown);
      h.teardown = undefined;
    }
    if (!h) {
      const made: Held = { alive: true };
      h = held.current = made;
      const link = startPresenterLink(shell, latest.current.t);
      void Promise.all([link.sync, link.window]).then(([sync, win]) => {
        if (!made.alive) {
          sync?.post({ kind: "end" });
          sync?.close();
          win?.close();
          return;
        }
        if (!win) {
          sync?.close();
          setPhase("fallback");
          return;
        }
        made.window = win;
        // Without a channel the console stays opening; ending the show still closes the window.
        if (!sync) return;
        made.channel = sync;
        const stopChannel = sync.listen((message) => latest.current.onMessage(message));
        // The shell's own word that the audience window has gone, which its page may not get out.
        const stopClosed = shell.listen(audienceClosedEvent, (_payload, sender) => {
          if (sender === undefined) latest.current.onMessage({ kind: "bye" });
        });
        made.stop = () => {
          stopChannel();
          stopClosed();
        };
        setChannel(sync);
        setPhase("console");
      });
    }
    const kept = h;
    const onHide = () => kept.channel?.post({ kind: "end" });
    window.addEventListener("pagehide", onHide);
    return () => {
      window.removeEventListener("pagehide", onHide);
      kept.teardown = setTimeout(() => {
        kept.alive = false;
        kept.stop?.();
        kept.channel?.post({ kind: "end" });
        kept.channel?.close();
        kept.window?.close();
        if (held.current === kept) held.current = undefined;
      }, 0);
    };
  }, [shell]);

  return { phase, channel };
}
