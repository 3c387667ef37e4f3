import { useLayoutEffect } from "react";
import { Backstage } from "../backstage/Backstage";
import { useOpenBackstageRequests } from "../ribbon/openBackstage";
import { useBackstageState, useSelectedTab } from "../ribbon/shellState";
import type { RibbonShellProps } from "../ribbon/types";
import { CommandBar } from "./CommandBar";
import { CompactTopBar } from "./CompactTopBar";
import { trackVisualViewport } from "./visualViewport";

/**
 * The narrow window's shell: a top bar with File, the title, undo, redo and More, and a command bar
 * at the bottom edge. While shown, the root element carries "data-compact" and follows the
 * visible viewport.
 */
export function CompactShell(props: RibbonShellProps) {
  const { appName, documentTitle, rightSlot, backstage, accent = "var(--ui-focus)", undo } = props;
  const { tabs, selected, select } = useSelectedTab(props);
  const file = useBackstageState();
  useLayoutEffect(() => {
    const root = document.documentElement;
    root.setAttribute("data-compact", "");
    const stop = trackVisualViewport(root);
    return () => {
      stop();
      root.removeAttribute("data-compact");
    };
  }, []);
  useOpenBackstageRequests(backstage !== undefined, file.show);
  const ai = backstage?.session.ai;
  return (
    <>
      <CompactTopBar
        documentTitle={documentTitle}
        accent={accent}
        file={backstage ? { open: file.open, onOpen: () => file.show("home") } : undefined}
        undo={undo}
        rightSlot={rightSlot}
        onOptions={ai ? () => ai.openSettings() : undefined}
        onReport={backstage?.onReport}
      />
      <CommandBar tabs={tabs} selected={selected} onSelect={select} accent={accent} />
      {backstage ? (
        <Backstage
          {...backstage}
          open={file.open}
          page={file.page}
          onPage={file.setPage}
          onClose={file.close}
          appName={appName}
          {...(documentTitle === undefined ? {} : { documentTitle })}
          accent={accent}
        />
      ) : null}
    </>
  );
}
