// A preview of a picture with properties, drawn by the browser: CSS filters for the corrections,
// transparency and shadow, an SVG colour matrix for sepia and duotone. Swatches of one picture
// share its URL, so the browser loads the image once for a whole gallery.
import { useId, type CSSProperties } from "react";
import type { PictureProps, Theme } from "../../model";
import { resolveColor } from "../../color/color";
import { pictureFilterCss, recolorMatrix } from "./pictureFilter";

export interface PictureSwatchProps {
  /** The picture's URL from the media map; without one a grey block takes the filter. */
  readonly url: string | undefined;
  readonly props: PictureProps | undefined;
  readonly theme: Theme | undefined;
  readonly style?: CSSProperties;
  readonly className?: string;
}

export function PictureSwatch({ url, props, theme, style, className }: PictureSwatchProps) {
  const filterId = `picture-swatch-${useId().replace(/[^a-zA-Z0-9_-]/g, "")}`;
  const matrix = recolorMatrix(props?.recolor);
  const css = pictureFilterCss(matrix ? { ...props, recolor: undefined } : props, (c) => resolveColor(theme, c));
  const filter = [matrix ? `url(#${filterId})` : "", css].filter((p) => p !== "").join(" ") || undefined;
  return (
    <span className={`relative block overflow-hidden ${className ?? ""}`} style={style} data-filter={filter}>
      {matrix ? (
        <svg width="0" height="0" className="absolute" aria-hidden="true" focusable="false">
          <filter id={filterId} colorInterpolationFilters="sRGB">
            <feColorMatrix type="matrix" values={matrix} />
          </filter>
        </svg>
      ) : null}
      {url ? (
        <img src={url} alt="" draggable={false} className="block h-full w-full object-cover" style={{ filter }} />
      ) : (
        <span className="block h-full w-full bg-neutral-400" style={{ filter }} />
      )}
    </span>
  );
}
