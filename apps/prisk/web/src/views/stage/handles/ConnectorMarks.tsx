// What the stage shows while a connector end is placed: the connection sites of the shape under
// the pointer (the one that would be taken in red) and the dashed line the connector would take.
import { Circle, Group, Line } from "react-konva";
import type { Point } from "../../../geometry/frame";
import type { SlideSite } from "../../../geometry/connectors";
import { toScene } from "./handleLook";

export interface SiteDotsProps {
  readonly sites: readonly SlideSite[];
  readonly active: SlideSite | undefined;
  readonly scale: number;
}

const sameSite = (a: SlideSite, b: SlideSite | undefined) => b !== undefined && a.shape === b.shape && a.site === b.site;

export function SiteDots({ sites, active, scale }: SiteDotsProps) {
  return (
    <Group listening={false}>
      {sites.map((site) => {
        const on = sameSite(site, active);
        const at = toScene(site);
        return (
          <Circle
            key={`${site.shape}:${site.site}`}
            name="site-dot"
            x={at.x}
            y={at.y}
            radius={(on ? 5 : 4) / scale}
            fill={on ? "#dc2626" : "#9ca3af"}
            stroke="white"
            strokeWidth={1 / scale}
            data-active={on ? "true" : undefined}
          />
        );
      })}
    </Group>
  );
}

export interface ConnectorPreviewProps {
  /** The two ends, in EMU. */
  readonly a: Point;
  readonly b: Point;
  readonly scale: number;
}

export function ConnectorPreview({ a, b, scale }: ConnectorPreviewProps) {
  const [p, q] = [toScene(a), toScene(b)];
  return (
    <Line
      name="connector-preview"
      points={[p.x, p.y, q.x, q.y]}
      stroke="#2563eb"
      strokeWidth={1.5 / scale}
      dash={[5 / scale, 4 / scale]}
      listening={false}
    />
  );
}

/** What a placed connector end shows: the sites in reach and the line from the other end. */
export interface ConnectorTarget {
  readonly sites: readonly SlideSite[];
  readonly active: SlideSite | undefined;
  readonly line: { readonly a: Point; readonly b: Point } | undefined;
}

export function ConnectorTargetMarks({ target, scale }: { readonly target: ConnectorTarget; readonly scale: number }) {
  return (
    <>
      <SiteDots sites={target.sites} active={target.active} scale={scale} />
      {target.line ? <ConnectorPreview a={target.line.a} b={target.line.b} scale={scale} /> : null}
    </>
  );
}
