#pragma once
// The runs of one paragraph, cut and joined at character positions. Positions count Unicode
// scalar values over the text of every run, fields included; a run that carries a field is never
// cut.
#include <cstddef>
#include <optional>

#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/text/text_paragraph.hpp"

namespace prisk_core::text {

// The number of characters in the paragraph.
std::size_t paragraph_length(const model_prisk::text::TextParagraph& paragraph);

// Cuts the run that holds position p so that a run starts there, and gives the index of the first
// run at or after p (the number of runs past the end). The second part keeps the run's properties
// and link. A field run that holds p is not cut: its own index is given.
std::size_t split_at(model_prisk::text::TextParagraph& paragraph, std::size_t p);

// Drops empty runs without a field and joins each run to the one before it when both are plain
// (no field) and look alike (same properties, same link); the joined run keeps the first's.
void merge_runs(model_prisk::text::TextParagraph& paragraph);

// Gives the runs of [from, to) the link, or none, then joins what looks alike. An empty range
// changes nothing.
void set_run_link(model_prisk::text::TextParagraph& paragraph, std::size_t from, std::size_t to,
                  const std::optional<model_prisk::link::Hyperlink>& link);

}  // namespace prisk_core::text
