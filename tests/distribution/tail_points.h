// Arguments (x, nu) of the chi-square tails chosen where errors hide: whole
// and half degrees of freedom, the bulk around x = nu, the far upper tail
// down to subnormal and zero results, the lower tail near x = 0, tiny and
// huge nu, and subnormal and huge x.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace test {

// A seeded generator turns a requested kind into one (x, nu) pair, drawing nu and x from ranges
// fitted to that kind. Where the range of x depends on nu, nu is drawn first. All draws share one
// random state, so a point depends on the seed and on the kinds asked for before it; adding or
// reordering a draw changes the points that follow.
struct TailPoint {
    double x;
    double nu;
};

enum class PointKind : int {
    kWhole,
    kHalvesInTheBulk,
    kAnyReal,
    kFarUpperTail,
    kNearZero,
    kTinyNu,
    kHugeNu,
    kExtremeX,
};
// Callers take an index modulo this and cast it to PointKind, so it must match the number of
// enumerators.
inline constexpr int kPointKinds = 8;

inline const char* PointKindName(PointKind kind) {
    // Indexed by the enumerator's value, so the order must follow PointKind.
    constexpr const char* kNames[] = {"Whole",    "HalvesInTheBulk", "AnyReal", "FarUpperTail",
                                      "NearZero", "TinyNu",          "HugeNu",  "ExtremeX"};
    return kNames[static_cast<int>(kind)];
}

class TailPoints {
public:
    explicit TailPoints(std::uint64_t seed) : random_(seed) {}

    TailPoint Next(PointKind kind) {
        switch (kind) {
        case PointKind::kWhole: {
            const double nu = static_cast<double>(1 + random_() % 60);
            return {LogUniform(1e-3 * nu, 40 * nu + 100), nu};
        }
        case PointKind::kHalvesInTheBulk: {
            const double nu = 0.5 + static_cast<double>(random_() % 400) / 2;
            // The standard deviation is sqrt(2 nu): nu = 200 gives 20, so x runs from 80 to 320.
            // For small nu the lower end is negative, hence Positive.
            return {Positive(nu + Uniform(-6, 6) * std::sqrt(2 * nu)), nu};
        }
        case PointKind::kAnyReal:
            return {LogUniform(1e-6, 1e4), LogUniform(1e-2, 1e3)};
        case PointKind::kFarUpperTail: {
            const double nu = LogUniform(0.1, 1e4);
            // The stretch of 1600 takes e^(-x/2) down to e^-800, past the smallest double near
            // e^-745.
            return {nu + Uniform(0, 1) * (1600 + 60 * std::sqrt(nu)), nu};
        }
        case PointKind::kNearZero: {
            const double nu = LogUniform(0.1, 2e3);
            // P shrinks roughly like (x / nu)^(nu / 2), here e^(-u / 2) for the draw u, so u up to
            // 1700 reaches underflow at any of these nu. For small nu the exponential itself can
            // become 0, which Positive replaces.
            return {Positive(nu * std::exp(-Uniform(0, 1700) / nu)), nu};
        }
        case PointKind::kTinyNu:
            return {LogUniform(1e-300, 1e3), LogUniform(1e-300, 1e-2)};
        case PointKind::kHugeNu: {
            const double nu = LogUniform(1e3, 1e7);
            const double spread = random_() % 4 == 0 ? 45 : 8;
            return {Positive(nu + Uniform(-spread, spread) * std::sqrt(2 * nu)), nu};
        }
        case PointKind::kExtremeX: {
            const double nu = LogUniform(0.05, 200);
            if (random_() % 2 == 0) return {LogUniform(5e-324, 2.2e-308), nu};
            return {LogUniform(1e3, 1.7e308), nu};
        }
        }
        return {1, 1};
    }

private:
    double Uniform(double low, double high) {
        // The shift leaves 53 bits, which a double holds exactly, so the factor lies in [0, 1).
        return low + (high - low) * static_cast<double>(random_() >> 11) * 0x1p-53;
    }
    double LogUniform(double low, double high) {
        // Equal chances for each power of ten; low must be above 0.
        return std::exp(Uniform(std::log(low), std::log(high)));
    }
    static double Positive(double x) { return x > 0 ? x : 1e-3; }

    std::mt19937_64 random_;
};

}  // namespace test
