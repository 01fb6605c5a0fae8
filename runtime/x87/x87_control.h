// The x87 unit's settings where it carries the extended format: 64-bit
// precision, round to nearest, every fault masked, no flag left raised.
#pragma once

namespace rt::x87 {

void SetX87Defaults();
bool X87DefaultsInForce();

}  // namespace rt::x87
