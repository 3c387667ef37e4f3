// What is clickable over a shown slide: link areas of click actions and linked text, buttons over
// the shapes that start triggered animations, and a player for each audio and video shape.
import { useMemo, type CSSProperties, type SyntheticEvent } from "react";
import type { Hyperlink, Shape, Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { useShapePaths } from "../../render/slide/shapePaths";
import { EMU_PER_PX } from "../../render/text/types";
import { mediaCommands, triggerSequences } from "../anim/timeline";
import { ShowMedia } from "../media/ShowMedia";
import { linkAreas, openableUrl } from "./clickActions";

export interface ShowOverlayProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly step: number;
  readonly media: MediaMap;
  readonly width: number;
  readonly height: number;
  readonly onLink?: (link: Hyperlink) => void;
  readonly fired?: readonly string[];
  readonly onTrigger?: (key: string) => void;
  /** The show settings' media controls. */
  readonly controls?: boolean;
}

const noFired: readonly string[] = [];
const keep = (e: SyntheticEvent) => e.stopPropagation();

function mediaShapes(shapes: readonly Shape[], out: Shape[] = []): Shape[] {
  for (const shape of shapes) {
    if (shape.hidden) continue;
    if (shape.kind.kind === "media") out.push(shape);
    else if (shape.kind.kind === "group") mediaShapes(shape.kind.value.children, out);
  }
  return out;
}

/** The slide's own shape holding the shape with this id (itself, or the group it sits in). */
function topShapeOf(slide: Slide, id: number): Shape | undefined {
  const holds = (shape: Shape): boolean =>
    shape.id === id || (shape.kind.kind === "group" && shape.kind.value.children.some((child) => holds(child)));
  return slide.shapes.find(holds);
}

const linkKind = (link: Hyperlink) => (link.target.kind === "slide" ? link.target.value.kind : link.target.kind);

export function ShowOverlay(props: ShowOverlayProps) {
  const { deck, slide, step, media, width, onLink, onTrigger, controls = true } = props;
  const fired = props.fired ?? noFired;
  const paths = useShapePaths();
  const scale = deck.slideSize.width > 0 ? width / (deck.slideSize.width / EMU_PER_PX) : 1;
  const areas = useMemo(() => linkAreas(deck, slide, paths), [deck, slide, paths]);
  const triggers = useMemo(
    () =>
      triggerSequences(slide).flatMap((seq) => {
        if (seq.startOn.kind !== "click") return [];
        const shape = topShapeOf(slide, seq.startOn.value);
        return shape ? [{ key: seq.key, shape, label: shape.name || seq.key }] : [];
      }),
    [slide],
  );
  const clips = useMemo(() => mediaShapes(slide.shapes), [slide]);
  const commands = useMemo(() => mediaCommands(slide, step, fired), [slide, step, fired]);
  if (areas.length === 0 && triggers.length === 0 && clips.length === 0) return null;

  const place = (x: number, y: number, w: number, h: number): CSSProperties => ({
    position: "absolute",
    left: x * scale,
    top: y * scale,
    width: Math.max(4, w * scale),
    height: Math.max(4, h * scale),
    pointerEvents: "auto",
    background: "transparent",
    border: 0,
    padding: 0,
  });
  return (
    <div data-testid="show-overlay" style={{ position: "absolute", inset: 0, pointerEvents: "none" }}>
      {areas.map((area, i) => {
        const style = { ...place(area.x, area.y, area.width, area.height), cursor: "pointer" };
        if (area.link.target.kind === "url") {
          const address = area.link.target.value;
          const href = openableUrl(address);
          // An address that opens nothing is not offered as a link: no pointer, no address.
          return (
            <a
              key={`l${i}`}
              data-testid="show-link"
              data-link={address}
              title={area.link.tooltip ?? address}
              style={href ? style : { ...style, cursor: "default" }}
              onPointerDown={keep}
              // Only the openable schemes become an address; anything else opens nothing.
              {...(href ? { href, target: "_blank", rel: "noopener noreferrer" } : {})}
              onClick={(e) => {
                e.stopPropagation();
                if (!href) e.preventDefault();
              }}
            />
          );
        }
        return (
          <button
            key={`l${i}`}
            type="button"
            data-testid="show-link"
            data-link={linkKind(area.link)}
            title={area.link.tooltip}
            style={style}
            onPointerDown={keep}
            onClick={(e) => {
              e.stopPropagation();
              onLink?.(area.link);
            }}
          />
        );
      })}
      {triggers.map(({ key, shape, label }) => {
        const f = shape.transform;
        return (
          <button
            key={key}
            type="button"
            data-testid="show-trigger"
            data-trigger={key}
            aria-label={label}
            style={{ ...place(f.x / EMU_PER_PX, f.y / EMU_PER_PX, f.w / EMU_PER_PX, f.h / EMU_PER_PX), cursor: "pointer" }}
            onPointerDown={keep}
            onClick={(e) => {
              e.stopPropagation();
              onTrigger?.(key);
            }}
          />
        );
      })}
      {clips.map((shape) =>
        shape.kind.kind === "media" ? (
          <ShowMedia
            key={shape.id}
            shape={shape}
            clip={shape.kind.value}
            media={media}
            scale={scale}
            controls={controls}
            command={commands.get(shape.id)}
            onTrigger={onTrigger}
          />
        ) : null,
      )}
    </div>
  );
}
