#pragma once
// A RapidJSON document read through the JSON layer's pull interface, so that the same model
// readers fill the same types from RapidJSON's tree: the "parse, then fill" peer of the layer's
// own typed read. Like held content it gives no positions.
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace bench_rapid {

class RapidSource final : public json::Source {
 public:
  explicit RapidSource(const rapidjson::Value& root) : cur_(&root) {}

  bool buffered() const override { return true; }
  json::Result<json::Type> peek() override {
    if (!cur_) return std::unexpected(json::Error::eof_while_parsing_value());
    return type_of(*cur_);
  }
  json::Result<void> read_null() override {
    TRY(expect_next(json::Type::Null));
    cur_ = nullptr;
    return {};
  }
  json::Result<bool> read_bool() override {
    TRY(expect_next(json::Type::Bool));
    return take()->GetBool();
  }
  json::Result<json::Number> read_number() override {
    TRY(expect_next(json::Type::Number));
    return number_of(*take());
  }
  json::Result<std::string_view> read_string() override {
    TRY(expect_next(json::Type::String));
    const rapidjson::Value* v = take();
    return std::string_view(v->GetString(), v->GetStringLength());
  }
  json::Result<void> begin_array() override {
    TRY(expect_next(json::Type::Array));
    stack_.push_back({take(), 0});
    return {};
  }
  json::Result<bool> next_element() override {
    if (stack_.empty() || !stack_.back().container->IsArray())
      return std::unexpected(json::Error::eof_while_parsing_list());
    Frame& f = stack_.back();
    if (f.index < f.container->Size()) {
      cur_ = &(*f.container)[static_cast<rapidjson::SizeType>(f.index++)];
      return true;
    }
    stack_.pop_back();
    return false;
  }
  json::Result<void> begin_object() override {
    TRY(expect_next(json::Type::Object));
    stack_.push_back({take(), 0});
    return {};
  }
  json::Result<std::optional<std::string_view>> next_key() override {
    if (stack_.empty() || !stack_.back().container->IsObject())
      return std::unexpected(json::Error::eof_while_parsing_object());
    Frame& f = stack_.back();
    if (f.index < f.container->MemberCount()) {
      const auto& m = *(f.container->MemberBegin() + static_cast<std::ptrdiff_t>(f.index++));
      cur_ = &m.value;
      return std::optional<std::string_view>{std::string_view(m.name.GetString(), m.name.GetStringLength())};
    }
    stack_.pop_back();
    return std::optional<std::string_view>{};
  }
  json::Result<void> skip() override {
    if (!take()) return std::unexpected(json::Error::eof_while_parsing_value());
    return {};
  }
  json::Result<json::Value> capture() override {
    const rapidjson::Value* v = take();
    if (!v) return std::unexpected(json::Error::eof_while_parsing_value());
    return value_of(*v);
  }
  json::Error locate(json::Error e) const override { return e; }

 private:
  struct Frame {
    const rapidjson::Value* container;
    std::size_t index;
  };

  static json::Type type_of(const rapidjson::Value& v) {
    if (v.IsNull()) return json::Type::Null;
    if (v.IsBool()) return json::Type::Bool;
    if (v.IsNumber()) return json::Type::Number;
    if (v.IsString()) return json::Type::String;
    if (v.IsArray()) return json::Type::Array;
    return json::Type::Object;
  }
  static json::Number number_of(const rapidjson::Value& v) {
    if (v.IsUint64()) return json::Number::of_unsigned(v.GetUint64());
    if (v.IsInt64()) return json::Number::of_signed(v.GetInt64());
    return json::Number::of_float(v.GetDouble());
  }
  static json::Value value_of(const rapidjson::Value& v) {
    switch (type_of(v)) {
      case json::Type::Null: return json::Value();
      case json::Type::Bool: return json::Value(v.GetBool());
      case json::Type::Number: return json::Value(number_of(v));
      case json::Type::String: return json::Value(std::string(v.GetString(), v.GetStringLength()));
      case json::Type::Array: {
        json::Value::Array items;
        for (const auto& item : v.GetArray()) items.push_back(value_of(item));
        return json::Value(std::move(items));
      }
      case json::Type::Object: break;
    }
    json::Value::Object members;
    for (const auto& m : v.GetObject())
      members.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()), value_of(m.value));
    return json::Value(std::move(members));
  }
  const rapidjson::Value* take() {
    const rapidjson::Value* v = cur_;
    cur_ = nullptr;
    return v;
  }

  const rapidjson::Value* cur_;
  std::vector<Frame> stack_;
};

}  // namespace bench_rapid
