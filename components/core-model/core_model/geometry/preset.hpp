#pragma once
// Preset: the geometry of an auto shape (and the crop shape of a picture): one of the named
// preset shapes of the catalogue, or a custom geometry that carries its own paths. A named preset
// is known by its prst name, which is also its JSON text, its OOXML name and the key of its
// definition in the preset table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/path.hpp"
#include "core_model/geometry/presets/defs.hpp"
#include "core_model/geometry/records.hpp"

namespace core_model::geometry {

// The named presets in catalogue order; the order indexes the name tables.
enum class NamedPreset : std::uint8_t {
  Rect,
  RoundRect,
  Snip1Rect,
  Snip2SameRect,
  Round1Rect,
  Round2SameRect,
  Ellipse,
  Triangle,
  RtTriangle,
  Diamond,
  Pentagon,
  Hexagon,
  Octagon,
  Parallelogram,
  Trapezoid,
  Heart,
  Cloud,
  RightArrow,
  LeftArrow,
  UpArrow,
  DownArrow,
  LeftRightArrow,
  UpDownArrow,
  Chevron,
  HomePlate,
  Star4,
  Star5,
  Star6,
  Star8,
  WedgeRectCallout,
  WedgeRoundRectCallout,
  WedgeEllipseCallout,
  FlowChartProcess,
  FlowChartDecision,
  FlowChartTerminator,
  FlowChartDocument,
  FlowChartConnector,
  FlowChartInputOutput,
  Line,
  ActionButtonBlank,
  ActionButtonHome,
  ActionButtonHelp,
  ActionButtonInformation,
  ActionButtonBackPrevious,
  ActionButtonForwardNext,
  ActionButtonBeginning,
  ActionButtonEnd,
  ActionButtonReturn,
  ActionButtonDocument,
  ActionButtonSound,
  ActionButtonMovie,
  BentArrow,
  UturnArrow,
  LeftRightUpArrow,
  QuadArrow,
  Ribbon,
  Ribbon2,
  Wave,
  DoubleWave,
  Plus,
  MathPlus,
  MathMinus,
  MathMultiply,
  MathDivide,
  MathEqual,
  MathNotEqual,
  Frame,
  HalfFrame,
  Corner,
  DiagStripe,
  Chord,
  Teardrop,
  Pie,
  BlockArc,
  Donut,
  NoSmoking,
  FoldedCorner,
  Bevel,
  Cube,
  Can,
  LightningBolt,
  Sun,
  Moon,
  SmileyFace,
  CloudCallout,
  BorderCallout1,
  BorderCallout2,
  FlowChartAlternateProcess,
  FlowChartPredefinedProcess,
  FlowChartInternalStorage,
  FlowChartMultidocument,
  FlowChartPreparation,
  FlowChartManualInput,
  FlowChartManualOperation,
  FlowChartOffpageConnector,
  FlowChartPunchedCard,
  FlowChartPunchedTape,
  FlowChartSummingJunction,
  FlowChartOr,
  FlowChartCollate,
  FlowChartSort,
  FlowChartExtract,
  FlowChartMerge,
  FlowChartOnlineStorage,
  FlowChartDelay,
  FlowChartMagneticTape,
  FlowChartMagneticDisk,
  FlowChartMagneticDrum,
  FlowChartDisplay,
  FlowChartOfflineStorage,
  Snip2DiagRect,
  SnipRoundRect,
  Round2DiagRect,
  Heptagon,
  Decagon,
  Dodecagon,
  Plaque,
  Arc,
  BracketPair,
  BracePair,
  LeftBracket,
  RightBracket,
  LeftBrace,
  RightBrace,
  LeftUpArrow,
  BentUpArrow,
  CurvedRightArrow,
  CurvedLeftArrow,
  CurvedUpArrow,
  CurvedDownArrow,
  StripedRightArrow,
  NotchedRightArrow,
  RightArrowCallout,
  DownArrowCallout,
  LeftArrowCallout,
  UpArrowCallout,
  LeftRightArrowCallout,
  UpDownArrowCallout,
  QuadArrowCallout,
  CircularArrow,
  IrregularSeal1,
  IrregularSeal2,
  Star7,
  Star10,
  Star12,
  Star16,
  Star24,
  Star32,
  EllipseRibbon,
  EllipseRibbon2,
  VerticalScroll,
  HorizontalScroll,
  BorderCallout3,
  AccentCallout1,
  AccentCallout2,
  AccentCallout3,
  Callout1,
  Callout2,
  Callout3,
  AccentBorderCallout1,
  AccentBorderCallout2,
  AccentBorderCallout3,
  LeftCircularArrow,
  LeftRightCircularArrow,
  LeftRightRibbon,
  NonIsoscelesTrapezoid,
  PieWedge,
  Funnel,
  Gear6,
  Gear9,
  SwooshArrow,
  CornerTabs,
  PlaqueTabs,
  SquareTabs,
  ChartPlus,
  ChartStar,
  ChartX,
};
inline constexpr std::size_t named_preset_count = 177;

struct CustomPreset {
  std::vector<GeomPath> paths;
  bool operator==(const CustomPreset&) const = default;
};

struct Preset : std::variant<NamedPreset, CustomPreset> {
  using std::variant<NamedPreset, CustomPreset>::variant;
  bool operator==(const Preset&) const = default;

  // The named preset of an OOXML or JSON prst name, compared exactly; "straightConnector1" is
  // taken as line. Never gives a custom preset.
  static std::optional<Preset> from_prst(std::string_view name);
  // The prst name ("custom" for a custom preset); a static text.
  std::string_view prst() const;
  // The English name a new shape of this geometry gets ("Freeform" for custom); a static text.
  std::string_view default_name() const;

  // Geometry at width w and height h with the shape's adjust values: the outline (arcs kept as
  // arcs), the text rectangle, the connection sites (the last one the centre), the adjust values
  // the preset offers with their defaults, and the drag handles.
  std::vector<SubPath> paths(const Adjusts& adjusts, double w, double h) const;
  TextRect text_rect(const Adjusts& adjusts, double w, double h) const;
  std::vector<Site> connection_sites(const Adjusts& adjusts, double w, double h) const;
  std::span<const presets::AdjustDefault> adjust_defaults() const;
  std::vector<AdjustHandle> handles(const Adjusts& adjusts, double w, double h) const;

 private:
  // The definition of a named preset; none for line and custom.
  const presets::Def* definition() const;
};

}  // namespace core_model::geometry

template <>
struct json::Record<core_model::geometry::CustomPreset> {
  using T = core_model::geometry::CustomPreset;
  static constexpr std::string_view name = "CustomPreset";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("paths", &T::paths)};
};
JSON_CODEC(core_model::geometry::CustomPreset);
// The names of the named presets come from the catalogue (preset.cpp), in enum order.
template <>
struct json::Enum<core_model::geometry::NamedPreset> {
  static constexpr std::string_view name = "NamedPreset";
  static const std::array<std::pair<core_model::geometry::NamedPreset, std::string_view>,
                          core_model::geometry::named_preset_count>
      names;
};
JSON_CODEC(core_model::geometry::NamedPreset);

// A named preset is its bare name; a custom one {"custom": {"paths": …}}.
template <>
struct json::Choice<core_model::geometry::Preset> {
  static constexpr std::string_view name = "Preset";
  static constexpr auto tagging = json::externally_tagged{};
  static constexpr std::array<std::string_view, 1> variants{"custom"};
};
JSON_CODEC(core_model::geometry::Preset);
