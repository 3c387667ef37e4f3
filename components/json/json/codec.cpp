#include "json/codec.hpp"

namespace json {

Result<std::size_t> count_rest(Source& src, std::size_t given) {
  std::size_t total = given;
  do {
    TRY(src.skip());
    ++total;
  } while (TRY(src.next_element()));
  return total;
}

}  // namespace json
