// Sounds of a show that outlive a slide: the transition sound (one at a time) and clips that
// play across slides, all stopped when the show ends.
import type { TransitionSound } from "../../model";
import type { MediaMap } from "../../render/slide/RenderContext";
import { mediaObjectUrl } from "./clip";

let transitionSound: HTMLAudioElement | undefined;
const acrossSlides: HTMLAudioElement[] = [];

function stop(audio: HTMLAudioElement | undefined): void {
  if (!audio) return;
  audio.pause();
  audio.removeAttribute("src");
  audio.load();
}

/** Stops the sound of an earlier transition, then plays this one's, unless it only stops. */
export function playTransitionSound(sound: TransitionSound, media: MediaMap): void {
  stop(transitionSound);
  transitionSound = undefined;
  if (sound.kind !== "play") return;
  const url = media.get(sound.value.media);
  if (url === undefined) return;
  const audio = new Audio(mediaObjectUrl(url));
  audio.loop = sound.value.loop;
  transitionSound = audio;
  // Play failures are ignored: the show goes on without the sound.
  audio.play().catch(() => undefined);
}

/** A clip that plays across slides goes on in an element of its own from where it is. */
export function continueAcrossSlides(src: string, position: number, loop: boolean, volume: number): void {
  const audio = new Audio(src);
  audio.loop = loop;
  audio.volume = Math.min(1, Math.max(0, Number.isFinite(volume) ? volume : 1));
  try {
    audio.currentTime = position;
  } catch {
    // Seeking before the element has its length may fail; it then starts from the beginning.
  }
  acrossSlides.push(audio);
  audio.play().catch(() => undefined);
}

/** Stops the transition sound and every sound that plays across slides (the show has ended). */
export function stopShowSounds(): void {
  stop(transitionSound);
  transitionSound = undefined;
  for (const audio of acrossSlides.splice(0)) stop(audio);
}
