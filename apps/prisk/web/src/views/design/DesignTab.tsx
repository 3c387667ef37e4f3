// The Design tab: themes and theme files, the colour variants with the colours, fonts and effects
// menus, then the slide size, the Format Background pane and the background styles.
import { ButtonColumn } from "../../chrome/controls/ButtonRow";
import type { RibbonTab } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import {
  BackgroundStylesMenu,
  ColorsMenu,
  EffectsMenu,
  FontsMenu,
  FormatBackgroundToggle,
  SlideSizeMenu,
  ThemeFilesMenu,
  ThemesGallery,
  VariantsGallery,
} from "./designControls";

export function DesignTab(t: Translator): RibbonTab {
  return {
    id: "design",
    label: t("tab.design"),
    groups: [
      {
        label: t("prisk.design.themes"),
        items: (
          <>
            <ThemesGallery variant="inline" />
            <ThemeFilesMenu />
          </>
        ),
      },
      {
        label: t("prisk.design.variants"),
        collapsePriority: 1,
        items: (
          <>
            <VariantsGallery />
            <ButtonColumn>
              <ColorsMenu />
              <FontsMenu />
            </ButtonColumn>
            <ButtonColumn>
              <EffectsMenu />
            </ButtonColumn>
          </>
        ),
      },
      {
        label: t("prisk.design.customize"),
        items: (
          <>
            <SlideSizeMenu />
            <FormatBackgroundToggle />
            <BackgroundStylesMenu />
          </>
        ),
      },
    ],
  };
}
