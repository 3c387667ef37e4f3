#pragma once
// Changes: what one request's command reports while it runs, read once it has finished to build
// the change record. Flags are only ever set.
#include <cstdint>
#include <utility>
#include <vector>

#include "model_prisk/node_id.hpp"

namespace prisk_core::doc {

struct Changes {
  std::vector<model_prisk::NodeId> slides;  // slides whose content changed, in edit order, repeats allowed
  std::vector<std::pair<std::int64_t, model_prisk::NodeId>> id_map;  // temporary id → real id
  bool slide_size = false;
  bool design = false;
  bool sections = false;
  bool view = false;
  bool show_settings = false;
  bool custom_shows = false;
};

}  // namespace prisk_core::doc
