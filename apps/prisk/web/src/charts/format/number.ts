// Numbers under chart number-format codes: "0" or "#,##0", optional decimals, optional "%";
// everything else is written in the general format. Independent of the interface language: the
// decimal point is always "." and the thousands separator ",".

const notANumber = "#NUM!";

/**
 * The decimal point and digits of each fraction of 1 to 9999 ten-thousandths, trailing zeros
 * dropped; filled as they are met. Sized up front: an array filled at scattered indices from empty
 * turns into a slow dictionary.
 */
const fractionTexts = new Array<string | undefined>(10000);

function fractionText(tenThousandths: number): string {
  let text = fractionTexts[tenThousandths];
  if (text === undefined) {
    let fraction = tenThousandths;
    let places = 4;
    while (fraction % 10 === 0) {
      fraction /= 10;
      places--;
    }
    text = `.${String(fraction).padStart(places, "0")}`;
    fractionTexts[tenThousandths] = text;
  }
  return text;
}

/**
 * The shortest form of a non-negative value with at most four decimals, written from its whole
 * and fractional parts; undefined for any other value. Below 1e11 such decimals lie farther apart
 * than doubles do, so the one that is the value is its shortest form, the one String writes.
 */
function fewDecimals(magnitude: number): string | undefined {
  const scaled = Math.round(magnitude * 10000);
  if (scaled / 10000 !== magnitude) return undefined;
  const fraction = scaled % 10000;
  const whole = (scaled - fraction) / 10000;
  return fraction === 0 ? String(whole) : String(whole) + fractionText(fraction);
}

/** The general format: up to 10 significant digits, exponents for very large or small values. */
export function formatGeneral(value: number): string {
  if (!Number.isFinite(value)) return notANumber;
  if (value === 0) return "0";
  const magnitude = Math.abs(value);
  if (magnitude >= 1e11 || magnitude < 1e-9) return value.toExponential(2).toUpperCase();
  // Ten digits or fewer are already the value's general form: no rounding to do. Below a million
  // four decimals leave room for no more than ten.
  const short = fewDecimals(magnitude);
  if (short !== undefined && (magnitude < 1e6 || short.length - (short.includes(".") ? 1 : 0) <= 10))
    return value < 0 ? `-${short}` : short;
  const shortest = String(value);
  // Ten characters hold at most ten digits, and such a value writes the same way through toPrecision.
  if (shortest.length <= 10) return shortest;
  const marks = (value < 0 ? 1 : 0) + (shortest.includes(".") ? 1 : 0);
  if (shortest.length - marks <= 10 && !shortest.includes("e")) return shortest;
  return String(Number(value.toPrecision(10)));
}

/** The decimal digits of a non-negative number's shortest form and where its point stands. */
function decimalDigits(magnitude: number): { digits: string; point: number } {
  const match = /^(\d+)(?:\.(\d+))?(?:e([+-]\d+))?$/.exec(String(magnitude));
  const whole = match?.[1] ?? "0";
  const fraction = match?.[2] ?? "";
  return { digits: whole + fraction, point: whole.length + Number(match?.[3] ?? 0) };
}

function increment(digits: string): string {
  const out = digits.split("");
  for (let i = out.length - 1; i >= 0; i--) {
    if (out[i] !== "9") {
      out[i] = String(Number(out[i]) + 1);
      return out.join("");
    }
    out[i] = "0";
  }
  return `1${out.join("")}`;
}

/** The integer and fraction digits rounded half away from zero to `decimals` places. */
function fixed(magnitude: number, decimals: number, percent: boolean): { whole: string; fraction: string } {
  const { digits, point } = decimalDigits(magnitude);
  const keep = point + (percent ? 2 : 0) + decimals;
  let kept = keep <= 0 ? "" : digits.slice(0, keep).padEnd(keep, "0");
  if (keep >= 0 && (digits[keep] ?? "0") >= "5") kept = increment(kept);
  kept = kept.padStart(decimals + 1, "0");
  const whole = kept.slice(0, kept.length - decimals).replace(/^0+(?=\d)/, "");
  return { whole, fraction: kept.slice(kept.length - decimals) };
}

const supported = /^(0|#,##0)(?:\.(0+))?(%?)$/;

type NumberWriter = (value: number) => string;

/** The writer of one format code: the code is read once, then every finite value is written by it. */
function numberWriter(code: string): NumberWriter {
  const trimmed = code.trim();
  if (trimmed === "" || trimmed.toLowerCase() === "general") return formatGeneral;
  const match = supported.exec(trimmed.replace(/"[^"]*"|\\./g, ""));
  if (!match) return formatGeneral;
  const grouped = match[1] === "#,##0";
  const decimals = match[2]?.length ?? 0;
  const percent = match[3] === "%";
  return (value) => {
    const { whole, fraction } = fixed(Math.abs(value), decimals, percent);
    const integer = grouped ? whole.replace(/\B(?=(\d{3})+$)/g, ",") : whole;
    const zero = /^[0]*$/.test(whole + fraction);
    return `${value < 0 && !zero ? "-" : ""}${integer}${decimals > 0 ? `.${fraction}` : ""}${percent ? "%" : ""}`;
  };
}

// A chart uses a handful of codes; the cache is emptied rather than let grow past any use.
const writers = new Map<string, NumberWriter>();
const mostWriters = 64;

/** The text of a number under a chart format code. */
export function formatChartNumber(value: number, code: string | undefined): string {
  // A value that is not finite has no digits to show under any code.
  if (!Number.isFinite(value)) return notANumber;
  const key = code ?? "";
  let writer = writers.get(key);
  if (writer === undefined) {
    if (writers.size >= mostWriters) writers.clear();
    writer = numberWriter(key);
    writers.set(key, writer);
  }
  return writer(value);
}
