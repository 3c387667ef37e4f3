#pragma once
// base64_json: the JSON form of a byte field as one Base64 string, for record members
// (json::required("data", &Media::data).with<base64_json>()). A text that does not decode fails the
// read of the enclosing value with the decoder's message.
#include <cstdint>
#include <vector>

#include "core_model/shared_bytes.hpp"
#include "json/json.hpp"

namespace core_model::media {

struct base64_json {
  static json::Result<std::vector<std::uint8_t>> read(json::Source& src);
  static void write(json::Writer& w, const std::vector<std::uint8_t>& bytes);
  static void write(json::Writer& w, const SharedBytes& bytes);
};

}  // namespace core_model::media
