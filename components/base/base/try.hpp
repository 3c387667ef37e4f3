#pragma once
// TRY(expr): evaluates a std::expected; on error returns that error from the enclosing function,
// otherwise yields the contained value (nothing for expected<void, E>).
#include <expected>
#include <utility>

#define TRY(expr)                                                             \
  __extension__({                                                             \
    auto&& try_result_ = (expr);                                              \
    if (!try_result_) return std::unexpected(std::move(try_result_).error()); \
    std::move(try_result_).value();                                           \
  })
