// The results of each software extended operation over a fixed sequence of
// operands, folded into one number per operation: equal numbers on two
// processors mean the same bits and faults on both.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/soft/soft_extended.h"
#include "tests/core/soft_extended_operands.h"

namespace soft_operands {

// An enumerator's number is part of the seed in DigestOf, so reordering or inserting operations
// changes their operands and digests. kCount is the number of operations, not one of them.
enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kSqrt, kToDouble, kCount };

// Each word is mixed with the state left by the words before it, so the order of the results
// matters as well as their bits.
class Digest {
public:
    void Fold(u64 word) {
        u64 z = (state_ ^ word) + 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        state_ = z ^ (z >> 31);
    }
    // After a fault the value is left out, so two processors need to agree only on the fault
    // itself.
    void Fold(rt::ExtendedResult r) {
        Fold(static_cast<u64>(r.fault));
        if (r.fault == rt::Fault::kNone) {
            Fold(r.value.significand);
            Fold(r.value.sign_exponent);
        }
    }
    u64 Value() const { return state_; }

private:
    u64 state_ = 0;
};

// Two digests are comparable only for the same operation and count. Each call starts its own
// generator and digest, so operations can be run in any order.
inline u64 DigestOf(Operation operation, int count) {
    namespace soft = rt::soft;
    Random random(0x5EED0000 + static_cast<u64>(operation));
    Digest digest;
    for (int i = 0; i < count; ++i) {
        switch (operation) {
        case Operation::kAdd: {
            const auto [a, b] = SumOperands(random);
            digest.Fold(soft::Add(a, b));
            break;
        }
        case Operation::kSubtract: {
            const auto [a, b] = SumOperands(random);
            digest.Fold(soft::Subtract(a, b));
            break;
        }
        case Operation::kMultiply: {
            const auto [a, b] = ProductOperands(random);
            digest.Fold(soft::Multiply(a, b));
            break;
        }
        case Operation::kDivide: {
            const auto [a, b] = QuotientOperands(random);
            digest.Fold(soft::Divide(a, b));
            break;
        }
        case Operation::kSqrt:
            digest.Fold(soft::Sqrt(RootOperand(random)));
            break;
        // Handles kToDouble. The double is folded as its bit pattern, which keeps -0 and 0 apart
        // where a comparison of values would not.
        default: {
            const soft::DoubleResult r = soft::ToDouble(DoubleStoreOperand(random));
            u64 bits = 0;
            std::memcpy(&bits, &r.value, sizeof bits);
            digest.Fold(static_cast<u64>(r.fault));
            if (r.fault == rt::Fault::kNone) digest.Fold(bits);
        }
        }
    }
    return digest.Value();
}

}  // namespace soft_operands
