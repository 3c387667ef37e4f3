// The Playback tab for the selected clips (the first one gives the values shown): bookmarks of one
// clip, its trim and fades, when and how it plays, its volume and its poster frame.
import { useState } from "react";
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { clipSettings, type ClipSettings, type ClipStart } from "../../show/media/clip";
import { selectedMedia, setMediaPoster, setMediaProps } from "../../store/actions/media";
import { shallowEqual, useEditor, useEditorStore } from "../../store/useEditor";
import { mediaEditingGroup } from "../anim/MediaEditing";
import { bookmarkTimeText, parseBookmarkTime, volumeLevel, volumeLevels, withBookmark } from "./playback";
import { choosePosterFile } from "./PosterChooser";

const fieldLook =
  "h-6 w-24 rounded border border-ui-border bg-ui-bg px-1 text-xs text-ui-fg focus-visible:outline-2 focus-visible:outline-ui-focus";

/** The selected clips' count and the first one's settings and poster. */
function useClips(): { readonly count: number; readonly first: ClipSettings | undefined; readonly poster: boolean } {
  const clips = useEditor(selectedMedia, shallowEqual);
  const value = clips[0]?.kind.kind === "media" ? clips[0].kind.value : undefined;
  return { count: clips.length, first: value ? clipSettings(value) : undefined, poster: value?.poster !== undefined };
}

function Bookmarks() {
  const store = useEditorStore();
  const t = useTranslate();
  const { count, first } = useClips();
  const [text, setText] = useState("00:00.000");
  if (!first) return null;
  if (count > 1) return <span className="px-1 text-xs text-ui-muted">{t("prisk.media.oneClip")}</span>;
  const add = () => {
    const ms = parseBookmarkTime(text);
    const bookmarks = ms === undefined ? undefined : withBookmark(first.bookmarks, ms);
    if (bookmarks) void setMediaProps(store, { bookmarks });
  };
  const remove: MenuEntry[] = first.bookmarks.map((b, i) => ({
    id: String(i),
    label: `${b.name} (${bookmarkTimeText(b.timeMs)})`,
    onSelect: () => void setMediaProps(store, { bookmarks: first.bookmarks.filter((_, j) => j !== i) }),
  }));
  return (
    <div className="flex flex-col gap-0.5">
      <input
        type="text"
        aria-label={t("prisk.media.bookmarkAt")}
        title={t("prisk.media.bookmarkAt")}
        value={text}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") add();
        }}
        className={fieldLook}
      />
      <ButtonRow>
        <RibbonButton label={t("prisk.media.addBookmark")} icon="plus" showLabel onClick={add} />
        <MenuButton label={t("prisk.media.removeBookmark")} icon="trash" disabled={remove.length === 0} menu={remove} />
      </ButtonRow>
    </div>
  );
}

const starts: readonly [ClipStart, string][] = [
  ["onClick", "prisk.media.start.onClick"],
  ["automatically", "prisk.media.start.automatically"],
  ["inClickSequence", "prisk.media.start.inClickSequence"],
];
const flags: readonly ["playAcrossSlides" | "loop" | "hideWhenNotPlaying" | "rewind", string][] = [
  ["playAcrossSlides", "prisk.media.acrossSlides"],
  ["loop", "prisk.media.loop"],
  ["hideWhenNotPlaying", "prisk.media.hide"],
  ["rewind", "prisk.media.rewind"],
];

function Options() {
  const store = useEditorStore();
  const t = useTranslate();
  const { first } = useClips();
  if (!first) return null;
  return (
    <div className="flex flex-col gap-0.5">
      <label className="flex items-center gap-1 text-xs">
        {t("prisk.media.start")}
        <select
          value={first.start}
          onChange={(event) => void setMediaProps(store, { start: event.target.value })}
          className={`${fieldLook} w-auto`}
        >
          {starts.map(([value, key]) => (
            <option key={value} value={value}>
              {t(key)}
            </option>
          ))}
        </select>
      </label>
      <ButtonRow>
        {flags.map(([flag, key]) => (
          <RibbonButton
            key={flag}
            label={t(key)}
            showLabel
            pressed={first[flag]}
            onClick={() => void setMediaProps(store, { [flag]: !first[flag] })}
          />
        ))}
      </ButtonRow>
    </div>
  );
}

function Volume() {
  const store = useEditorStore();
  const t = useTranslate();
  const { first } = useClips();
  if (!first) return null;
  const level = volumeLevel(first);
  const items: MenuEntry[] = volumeLevels.map(([id, volume]) => ({
    id,
    label: t(`prisk.media.volume.${id}`),
    checked: level === id,
    onSelect: () => void setMediaProps(store, volume === undefined ? { muted: true } : { volume, muted: false }),
  }));
  return <MenuButton label={t("prisk.media.volume")} icon="more" size="large" showLabel menu={items} />;
}

function Poster() {
  const store = useEditorStore();
  const t = useTranslate();
  const { first, poster } = useClips();
  if (!first) return null;
  const items: MenuEntry[] = [
    { id: "file", label: t("prisk.media.posterFile"), onSelect: choosePosterFile },
    { id: "reset", label: t("prisk.media.posterReset"), disabled: !poster, onSelect: () => void setMediaPoster(store, null) },
  ];
  return <MenuButton label={t("prisk.media.poster")} icon="image" size="large" showLabel menu={items} />;
}

export function playbackGroups(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.media.bookmarks"), items: <Bookmarks /> },
    mediaEditingGroup(t),
    { label: t("prisk.media.options"), items: <Options /> },
    { label: t("prisk.media.volume"), items: <Volume /> },
    { label: t("prisk.media.poster"), items: <Poster /> },
  ];
}
