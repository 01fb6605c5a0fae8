// The answer to one line under --upper, --lower or --critical.
#pragma once

#include <string>

#include "lines/line_fields.h"
#include "lines/question.h"

namespace lines {

// For kUpperTail and kLowerTail the fields are CHI and DF, for
// kCriticalValue ALPHA and DF, read as command/tail_fields.h says. The
// value is written as the shortest text that reads back as the same double
// (rt::ShortestText) with the locale's decimal separator; "inf" for the
// infinite quantile. With `exact`, a TAB and the value as "%a" writes it.
// Raises rt::EConvertError for a field that is not a number or is out of
// range.
std::string TailAnswer(Question question, const LineFields& fields, bool exact);

}  // namespace lines
