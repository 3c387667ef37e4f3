#pragma once
// The date texts in force on this thread: for each date format number (0 the default format, 1 to
// 13 the formats datetime1 to datetime13) the text a date field shows until it is refreshed. The
// model has no clock or locale, so a save supplies them and every date-field writer reads them here.
// A thread that installed none sees an empty table.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace fmt_pptx::drawing {

using DateTexts = std::map<std::uint8_t, std::string>;

// The thread's text for a format; none when the table has no entry.
std::optional<std::string> date_text(std::uint8_t format);

// Installs a copy of a table for its lifetime and puts the replaced one back when it ends, on every
// way out, a failed write included. Guards nest; they end in reverse order.
class [[nodiscard]] DateTextsGuard {
 public:
  explicit DateTextsGuard(DateTexts texts);
  ~DateTextsGuard();
  DateTextsGuard(const DateTextsGuard&) = delete;
  DateTextsGuard& operator=(const DateTextsGuard&) = delete;

 private:
  DateTexts previous_;
};

// Installs a copy of `texts`; the caller's table is not changed.
inline DateTextsGuard use_date_texts(const DateTexts& texts) { return DateTextsGuard(texts); }

}  // namespace fmt_pptx::drawing
