// A sound or video clip on the slide: its poster frame, or a loudspeaker or play symbol.
import { Circle, Group, Image, Line, Rect, Shape as KonvaShape } from "react-konva";
import type { MediaClip } from "../../model";
import { hitFill } from "./AutoShapeNode";
import type { RenderContext } from "./RenderContext";
import { useImage } from "./useImage";

export interface MediaNodeProps {
  readonly clip: MediaClip;
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

const ink = "#404040";

function Loudspeaker({ w, h }: { w: number; h: number }) {
  const side = Math.min(w, h);
  const m = side / 10;
  const x0 = (w - side) / 2;
  const y0 = (h - side) / 2;
  const p = (x: number, y: number) => [x0 + x * m, y0 + y * m];
  return (
    <>
      <Line
        points={[...p(1, 3.5), ...p(3.5, 3.5), ...p(6, 1), ...p(6, 9), ...p(3.5, 6.5), ...p(1, 6.5)]}
        closed
        fill={ink}
        listening={false}
      />
      <KonvaShape
        listening={false}
        stroke={ink}
        strokeWidth={Math.max(1, 0.6 * m)}
        sceneFunc={(context, shape) => {
          context.beginPath();
          const [ax, ay] = p(7, 3.5) as [number, number];
          const [bx, by] = p(8.2, 5) as [number, number];
          const [cx, cy] = p(7, 6.5) as [number, number];
          context.moveTo(ax, ay);
          context.quadraticCurveTo(bx, by, cx, cy);
          const [dx, dy] = p(8, 2.5) as [number, number];
          const [ex, ey] = p(10, 5) as [number, number];
          const [fx, fy] = p(8, 7.5) as [number, number];
          context.moveTo(dx, dy);
          context.quadraticCurveTo(ex, ey, fx, fy);
          context.strokeShape(shape);
        }}
      />
    </>
  );
}

function PlaySymbol({ w, h }: { w: number; h: number }) {
  const r = Math.max(4, 0.18 * Math.min(w, h));
  const cx = w / 2;
  const cy = h / 2;
  return (
    <>
      <Rect width={w} height={h} fill="#262626" />
      <Circle x={cx} y={cy} radius={r} fill="rgba(255,255,255,0.18)" listening={false} />
      <Line
        points={[cx - 0.35 * r, cy - 0.5 * r, cx + 0.55 * r, cy, cx - 0.35 * r, cy + 0.5 * r]}
        closed
        fill="#F2F2F2"
        listening={false}
      />
    </>
  );
}

export function MediaNode({ clip, w, h, ctx }: MediaNodeProps) {
  const posterUrl = clip.poster === undefined ? undefined : ctx.media.get(clip.poster);
  const poster = useImage(posterUrl);
  if (clip.poster !== undefined) {
    return (
      <Group name="media-poster">
        {poster ? <Image image={poster} width={w} height={h} /> : <Rect width={w} height={h} fill={hitFill} />}
      </Group>
    );
  }
  return (
    <Group name="media-placeholder" data-media={clip.kind}>
      {clip.kind === "audio" ? (
        <>
          <Rect width={w} height={h} fill={hitFill} />
          <Loudspeaker w={w} h={h} />
        </>
      ) : (
        <PlaySymbol w={w} h={h} />
      )}
    </Group>
  );
}
