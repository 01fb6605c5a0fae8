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

// The coefficients c_1 ... c_14 of ln Gamma(1 + a) = sum of c_k a^k.
inline const ExtendedPair kLogGammaOnePlusSeries[14] = {
    {Extended::FromBits({0x93C467E37DB0C7A5, 0xBFFE}),
     Extended::FromBits({0xB90701FBFAB4D2A5, 0x3FBC})},
    {Extended::FromBits({0xD28D3312983E9918, 0x3FFE}),
     Extended::FromBits({0xE7B1224401759CBD, 0x3FBD})},
    {Extended::FromBits({0xCD26AADF5596B7AD, 0xBFFD}),
     Extended::FromBits({0x9B46D19664A55EDF, 0x3FB9})},
    {Extended::FromBits({0x8A8991563EC241B6, 0x3FFD}),
     Extended::FromBits({0xDDBDDCD235B94087, 0xBFB8})},
    {Extended::FromBits({0xD45CE0BD530A492F, 0xBFFC}),
     Extended::FromBits({0xFB2B604A3CCDF648, 0x3FBB})},
    {Extended::FromBits({0xADA06588061830A5, 0x3FFC}),
     Extended::FromBits({0xF3281E2AD2B63BED, 0x3FBA})},
    {Extended::FromBits({0x9381D0EE751D72C6, 0xBFFC}),
     Extended::FromBits({0xFFA0F2958701A440, 0xBFB8})},
    {Extended::FromBits({0x80859B57C31CB746, 0x3FFC}),
     Extended::FromBits({0xD31AD91252CD9924, 0xBFB8})},
    {Extended::FromBits({0xE4033836ABEDA2AD, 0xBFFB}),
     Extended::FromBits({0xAA01BF74FB644464, 0xBFBA})},
    {Extended::FromBits({0xCD00F1C2EAFC7981, 0x3FFB}),
     Extended::FromBits({0xD063CDDA3359AC3C, 0x3FB9})},
    {Extended::FromBits({0xBA461988A636B07B, 0xBFFB}),
     Extended::FromBits({0xD44EDFBFC701D4F1, 0x3FBA})},
    {Extended::FromBits({0xAAB56B1921DE202C, 0x3FFB}),
     Extended::FromBits({0x85E9FC145F8BC666, 0xBFBA})},
    {Extended::FromBits({0x9D8ECB8FE2CC261A, 0xBFFB}),
     Extended::FromBits({0xF3F036D8406D5FE4, 0xBFBA})},
    {Extended::FromBits({0x924B6FC19062FB9F, 0x3FFB}),
     Extended::FromBits({0xD2D47EFD05EB377D, 0xBFBA})},
};

}  // namespace rt::pair_constants
