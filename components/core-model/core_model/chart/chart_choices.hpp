#pragma once
// The small closed choices of the chart model, each a plain name in JSON, with the meaning of the
// like-named settings of chart parts.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::chart {

// Where an axis draws its tick labels.
enum class TickLabels : unsigned char { NextTo, High, Low, None };

// Where an axis draws its tick marks: across the line, inside the plot, not at all, or outside.
enum class TickMark : unsigned char { Cross, In, None, Out };

// Which axes a series is plotted against.
enum class AxisGroup : unsigned char { Primary, Secondary };

// How blank cells are plotted.
enum class DisplayBlanks : unsigned char { Gap, Zero, Span };

// Where the legend stands.
enum class LegendPosition : unsigned char { Top, Bottom, Left, Right, TopRight };

// Vertical (column) or horizontal (bar) bars.
enum class BarDirection : unsigned char { Column, Bar };

// How the series of a bar, line or area chart are grouped.
enum class Grouping : unsigned char { Standard, Clustered, Stacked, PercentStacked };

// How the points of a scatter chart are joined.
enum class ScatterStyle : unsigned char { Marker, LineMarker, Line, SmoothMarker, Smooth };

}  // namespace core_model::chart

template <>
struct json::Enum<core_model::chart::TickLabels> {
  using E = core_model::chart::TickLabels;
  static constexpr std::string_view name = "TickLabels";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{
      {{E::NextTo, "nextTo"}, {E::High, "high"}, {E::Low, "low"}, {E::None, "none"}}};
};
JSON_CODEC(core_model::chart::TickLabels);

template <>
struct json::Enum<core_model::chart::TickMark> {
  using E = core_model::chart::TickMark;
  static constexpr std::string_view name = "TickMark";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{
      {{E::Cross, "cross"}, {E::In, "in"}, {E::None, "none"}, {E::Out, "out"}}};
};
JSON_CODEC(core_model::chart::TickMark);

template <>
struct json::Enum<core_model::chart::AxisGroup> {
  using E = core_model::chart::AxisGroup;
  static constexpr std::string_view name = "AxisGroup";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{
      {{E::Primary, "primary"}, {E::Secondary, "secondary"}}};
};
JSON_CODEC(core_model::chart::AxisGroup);

template <>
struct json::Enum<core_model::chart::DisplayBlanks> {
  using E = core_model::chart::DisplayBlanks;
  static constexpr std::string_view name = "DisplayBlanks";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Gap, "gap"}, {E::Zero, "zero"}, {E::Span, "span"}}};
};
JSON_CODEC(core_model::chart::DisplayBlanks);

template <>
struct json::Enum<core_model::chart::LegendPosition> {
  using E = core_model::chart::LegendPosition;
  static constexpr std::string_view name = "LegendPosition";
  static constexpr std::array<std::pair<E, std::string_view>, 5> names{
      {{E::Top, "top"}, {E::Bottom, "bottom"}, {E::Left, "left"}, {E::Right, "right"}, {E::TopRight, "topRight"}}};
};
JSON_CODEC(core_model::chart::LegendPosition);

template <>
struct json::Enum<core_model::chart::BarDirection> {
  using E = core_model::chart::BarDirection;
  static constexpr std::string_view name = "BarDirection";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{{{E::Column, "column"}, {E::Bar, "bar"}}};
};
JSON_CODEC(core_model::chart::BarDirection);

template <>
struct json::Enum<core_model::chart::Grouping> {
  using E = core_model::chart::Grouping;
  static constexpr std::string_view name = "Grouping";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{{{E::Standard, "standard"},
                                                                        {E::Clustered, "clustered"},
                                                                        {E::Stacked, "stacked"},
                                                                        {E::PercentStacked, "percentStacked"}}};
};
JSON_CODEC(core_model::chart::Grouping);

template <>
struct json::Enum<core_model::chart::ScatterStyle> {
  using E = core_model::chart::ScatterStyle;
  static constexpr std::string_view name = "ScatterStyle";
  static constexpr std::array<std::pair<E, std::string_view>, 5> names{{{E::Marker, "marker"},
                                                                        {E::LineMarker, "lineMarker"},
                                                                        {E::Line, "line"},
                                                                        {E::SmoothMarker, "smoothMarker"},
                                                                        {E::Smooth, "smooth"}}};
};
JSON_CODEC(core_model::chart::ScatterStyle);
