// A picture or pattern behind the slide: tiled over the whole slide or stretched by its offsets.
import { Group, Image, Rect } from "react-konva";
import { useImage } from "./useImage";

export interface BackgroundPictureProps {
  readonly url: string | undefined;
  /** A picture already drawn (a pattern's tile), in place of one loaded from `url`. */
  readonly image?: HTMLCanvasElement | undefined;
  readonly tile: boolean;
  readonly alpha: number;
  readonly width: number;
  readonly height: number;
  /** Fractions [left, top, right, bottom] of the slide; negative ones reach past its edge. */
  readonly offsets?: readonly [number, number, number, number] | undefined;
  /** EMU. */
  readonly tileOffset?: readonly [number, number] | undefined;
  readonly tileScale?: readonly [number, number] | undefined;
}

export function BackgroundPicture({
  url,
  image: drawn,
  tile,
  alpha,
  width,
  height,
  offsets,
  tileOffset,
  tileScale,
}: BackgroundPictureProps) {
  const loaded = useImage(drawn ? undefined : url);
  const image = drawn ?? loaded;
  if (!image) return null;
  if (tile) {
    return (
      <Rect
        name="slide-background-picture"
        width={width}
        height={height}
        opacity={alpha}
        listening={false}
        // Konva makes its pattern with the canvas API, which takes a canvas as well as an image.
        fillPatternImage={image as HTMLImageElement}
        fillPatternRepeat="repeat"
        fillPatternX={(tileOffset?.[0] ?? 0) / 9525}
        fillPatternY={(tileOffset?.[1] ?? 0) / 9525}
        fillPatternScaleX={tileScale?.[0] ?? 1}
        fillPatternScaleY={tileScale?.[1] ?? 1}
      />
    );
  }
  const [left, top, right, bottom] = offsets ?? [0, 0, 0, 0];
  return (
    <Group name="slide-background-picture" clipX={0} clipY={0} clipWidth={width} clipHeight={height} listening={false}>
      <Image
        image={image}
        opacity={alpha}
        x={left * width}
        y={top * height}
        width={Math.max(1, width * (1 - left - right))}
        height={Math.max(1, height * (1 - top - bottom))}
      />
    </Group>
  );
}
