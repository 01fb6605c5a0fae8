// Short test names for table-driven suites, so that a case is found by its
// row number instead of a dump of its bytes.
#pragma once

#include <gtest/gtest.h>
#include <string>

template <typename Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
    return "row" + std::to_string(info.index);
}
