#pragma once
// A type that is only ever read (an editing command and the values only commands carry) declares
// and compiles its reader alone, so no writer is built for it or for the members it holds:
//   JSON_READ_CODEC(ns::Command);        after the table, in the header
//   JSON_READ_CODEC_DEFINE(ns::Command)  in its .cpp
// Otherwise the same as JSON_CODEC / JSON_CODEC_DEFINE (codec.hpp), but for the reader compiled
// once more for text: commands arrive as held content, so text is read through the reader for
// any source, and each command's reader is compiled once.
#include "json/codec.hpp"

#define JSON_READ_CODEC(...)                                                                              \
  template <>                                                                                             \
  struct json::Codec<__VA_ARGS__> {                                                                       \
    [[maybe_unused]] static ::json::Result<__VA_ARGS__> read(::json::Source& src);                        \
    [[maybe_unused]] static ::json::Result<__VA_ARGS__> read_rest(::json::Source& src, std::string_view); \
  }
#define JSON_READ_CODEC_DEFINE(...)                                                                          \
  ::json::Result<__VA_ARGS__> json::Codec<__VA_ARGS__>::read(::json::Source& src) {                          \
    return ::json::detail::read_form<__VA_ARGS__>(src);                                                      \
  }                                                                                                          \
  ::json::Result<__VA_ARGS__> json::Codec<__VA_ARGS__>::read_rest(::json::Source& src, std::string_view t) { \
    return ::json::detail::read_rest_form<__VA_ARGS__>(src, t);                                              \
  }
