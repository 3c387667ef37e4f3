#pragma once
// SharedBytes: an immutable byte buffer that copies share. Media bytes are large and the document
// is copied whole for undo snapshots, so a copy costs a reference count, not the bytes; since
// nothing can change the bytes, a copy behaves exactly like a deep one. Equality compares content.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace core_model::media {

class SharedBytes {
 public:
  SharedBytes() = default;
  // Takes over the buffer (pass an rvalue to avoid a copy).
  SharedBytes(std::vector<std::uint8_t> bytes)  // NOLINT: implicit by design
      : bytes_(bytes.empty() ? nullptr : std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}

  std::span<const std::uint8_t> span() const {
    return bytes_ ? std::span<const std::uint8_t>(*bytes_) : std::span<const std::uint8_t>();
  }
  const std::uint8_t* data() const { return span().data(); }
  std::size_t size() const { return bytes_ ? bytes_->size() : 0; }
  bool empty() const { return size() == 0; }
  std::vector<std::uint8_t> to_vector() const { return bytes_ ? *bytes_ : std::vector<std::uint8_t>(); }

  // By length, then byte for byte (at once when both share one buffer).
  friend bool operator==(const SharedBytes& a, const SharedBytes& b) {
    if (a.bytes_ == b.bytes_) return true;
    return std::ranges::equal(a.span(), b.span());
  }

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace core_model::media
