/*
 * Ties the named presets to their prst names, default names and parsed definitions. One constexpr
 * table holds the names, indexed by the enum value, with the custom preset in the row after the
 * last named one. position() turns a Preset into its row, and from_prst searches the rows the
 * other way. The definition pointers and the JSON names are both derived from the prst column, so
 * they follow a change of spelling in the table. The rows carry no enum value of their own, so the
 * enum, its count and the table must change together.
 */
#include "core_model/geometry/preset.hpp"

#include <array>
#include <utility>

namespace core_model::geometry {
namespace {

// One row of names, found by its index alone. Both views point at string literals, so a row owns
// nothing and can be handed out freely as views.
struct CatalogueRow {
  // The lookup key for from_prst, for the JSON names and for the definition table. It is compared
  // exactly, so "roundrect" would not find "roundRect".
  std::string_view prst;
  // Text for people, not a key. It need not resemble the prst name: "homePlate" is shown as
  // "Pentagon", while the prst "pentagon" is "Regular Pentagon".
  std::string_view default_name;
};

// Position i is NamedPreset i; the last row is the custom preset.
constexpr std::array<CatalogueRow, named_preset_count + 1> catalogue{{
    {"rect", "Rectangle"},
    {"roundRect", "Rounded Rectangle"},
    {"snip1Rect", "Snip Single Corner Rectangle"},
    {"snip2SameRect", "Snip Same Side Corner Rectangle"},
    {"round1Rect", "Round Single Corner Rectangle"},
    {"round2SameRect", "Round Same Side Corner Rectangle"},
    {"ellipse", "Oval"},
    {"triangle", "Isosceles Triangle"},
    {"rtTriangle", "Right Triangle"},
    {"diamond", "Diamond"},
    {"pentagon", "Regular Pentagon"},
    {"hexagon", "Hexagon"},
    {"octagon", "Octagon"},
    {"parallelogram", "Parallelogram"},
    {"trapezoid", "Trapezoid"},
    {"heart", "Heart"},
    {"cloud", "Cloud"},
    {"rightArrow", "Right Arrow"},
    {"leftArrow", "Left Arrow"},
    {"upArrow", "Up Arrow"},
    {"downArrow", "Down Arrow"},
    {"leftRightArrow", "Left-Right Arrow"},
    {"upDownArrow", "Up-Down Arrow"},
    {"chevron", "Chevron"},
    {"homePlate", "Pentagon"},
    {"star4", "4-Point Star"},
    {"star5", "5-Point Star"},
    {"star6", "6-Point Star"},
    {"star8", "8-Point Star"},
    {"wedgeRectCallout", "Rectangular Callout"},
    {"wedgeRoundRectCallout", "Rounded Rectangular Callout"},
    {"wedgeEllipseCallout", "Oval Callout"},
    {"flowChartProcess", "Flowchart: Process"},
    {"flowChartDecision", "Flowchart: Decision"},
    {"flowChartTerminator", "Flowchart: Terminator"},
    {"flowChartDocument", "Flowchart: Document"},
    {"flowChartConnector", "Flowchart: Connector"},
    {"flowChartInputOutput", "Flowchart: Data"},
    {"line", "Straight Connector"},
    {"actionButtonBlank", "Action Button: Blank"},
    {"actionButtonHome", "Action Button: Go Home"},
    {"actionButtonHelp", "Action Button: Help"},
    {"actionButtonInformation", "Action Button: Get Information"},
    {"actionButtonBackPrevious", "Action Button: Go Back or Previous"},
    {"actionButtonForwardNext", "Action Button: Go Forward or Next"},
    {"actionButtonBeginning", "Action Button: Go to Beginning"},
    {"actionButtonEnd", "Action Button: Go to End"},
    {"actionButtonReturn", "Action Button: Return"},
    {"actionButtonDocument", "Action Button: Document"},
    {"actionButtonSound", "Action Button: Sound"},
    {"actionButtonMovie", "Action Button: Video"},
    {"bentArrow", "Bent Arrow"},
    {"uturnArrow", "U-Turn Arrow"},
    {"leftRightUpArrow", "Left-Right-Up Arrow"},
    {"quadArrow", "Quad Arrow"},
    {"ribbon", "Down Ribbon"},
    {"ribbon2", "Up Ribbon"},
    {"wave", "Wave"},
    {"doubleWave", "Double Wave"},
    {"plus", "Cross"},
    {"mathPlus", "Plus"},
    {"mathMinus", "Minus"},
    {"mathMultiply", "Multiply"},
    {"mathDivide", "Division"},
    {"mathEqual", "Equal"},
    {"mathNotEqual", "Not Equal"},
    {"frame", "Frame"},
    {"halfFrame", "Half Frame"},
    {"corner", "L-Shape"},
    {"diagStripe", "Diagonal Stripe"},
    {"chord", "Chord"},
    {"teardrop", "Teardrop"},
    {"pie", "Pie"},
    {"blockArc", "Block Arc"},
    {"donut", "Donut"},
    {"noSmoking", "\"No\" Symbol"},
    {"foldedCorner", "Folded Corner"},
    {"bevel", "Bevel"},
    {"cube", "Cube"},
    {"can", "Can"},
    {"lightningBolt", "Lightning Bolt"},
    {"sun", "Sun"},
    {"moon", "Moon"},
    {"smileyFace", "Smiley Face"},
    {"cloudCallout", "Cloud Callout"},
    {"borderCallout1", "Line Callout 1"},
    {"borderCallout2", "Line Callout 2"},
    {"flowChartAlternateProcess", "Flowchart: Alternate Process"},
    {"flowChartPredefinedProcess", "Flowchart: Predefined Process"},
    {"flowChartInternalStorage", "Flowchart: Internal Storage"},
    {"flowChartMultidocument", "Flowchart: Multidocument"},
    {"flowChartPreparation", "Flowchart: Preparation"},
    {"flowChartManualInput", "Flowchart: Manual Input"},
    {"flowChartManualOperation", "Flowchart: Manual Operation"},
    {"flowChartOffpageConnector", "Flowchart: Off-page Connector"},
    {"flowChartPunchedCard", "Flowchart: Card"},
    {"flowChartPunchedTape", "Flowchart: Punched Tape"},
    {"flowChartSummingJunction", "Flowchart: Summing Junction"},
    {"flowChartOr", "Flowchart: Or"},
    {"flowChartCollate", "Flowchart: Collate"},
    {"flowChartSort", "Flowchart: Sort"},
    {"flowChartExtract", "Flowchart: Extract"},
    {"flowChartMerge", "Flowchart: Merge"},
    {"flowChartOnlineStorage", "Flowchart: Stored Data"},
    {"flowChartDelay", "Flowchart: Delay"},
    {"flowChartMagneticTape", "Flowchart: Sequential Access Storage"},
    {"flowChartMagneticDisk", "Flowchart: Magnetic Disk"},
    {"flowChartMagneticDrum", "Flowchart: Direct Access Storage"},
    {"flowChartDisplay", "Flowchart: Display"},
    {"flowChartOfflineStorage", "Flowchart: Offline Storage"},
    {"snip2DiagRect", "Snip Diagonal Corner Rectangle"},
    {"snipRoundRect", "Snip and Round Single Corner Rectangle"},
    {"round2DiagRect", "Round Diagonal Corner Rectangle"},
    {"heptagon", "Heptagon"},
    {"decagon", "Decagon"},
    {"dodecagon", "Dodecagon"},
    {"plaque", "Plaque"},
    {"arc", "Arc"},
    {"bracketPair", "Double Bracket"},
    {"bracePair", "Double Brace"},
    {"leftBracket", "Left Bracket"},
    {"rightBracket", "Right Bracket"},
    {"leftBrace", "Left Brace"},
    {"rightBrace", "Right Brace"},
    {"leftUpArrow", "Left-Up Arrow"},
    {"bentUpArrow", "Bent-Up Arrow"},
    {"curvedRightArrow", "Curved Right Arrow"},
    {"curvedLeftArrow", "Curved Left Arrow"},
    {"curvedUpArrow", "Curved Up Arrow"},
    {"curvedDownArrow", "Curved Down Arrow"},
    {"stripedRightArrow", "Striped Right Arrow"},
    {"notchedRightArrow", "Notched Right Arrow"},
    {"rightArrowCallout", "Right Arrow Callout"},
    {"downArrowCallout", "Down Arrow Callout"},
    {"leftArrowCallout", "Left Arrow Callout"},
    {"upArrowCallout", "Up Arrow Callout"},
    {"leftRightArrowCallout", "Left-Right Arrow Callout"},
    {"upDownArrowCallout", "Up-Down Arrow Callout"},
    {"quadArrowCallout", "Quad Arrow Callout"},
    {"circularArrow", "Circular Arrow"},
    {"irregularSeal1", "Explosion 1"},
    {"irregularSeal2", "Explosion 2"},
    {"star7", "7-Point Star"},
    {"star10", "10-Point Star"},
    {"star12", "12-Point Star"},
    {"star16", "16-Point Star"},
    {"star24", "24-Point Star"},
    {"star32", "32-Point Star"},
    {"ellipseRibbon", "Curved Down Ribbon"},
    {"ellipseRibbon2", "Curved Up Ribbon"},
    {"verticalScroll", "Vertical Scroll"},
    {"horizontalScroll", "Horizontal Scroll"},
    {"borderCallout3", "Line Callout 3"},
    {"accentCallout1", "Line Callout 1 (Accent Bar)"},
    {"accentCallout2", "Line Callout 2 (Accent Bar)"},
    {"accentCallout3", "Line Callout 3 (Accent Bar)"},
    {"callout1", "Line Callout 1 (No Border)"},
    {"callout2", "Line Callout 2 (No Border)"},
    {"callout3", "Line Callout 3 (No Border)"},
    {"accentBorderCallout1", "Line Callout 1 (Border and Accent Bar)"},
    {"accentBorderCallout2", "Line Callout 2 (Border and Accent Bar)"},
    {"accentBorderCallout3", "Line Callout 3 (Border and Accent Bar)"},
    {"leftCircularArrow", "Left Circular Arrow"},
    {"leftRightCircularArrow", "Left-Right Circular Arrow"},
    {"leftRightRibbon", "Left-Right Ribbon"},
    {"nonIsoscelesTrapezoid", "Non-isosceles Trapezoid"},
    {"pieWedge", "Pie Wedge"},
    {"funnel", "Funnel"},
    {"gear6", "Gear 6"},
    {"gear9", "Gear 9"},
    {"swooshArrow", "Swoosh Arrow"},
    {"cornerTabs", "Corner Tabs"},
    {"plaqueTabs", "Plaque Tabs"},
    {"squareTabs", "Square Tabs"},
    {"chartPlus", "Chart Plus"},
    {"chartStar", "Chart Star"},
    {"chartX", "Chart X"},
    {"custom", "Freeform"},
}};

// ChartX must stay the last enumerator. A preset added after it without raising named_preset_count
// would have no index below the count, and the loops over the catalogue would miss it; this check
// ties the count to ChartX.
static_assert(static_cast<std::size_t>(NamedPreset::ChartX) + 1 == named_preset_count);
// Samples the row order: Line is enumerator 38, so row 38 must read "line". A row dropped or
// doubled above it shifts the table and stops the build.
static_assert(catalogue[static_cast<std::size_t>(NamedPreset::Line)].prst == "line");
// A second sample further down, at index 75. Rows between the sampled positions are not compared
// with their enumerators, so a new preset needs the same place in both lists.
static_assert(catalogue[static_cast<std::size_t>(NamedPreset::NoSmoking)].prst == "noSmoking");
// Catches a table that is too short: missing rows at the end would be filled with empty views, and
// this last one would not read "custom".
static_assert(catalogue[named_preset_count].prst == "custom");

// Maps a preset to its catalogue row. The result lies between 0 and named_preset_count inclusive,
// which is why the table has one row more than there are named presets.
constexpr std::size_t position(const Preset& preset) {
  // The enum value is the row number itself, for example Rect gives 0 and RoundRect gives 1.
  if (const auto* named = std::get_if<NamedPreset>(&preset)) return static_cast<std::size_t>(*named);
  // Whatever does not hold a NamedPreset shares the custom row, whatever its paths are.
  return named_preset_count;
}

}  // namespace

// Scans the catalogue from the top and turns the matching row number back into the enum value. The
// cost grows with the row number, up to 177 comparisons for an unknown name.
std::optional<Preset> Preset::from_prst(std::string_view name) {
  // This alias has no row of its own, so it is tested before the scan. It is not remembered:
  // prst() of the result is "line".
  if (name == "straightConnector1") return Preset{NamedPreset::Line};
  // Stops before the last row, so the text "custom" is not matched; a custom preset needs paths,
  // which a name cannot supply.
  for (std::size_t i = 0; i < named_preset_count; ++i) {
    if (catalogue[i].prst == name) return Preset{static_cast<NamedPreset>(i)};
  }
  // Unknown names, the empty one included, end here, and the caller decides on a substitute.
  return std::nullopt;
}

// The view refers to a literal in the table, so it stays valid after the preset is gone.
std::string_view Preset::prst() const { return catalogue[position(*this)].prst; }

std::string_view Preset::default_name() const { return catalogue[position(*this)].default_name; }

// Reads a table of pointers indexed by the enum value, so that repeated geometry calls need no
// hashing of names. The result may be null, and callers must choose what to do then.
const presets::Def* Preset::definition() const {
  const auto* named = std::get_if<NamedPreset>(this);
  // A custom preset has no slot in the table, which ends at the last named preset.
  if (named == nullptr) return nullptr;
  // Looked up by name once per preset, on first use (thread-safe).
  static const auto table = [] {
    std::array<const presets::Def*, named_preset_count> out{};
    // The pointers lead into the map behind presets::defs(), which is a const static, so they stay
    // valid once stored. A name without an entry stores null.
    for (std::size_t i = 0; i < named_preset_count; ++i) out[i] = presets::def(catalogue[i].prst);
    return out;
  }();
  return table[static_cast<std::size_t>(*named)];
}

}  // namespace core_model::geometry

// Built from the catalogue at compile time; constinit rejects any initialiser that would need to
// run at startup. Code that runs during static initialisation elsewhere can therefore already read
// the names.
constinit const std::array<std::pair<core_model::geometry::NamedPreset, std::string_view>,
                           core_model::geometry::named_preset_count>
    json::Enum<core_model::geometry::NamedPreset>::names = [] {
      std::array<std::pair<core_model::geometry::NamedPreset, std::string_view>,
                 core_model::geometry::named_preset_count>
          out{};
      // Runs over the named rows alone, as out has no slot for "custom". Index 0 becomes the pair
      // of Rect and "rect", and the pairs keep enum order.
      for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {static_cast<core_model::geometry::NamedPreset>(i), core_model::geometry::catalogue[i].prst};
      return out;
    }();

// The read and write functions of the Preset codec are written by hand in preset_json.cpp.
JSON_CODEC_DEFINE(core_model::geometry::CustomPreset)
JSON_CODEC_DEFINE(core_model::geometry::NamedPreset)
JSON_CODEC_DEFINE(core_model::geometry::Preset)
