// Written by runtime/extended_pair_constants.py; do not edit.
#pragma once

#include "runtime/extended_pair.h"

namespace rt::pair_constants {

// ln 2
inline const ExtendedPair kLn2 = {Extended::FromBits({0xB17217F7D1CF79AC, 0x3FFE}),
                                 Extended::FromBits({0xD871319FF0342543, 0xBFBC})};

// ln(2 pi) / 2
inline const ExtendedPair kHalfLn2Pi = {Extended::FromBits({0xEB3F8E4325F5A535, 0x3FFE}),
                                 Extended::FromBits({0xD686DFFD77CDBFB8, 0xBFBD})};

// 1 / (2 pi)
inline const ExtendedPair kInverse2Pi = {Extended::FromBits({0xA2F9836E4E44152A, 0x3FFC}),
                                 Extended::FromBits({0xF62A0B82B2C88FC9, 0xBFB6})};

// Euler's constant
inline const ExtendedPair kEulerGamma = {Extended::FromBits({0x93C467E37DB0C7A5, 0x3FFE}),
                                 Extended::FromBits({0xB90701FBFAB4D2A5, 0xBFBC})};

}  // namespace rt::pair_constants
