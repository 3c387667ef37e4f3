#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/master/header_footer.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::master::HeaderFooter;
using model_prisk::master::HfDate;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

HfDate auto_date(std::uint8_t format) { return HfDate::Auto{format}; }
HfDate fixed(std::string text) { return HfDate::Fixed{std::move(text)}; }

HeaderFooter with_date(HfDate date) {
  HeaderFooter hf;
  hf.date = std::move(date);
  return hf;
}

TEST(HfDate, WrittenFormsReadBack) {
  const std::vector<std::pair<HfDate, std::string>> cases = {
      {HfDate{}, R"({"kind":"off"})"},
      {auto_date(0), R"({"kind":"auto","value":{"format":0}})"},
      {auto_date(255), R"({"kind":"auto","value":{"format":255}})"},
      {fixed(""), R"({"kind":"fixed","value":{"text":""}})"},
      {fixed("Q3 \"draft\""), R"({"kind":"fixed","value":{"text":"Q3 \"draft\""}})"},
  };
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(json::to_text(date), text);
    EXPECT_EQ(json::from_text<HfDate>(text).value(), date) << text;
  }
  EXPECT_NE(auto_date(0), HfDate{});
  EXPECT_NE(fixed("a"), fixed("A"));
}

TEST(HfDate, Reads) {
  expect_reads<HfDate>({
      {R"({"kind":"off","value":null})", HfDate{}},
      {R"({"value":null,"kind":"off"})", HfDate{}},
      {R"({"kind":{"off":null}})", HfDate{}},
      {R"({"value":{"text":"x"},"kind":"fixed","note":1})", fixed("x")},
      {R"({"kind":"auto","value":{"format":7,"text":"y"}})", auto_date(7)},
      {R"(["auto",{"format":2}])", auto_date(2)},
      {R"(["off",null])", HfDate{}},
      {R"([2,{"text":"z"}])", fixed("z"), {Path::Buffered}},
  });
  expect_read_errors<HfDate>({
      {R"({"kind":"auto"})", "missing field `value`"},
      {R"({"kind":"auto","value":{}})", "missing field `format`"},
      {R"({"value":{},"kind":"auto"})", "missing field `format`"},
      {R"({"kind":"auto","value":{"format":256}})", "invalid value: integer `256`, expected u8"},
      {R"({"kind":"auto","value":{"format":1,"format":1}})", "duplicate field `format`"},
      {R"({"kind":"auto","value":[1]})", "invalid type: sequence, expected struct variant HfDate::Auto"},
      {R"({"kind":"fixed","value":{"text":5}})", "invalid type: integer `5`, expected a string"},
      {R"({"kind":"fixed","value":"x"})", "invalid type: string \"x\", expected struct variant HfDate::Fixed"},
      {R"({"kind":"Auto","value":{"format":1}})", "unknown variant `Auto`, expected one of `off`, `auto`, `fixed`"},
      {R"({"kind":"off","value":{}})", "invalid type: map, expected unit variant HfDate::Off"},
      {R"({"kind":"off","kind":"off"})", "duplicate field `kind`"},
      {R"({"kind":"fixed","value":{"text":""},"value":{}})", "duplicate field `value`"},
      {R"({"value":null})", "missing field `kind`"},
      {R"({"kind":1,"value":{"format":1}})", "invalid type: integer `1`, expected variant identifier", {Path::Direct}},
      {R"({"kind":1,"value":{"format":1}})", "invalid type: integer `1`, expected string or map", {Path::Buffered}},
      {R"([])", "invalid length 0, expected adjacently tagged enum HfDate"},
      {R"(["off"])", "invalid length 1, expected adjacently tagged enum HfDate"},
      {R"([3,null])", "invalid value: integer `3`, expected variant index 0 <= i < 3", {Path::Buffered}},
      {R"([1,{"format":1}])", "invalid type: integer `1`, expected variant identifier", {Path::Direct}},
      {R"("off")", "invalid type: string \"off\", expected adjacently tagged enum HfDate"},
      {R"(null)", "invalid type: null, expected adjacently tagged enum HfDate"},
  });
  expect_reads<HfDate>({{R"(["off",null,null])", std::nullopt}});
}

TEST(HeaderFooter, WrittenForm) {
  HeaderFooter full = with_date(fixed("Q3"));
  full.footer = "Draft";
  full.slide_number = true;
  HeaderFooter empty_footer;
  empty_footer.footer = "";
  HeaderFooter not_on_title;
  not_on_title.not_on_title = true;
  const std::vector<std::pair<HeaderFooter, std::string>> cases = {
      {HeaderFooter{}, R"({"date":{"kind":"off"}})"},
      {full, R"({"date":{"kind":"fixed","value":{"text":"Q3"}},"footer":"Draft","slideNumber":true})"},
      {empty_footer, R"({"date":{"kind":"off"},"footer":""})"},
      {not_on_title, R"({"date":{"kind":"off"},"notOnTitle":true})"},
      {with_date(auto_date(0)), R"({"date":{"kind":"auto","value":{"format":0}}})"},
  };
  for (const auto& [hf, text] : cases) {
    EXPECT_EQ(json::to_text(hf), text);
    EXPECT_EQ(json::from_text<HeaderFooter>(text).value(), hf) << text;
  }
  EXPECT_NE(empty_footer, HeaderFooter{});
  EXPECT_EQ(rewritten<HeaderFooter>(R"({"footer":null,"slideNumber":false})"), R"({"date":{"kind":"off"}})");
}

TEST(HeaderFooter, Reads) {
  HeaderFooter numbered = with_date(auto_date(2));
  numbered.slide_number = true;
  expect_reads<HeaderFooter>({
      {R"({})", HeaderFooter{}},
      {R"([])", HeaderFooter{}},
      {R"({"footer":null,"slideNumber":false,"other":{"date":1}})", HeaderFooter{}},
      {R"({"date":["auto",{"format":2}],"slideNumber":true})", numbered},
      {R"([["auto",{"format":2}],null,true])", numbered},
      {R"([{"kind":"off"},null,false,false,false])", std::nullopt},
  });
  expect_read_errors<HeaderFooter>({
      {R"({"date":{"kind":"auto","value":{}}})", "missing field `format`"},
      {R"({"date":{"kind":"Auto","value":{"format":1}}})",
       "unknown variant `Auto`, expected one of `off`, `auto`, `fixed`"},
      {R"({"date":["off"]})", "invalid length 1, expected adjacently tagged enum HfDate"},
      {R"({"slideNumber":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"footer":"a","footer":"b"})", "duplicate field `footer`"},
      {R"({"notOnTitle":true,"notOnTitle":true})", "duplicate field `notOnTitle`"},
      {R"("x")", "invalid type: string \"x\", expected struct HeaderFooter"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
