// A test page that paints the scene of each fixture chart twice, on a canvas and as SVG drawn into
// another canvas, without its texts (whose fonts the two paths place differently), and counts the
// pixels where the two differ. window.__chartPainters holds { name: fraction } when done.
import { chartSceneSvg, layoutChart, paintChartScene, slideChartOptions, type ChartScene } from "../../src/charts";
import { fixtureChart, fixtureChartNames } from "../../src/charts/layout/testing/fixtureCharts";

declare global {
  interface Window {
    __chartPainters?: Record<string, number>;
  }
}

function canvasOf(scene: ChartScene): [HTMLCanvasElement, CanvasRenderingContext2D] {
  const canvas = document.createElement("canvas");
  canvas.width = Math.ceil(scene.width);
  canvas.height = Math.ceil(scene.height);
  const c = canvas.getContext("2d", { willReadFrequently: true });
  if (!c) throw new Error("no 2-D context");
  c.fillStyle = "#FFFFFF";
  c.fillRect(0, 0, canvas.width, canvas.height);
  return [canvas, c];
}

async function svgPixels(scene: ChartScene): Promise<ImageData> {
  const [canvas, c] = canvasOf(scene);
  const image = new Image();
  image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(chartSceneSvg(scene))}`;
  await image.decode();
  c.drawImage(image, 0, 0);
  return c.getImageData(0, 0, canvas.width, canvas.height);
}

/** The share of pixels whose colours differ by more than a tenth in some channel. */
function difference(a: ImageData, b: ImageData): number {
  let differ = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    for (let k = 0; k < 3; k++) {
      if (Math.abs((a.data[i + k] as number) - (b.data[i + k] as number)) > 25) {
        differ++;
        break;
      }
    }
  }
  return differ / (a.width * a.height);
}

async function main(): Promise<void> {
  const out: Record<string, number> = {};
  for (const name of fixtureChartNames()) {
    const { shape, data, width, height } = fixtureChart(name);
    const laid = layoutChart(shape.chart, data, width, height, slideChartOptions({}));
    const scene = { ...laid, items: laid.items.filter((i) => i.t !== "text") };
    const [canvas, c] = canvasOf(scene);
    paintChartScene(c, scene);
    out[name] = difference(c.getImageData(0, 0, canvas.width, canvas.height), await svgPixels(scene));
  }
  window.__chartPainters = out;
}

void main().catch((error: unknown) => {
  console.error(error);
  window.__chartPainters = { failed: 1 };
});
