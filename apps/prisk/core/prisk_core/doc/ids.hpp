#pragma once
// Node-id bookkeeping of one command. A new node's id is requested as absent (the counter's next),
// negative (a temporary id of the sender: the counter's next, reported in the change record) or
// zero and above (exactly that id, when it is free). Ids from the counter are never compared with
// the ids in use: the counter stays above all of them.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "model_prisk/node_id.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/slide/slide.hpp"
#include "prisk_core/doc/changes.hpp"
#include "prisk_core/doc/prisk_error.hpp"

namespace prisk_core::doc {

using RequestedId = std::optional<std::int64_t>;

class Ids {
 public:
  // Nothing is walked here: the ids in use are gathered the first time an explicit id needs them.
  static Ids create(const model_prisk::presentation::Presentation& presentation);

  std::expected<model_prisk::NodeId, PriskError> resolve(model_prisk::presentation::Presentation& presentation,
                                                         Changes& changes, RequestedId requested);

 private:
  Ids() = default;

  std::optional<std::unordered_set<model_prisk::NodeId>> in_use_;
  std::unordered_set<model_prisk::NodeId> claimed_;
  std::unordered_set<std::int64_t> temporaries_;
};

// The counter's next id, or "no node ids left" at its top value.
std::expected<model_prisk::NodeId, PriskError> take_id(model_prisk::presentation::Presentation& presentation);

// The requested ids of an n-node subtree: none given means n absent entries.
std::expected<std::vector<RequestedId>, PriskError> id_layout(std::span<const std::int64_t> requested, std::size_t n);

// Calls the visitor on each shape of the list and the members of its groups, in pre-order.
void for_each_shape(std::span<const model_prisk::shape::Shape> shapes,
                    const std::function<void(const model_prisk::shape::Shape&)>& visit);
void for_each_shape_mut(std::span<model_prisk::shape::Shape> shapes,
                        const std::function<void(model_prisk::shape::Shape&)>& visit);
std::vector<model_prisk::NodeId> shape_ids(std::span<const model_prisk::shape::Shape> shapes);
std::size_t count_shapes(std::span<const model_prisk::shape::Shape> shapes);

// Slides, their shapes and animations, then the primary master's and layouts' shapes.
std::unordered_set<model_prisk::NodeId> all_ids(const model_prisk::presentation::Presentation& presentation);

// Renumbers shapes in pre-order from the counter (cannot fail short of the top id), or from an id
// layout through resolve, stopping at the first refusal.
std::expected<void, PriskError> reid_from_counter(model_prisk::presentation::Presentation& presentation,
                                                  std::span<model_prisk::shape::Shape> shapes);
std::expected<void, PriskError> reid_from_layout(model_prisk::presentation::Presentation& presentation, Ids& ids,
                                                 Changes& changes, std::span<const RequestedId> layout,
                                                 std::size_t& cursor, std::span<model_prisk::shape::Shape> shapes);

// Raises the counter past every id of a slide that is about to enter the presentation.
void reserve_slide_ids(model_prisk::presentation::Presentation& presentation, const model_prisk::slide::Slide& slide);

}  // namespace prisk_core::doc
