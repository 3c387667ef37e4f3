// What a finished structured answer looks like under its turn, before it is applied.
import type { ReactNode } from "react";
import type { Presentation } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import type { LayoutChoice } from "./answerSchemas";
import type { OutlineSlide } from "./parseOutline";

export function outlinePreview(slides: readonly OutlineSlide[], t: Translator): ReactNode {
  return (
    <ol data-testid="ai-slides" className="list-decimal pl-5 text-xs">
      {slides.map((slide, i) => (
        <li key={i}>
          {slide.title}
          {" · "}
          <span className="text-ui-muted">{t("ai.prisk.bullets", { count: slide.bullets.length })}</span>
        </li>
      ))}
    </ol>
  );
}

export function layoutPreview(choice: LayoutChoice, pres: Presentation | undefined): ReactNode {
  const layout = pres?.layouts.find((l) => l.kind === choice.layout);
  return (
    <div className="text-xs">
      <div data-testid="ai-layout" className="font-semibold">
        {layout?.name ?? choice.layout}
      </div>
      {choice.reason === "" ? null : <div className="text-ui-muted">{choice.reason}</div>}
    </div>
  );
}
