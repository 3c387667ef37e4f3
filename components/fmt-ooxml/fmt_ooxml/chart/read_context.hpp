#pragma once
// ChartReadContext: what the readers of one chart part share while it is read: the picture fills
// met (resolved by the caller against the part's relationships), the names of what no reader
// represents (the part's one "chart elements dropped" note), and how many cached values the part
// may still hold.
//
// A cache is capped at 2^20 values, but a part may hold any number of caches, and a few bytes of
// "ptCount" ask for a million blanks; so all caches of one part share a budget of 2^22 values (a
// caller reading many parts may pass less: what is left of its own budget). Values past the budget
// are not kept, and "chart data beyond the size limit" goes to `dropped` so the loss is reported.
// The part's tree is bounded too, before any value is taken from it: a point is two elements ("pt"
// and "v"), and the tree holds those of 2^18 points (262,144, about what a chart of the usual
// office programs may plot at most) and a margin for the rest of the chart; elements past it are
// not held (the same note says so). A tree of 2^21 elements took the engine some 600 MB.
#include <array>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// Which element a picture fill belongs to: the chart area, or the plot area (also used for up
// and down bars).
enum class PictureSlot : unsigned char { ChartArea, PlotArea };

struct PictureRef {
  PictureSlot slot = PictureSlot::ChartArea;
  std::string rel_id;  // the "embed" relationship id of the blip
  bool operator==(const PictureRef&) const = default;
};

inline constexpr std::size_t kCacheValueLimit = std::size_t{1} << 20;
inline constexpr std::size_t kPartValueLimit = std::size_t{1} << 22;
inline constexpr std::size_t kPartElementLimit = (std::size_t{1} << 19) + (std::size_t{1} << 16);
inline constexpr std::string_view kBeyondSizeLimit = "chart data beyond the size limit";

// Elements that chart readers skip without a note when they do not handle them.
inline constexpr std::array<std::string_view, 31> IGNORED_CHART_ELEMENTS{"date1904",
                                                                         "lang",
                                                                         "roundedCorners",
                                                                         "AlternateContent",
                                                                         "style",
                                                                         "clrMapOvr",
                                                                         "printSettings",
                                                                         "extLst",
                                                                         "layout",
                                                                         "txPr",
                                                                         "spPr",
                                                                         "axId",
                                                                         "axPos",
                                                                         "crossAx",
                                                                         "majorTickMark",
                                                                         "minorTickMark",
                                                                         "lblAlgn",
                                                                         "lblOffset",
                                                                         "noMultiLvlLbl",
                                                                         "crossBetween",
                                                                         "auto",
                                                                         "idx",
                                                                         "order",
                                                                         "invertIfNegative",
                                                                         "showDLblsOverMax",
                                                                         "separator",
                                                                         "showBubbleSize",
                                                                         "showLeaderLines",
                                                                         "view3D",
                                                                         "shape",
                                                                         "leaderLines"};

bool is_ignored_chart_element(std::string_view local);

struct ChartReadContext {
  std::vector<PictureRef> pictures;
  std::set<std::string, std::less<>> dropped;  // byte order, each once
  std::size_t values_left = kPartValueLimit;

  void drop(std::string_view name) { dropped.emplace(name); }
  // The unknown-element rule: an element no reader handled is reported unless it is ignored.
  void unknown(const xml::El& el) {
    if (!is_ignored_chart_element(el.name)) drop(el.name);
  }
  // Takes up to `wanted` values from the budget and gives how many were granted; reports the
  // rest as lost.
  std::size_t take_values(std::size_t wanted);
};

}  // namespace fmt_ooxml::chart
