// The canvas node of one laid-out text fragment: a Konva text node (so everything that looks for
// text nodes finds it) that keeps the font metrics it asks for on every build and every draw.
// A slide draws dozens of fragments in a handful of fonts, and each of them would otherwise set the
// font on a scratch canvas and measure a sample letter twice, and build its font text three times.
import Konva from "konva";
import type { Text } from "react-konva";

type Metrics = ReturnType<Konva.Text["measureSize"]>;

/** Sample-letter metrics by CSS font; a font that finishes loading can change them. */
const sampleMetrics = new Map<string, Metrics>();
if (typeof document !== "undefined" && "fonts" in document) document.fonts.addEventListener("loadingdone", () => sampleMetrics.clear());

export class FragmentText extends Konva.Text {
  // Set while Konva's constructor already builds the text: declared, never initialised here.
  declare private fontKey: readonly unknown[] | undefined;
  declare private font: string;

  override _getContextFont(): string {
    const a = this.attrs as Record<string, unknown>;
    const key = this.fontKey;
    if (!key || key[0] !== a["fontStyle"] || key[1] !== a["fontVariant"] || key[2] !== a["fontSize"] || key[3] !== a["fontFamily"]) {
      this.font = super._getContextFont();
      this.fontKey = [a["fontStyle"], a["fontVariant"], a["fontSize"], a["fontFamily"]];
    }
    return this.font;
  }

  override measureSize(text: string): Metrics {
    // Konva measures "M" for the baseline; any other text is measured as it comes.
    if (text !== "M") return super.measureSize(text);
    const font = this._getContextFont();
    let found = sampleMetrics.get(font);
    if (!found) sampleMetrics.set(font, (found = super.measureSize(text)));
    return found;
  }
}

// react-konva makes a node of each element type from Konva's own table of node classes.
(Konva as unknown as Record<string, unknown>)["FragmentText"] = FragmentText;

/** The element of a fragment node, with the props of a Konva text node. */
export const FragmentTextNode = "FragmentText" as unknown as typeof Text;
