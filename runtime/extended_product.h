// A chain of products of doubles, each formed in the extended format and
// rounded to double as it is stored:
//   r := ToDouble(Extended(r) * x), `count` times.
// Quicker than that chain step by step and the same to the last bit, fault
// included; see extended_product.cpp for why.
#pragma once

#include <cstdint>

namespace rt {

// The chain above; an overflow of a stored product raises EOverflow at that
// step, as the chain does.
double RepeatedProductToDouble(double r, double x, std::int32_t count);

}  // namespace rt
