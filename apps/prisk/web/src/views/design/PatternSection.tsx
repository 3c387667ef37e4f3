// The pattern part of the Format Background pane: the 48 patterns in the current colours, and the
// foreground and background colours.
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import type { PatternFill, Theme } from "../../model";
import { resolveColor, themePalette } from "../../color/color";
import { patternPresets, patternTileUrl } from "../../color/patterns";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentPattern, type PaneTarget } from "./backgroundEdits";
import { Section, type Send } from "./PaneSection";

const names = [...patternPresets.keys()];

export function PatternSection({
  pane,
  theme,
  send,
}: {
  readonly pane: PaneTarget;
  readonly theme: Theme | undefined;
  readonly send: Send;
}) {
  const t = useTranslate();
  const pattern = currentPattern(pane.own);
  const own = pane.own?.kind === "pattern";
  const put = (patch: Partial<PatternFill>) => send((now) => ({ kind: "pattern", value: { ...currentPattern(now.own), ...patch } }));
  const fg = resolveColor(theme, pattern.fg);
  const bg = resolveColor(theme, pattern.bg);
  const palette = themePalette(theme);
  return (
    <Section testId="bg-pattern">
      <div className="grid grid-cols-8 gap-0.5">
        {names.map((name) => (
          <button
            key={name}
            type="button"
            data-testid={`bg-pattern-${name}`}
            aria-label={t(`prisk.pattern.${name}`)}
            title={t(`prisk.pattern.${name}`)}
            aria-pressed={own && pattern.preset === name}
            onClick={() => put({ preset: name })}
            className="h-6 w-6 border border-ui-border aria-pressed:outline-2 aria-pressed:outline-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus"
            style={{ background: `url("${patternTileUrl(name, fg, bg, 2)}") repeat` }}
          />
        ))}
      </div>
      {(
        [
          ["prisk.bg.foreground", "fg"],
          ["prisk.bg.background", "bg"],
        ] as const
      ).map(([key, member]) => (
        <div key={member} className="flex items-center gap-2 text-xs">
          <span className="w-[6.5rem] shrink-0">{t(key)}</span>
          <ColorPickerButton
            label={t(key)}
            kind="fill"
            value={pattern[member]}
            theme={palette}
            onSelect={(color) => color && put({ [member]: color })}
          />
        </div>
      ))}
    </Section>
  );
}
