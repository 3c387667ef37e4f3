// The player of one audio or video shape in a show: an audio or video element over (or, for
// sound, under) the shape, with the clip's trims, fades, volume, loop and bookmarks, started and
// stopped by the slide's media commands.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type SyntheticEvent } from "react";
import type { MediaClip, NodeId, Shape } from "../../model";
import type { MediaMap } from "../../render/slide/RenderContext";
import { EMU_PER_PX } from "../../render/text/types";
import { translate } from "../../services/i18n/locale";
import type { MediaCommand } from "../anim/timeline";
import { clipSettings, clipTimeUpdate, clipVolume, mediaObjectUrl, nativeLoop, playFrom } from "./clip";
import { continueAcrossSlides } from "./sounds";

export interface ShowMediaProps {
  readonly shape: Shape;
  readonly clip: MediaClip;
  readonly media: MediaMap;
  /** Screen pixels per slide pixel. */
  readonly scale: number;
  readonly controls: boolean;
  readonly command?: MediaCommand | undefined;
  readonly onTrigger?: (key: string) => void;
}

const keepToClip = (e: SyntheticEvent) => e.stopPropagation();

export function ShowMedia({ shape, clip: model, media, scale, controls, command, onTrigger }: ShowMediaProps) {
  const clip = clipSettings(model);
  const element = useRef<HTMLVideoElement & HTMLAudioElement>(null);
  const last = useRef(0);
  const [tapToPlay, setTapToPlay] = useState(false);
  const [playing, setPlaying] = useState(false);
  // Until a video has shown a frame of its own, the poster frame the slide draws beneath it shows
  // through; one that cannot play at all (no decoder for it) is never put over the poster.
  const [framed, setFramed] = useState(false);
  const [failed, setFailed] = useState(false);
  const latest = useRef({ clip, onTrigger });
  useLayoutEffect(() => {
    latest.current = { clip, onTrigger };
  });
  const url = media.get(model.media);
  const src = url !== undefined ? mediaObjectUrl(url) : undefined;
  const posterUrl = model.poster !== undefined ? media.get(model.poster) : undefined;
  const id: NodeId = shape.id;

  const start = useCallback(() => {
    const el = element.current;
    if (!el) return;
    const from = playFrom(latest.current.clip, el.currentTime);
    if (from !== undefined) el.currentTime = from;
    el.play().then(
      () => setTapToPlay(false),
      (error: unknown) => {
        // Playback that needs a gesture gets a button; other failures are ignored and the show goes on.
        if ((error as { name?: unknown } | null)?.name === "NotAllowedError") setTapToPlay(true);
      },
    );
  }, []);

  // The element's settings, and the start of a clip that plays by itself.
  useEffect(() => {
    const el = element.current;
    if (!el) return;
    const c = latest.current.clip;
    el.volume = clipVolume(c, el.currentTime, el.duration);
    el.muted = c.muted;
    if (el.currentTime === 0 && c.trimStartMs > 0) el.currentTime = c.trimStartMs / 1000;
    if (c.start === "automatically") start();
  }, [clip.volume, clip.muted, clip.start, src, start]);

  // The slide's media commands at its step and fired triggers.
  useEffect(() => {
    const el = element.current;
    if (!el) return;
    const c = latest.current.clip;
    if (command === "play") start();
    else if (command === "pause") el.pause();
    else if (command === "stop" || (command === undefined && c.start === "inClickSequence")) {
      el.pause();
      el.currentTime = c.trimStartMs / 1000;
    }
  }, [command, start]);

  // Leaving the slide: a clip that plays across slides goes on in an element of its own.
  useEffect(() => {
    const el = element.current;
    return () => {
      const c = latest.current.clip;
      if (el && c.playAcrossSlides && !el.paused && el.currentSrc) continueAcrossSlides(el.currentSrc, el.currentTime, c.loop, el.volume);
    };
  }, []);

  const onTimeUpdate = () => {
    const el = element.current;
    if (!el) return;
    const update = clipTimeUpdate(latest.current.clip, last.current, el.currentTime, el.duration);
    el.volume = update.volume;
    last.current = update.last;
    for (const name of update.bookmarks) latest.current.onTrigger?.(`bmk:${id}:${name}`);
    if (update.pause) el.pause();
    if (update.seek !== undefined) el.currentTime = update.seek;
  };
  const onSeeked = () => {
    if (element.current) last.current = element.current.currentTime;
  };
  const onEnded = () => {
    const el = element.current;
    setPlaying(false);
    if (el && latest.current.clip.rewind) el.currentTime = latest.current.clip.trimStartMs / 1000;
  };

  const frame = shape.transform;
  const x = (frame.x / EMU_PER_PX) * scale;
  const y = (frame.y / EMU_PER_PX) * scale;
  const w = (frame.w / EMU_PER_PX) * scale;
  const h = (frame.h / EMU_PER_PX) * scale;
  const video = clip.kind === "video";
  const hidden = (clip.hideWhenNotPlaying && !playing) || (video && (failed || (!framed && !controls)));
  const box: CSSProperties = video
    ? { position: "absolute", left: x, top: y, width: w, height: h, background: framed ? "#000" : "transparent", objectFit: "contain" }
    : { position: "absolute", left: x + w / 2 - Math.max(w, 220) / 2, top: y + h + 4, width: Math.max(w, 220) };
  const common = {
    ref: element,
    "data-testid": `show-media-${id}`,
    "data-media": clip.kind,
    "data-trim-start": clip.trimStartMs,
    "data-trim-end": clip.trimEndMs,
    "data-command": command ?? "",
    src,
    controls,
    preload: "auto",
    loop: nativeLoop(clip),
    style: { ...box, visibility: hidden ? "hidden" : "visible", pointerEvents: "auto" } as CSSProperties,
    onClick: keepToClip,
    onPointerDown: keepToClip,
    onTimeUpdate,
    onSeeked,
    onEnded,
    onPlay: () => setPlaying(true),
    onPlaying: () => setFramed(true),
    onError: () => setFailed(true),
    onPause: () => setPlaying(false),
  };
  return (
    <>
      {video ? <video {...common} poster={posterUrl} playsInline /> : <audio {...common} />}
      {tapToPlay ? (
        <button
          type="button"
          data-testid={`tap-to-play-${id}`}
          onClick={(e) => {
            e.stopPropagation();
            start();
          }}
          onPointerDown={keepToClip}
          style={{ position: "absolute", left: x + w / 2, top: y + h / 2, transform: "translate(-50%, -50%)", pointerEvents: "auto" }}
          className="rounded bg-black/70 px-4 py-2 text-white"
        >
          {`▶ ${translate("prisk.touch.tapToPlay")}`}
        </button>
      ) : null}
    </>
  );
}
