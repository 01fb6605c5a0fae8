// The software extended arithmetic beside the x87 unit (on x86), each in a
// dependent chain: every operation waits for the one before, as in the
// calculation's loops, so the times are latencies. Each iteration does two
// operations whose factors or terms nearly cancel, which keeps the chain's
// values normal and of ordinary size; the times are per operation.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "runtime/soft/soft_extended.h"

namespace {

using rt::ExtendedBits;
namespace soft = rt::soft;

// Field by field, as a caller should: GCC copies a whole result with one
// 16-byte load from the callee's narrower stores, which store forwarding
// cannot serve, and the chain then waits for the cache instead.
ExtendedBits ValueOf(const rt::ExtendedResult& r) {
    if (r.fault != rt::Fault::kNone) std::abort();  // never, with these operands
    return {r.value.significand, r.value.sign_exponent};
}

// Keeps the chain's result without taking the address of the variable that
// carries it, which would keep that variable in memory.
void Keep(ExtendedBits x) {
    benchmark::DoNotOptimize(x.significand);
    benchmark::DoNotOptimize(x.sign_exponent);
}

ExtendedBits Opaque(ExtendedBits x) {
    benchmark::DoNotOptimize(x);
    return x;
}

// Items are operations: items_per_second is the inverse of the time each
// operation takes.
void PerOperation(benchmark::State& state, int operations_per_iteration) {
    state.SetItemsProcessed(state.iterations() * operations_per_iteration);
}

void BM_SoftAdd(benchmark::State& state) {
    const ExtendedBits a = Opaque(soft::FromDouble(0.1));
    const ExtendedBits b = Opaque(soft::FromDouble(-0.0999999));
    ExtendedBits x = soft::FromDouble(1.0);
    for (auto _ : state) {
        x = ValueOf(soft::Add(x, a));
        x = ValueOf(soft::Add(x, b));
    }
    Keep(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_SoftAdd);

void BM_SoftSubtract(benchmark::State& state) {
    const ExtendedBits a = Opaque(soft::FromDouble(0.1));
    const ExtendedBits b = Opaque(soft::FromDouble(-0.0999999));
    ExtendedBits x = soft::FromDouble(1.0);
    for (auto _ : state) {
        x = ValueOf(soft::Subtract(x, a));
        x = ValueOf(soft::Subtract(x, b));
    }
    Keep(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_SoftSubtract);

void BM_SoftMultiply(benchmark::State& state) {
    const ExtendedBits a = Opaque(soft::FromDouble(1.0000001));
    const ExtendedBits b = Opaque(soft::FromDouble(0.9999999));
    ExtendedBits x = soft::FromDouble(1.5);
    for (auto _ : state) {
        x = ValueOf(soft::Multiply(x, a));
        x = ValueOf(soft::Multiply(x, b));
    }
    Keep(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_SoftMultiply);

void BM_SoftDivide(benchmark::State& state) {
    const ExtendedBits a = Opaque(soft::FromDouble(1.0000001));
    const ExtendedBits b = Opaque(soft::FromDouble(0.9999999));
    ExtendedBits x = soft::FromDouble(1.5);
    for (auto _ : state) {
        x = ValueOf(soft::Divide(x, a));
        x = ValueOf(soft::Divide(x, b));
    }
    Keep(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_SoftDivide);

// Repeated roots run to 1 within some 70 steps; the chain starts again from
// a large value every 32.
void BM_SoftSqrt(benchmark::State& state) {
    const ExtendedBits start = Opaque(soft::FromDouble(1.2345678e300));
    ExtendedBits x = start;
    unsigned step = 0;
    for (auto _ : state) {
        if (++step % 32 == 0) x = start;
        x = ValueOf(soft::Sqrt(x));
    }
    Keep(x);
    PerOperation(state, 1);
}
BENCHMARK(BM_SoftSqrt);

// A store to double and the load back, as the calculation's stored
// variables do; the first operand's last bits round away.
void BM_SoftToDoubleAndBack(benchmark::State& state) {
    ExtendedBits x = Opaque(ValueOf(soft::Divide(soft::FromDouble(1.0), soft::FromDouble(3.0))));
    for (auto _ : state) {
        const soft::DoubleResult d = soft::ToDouble(x);
        if (d.fault != rt::Fault::kNone) std::abort();
        x = soft::FromDouble(d.value);
    }
    Keep(x);
    PerOperation(state, 1);
}
BENCHMARK(BM_SoftToDoubleAndBack);

// The store alone, on independent operands: its throughput.
void BM_SoftToDoubleThroughput(benchmark::State& state) {
    ExtendedBits values[64];
    for (int i = 0; i < 64; ++i) {
        values[i] = ValueOf(soft::Divide(soft::FromInt64(i + 1), soft::FromDouble(3.0)));
    }
    for (auto _ : state) {
        for (const ExtendedBits& v : values) benchmark::DoNotOptimize(soft::ToDouble(v));
    }
    PerOperation(state, 64);
}
BENCHMARK(BM_SoftToDoubleThroughput);

#if defined(__x86_64__) || defined(__i386__)

long double OpaqueX87(long double x) {
    benchmark::DoNotOptimize(x);
    return x;
}

void BM_X87Add(benchmark::State& state) {
    const long double a = OpaqueX87(0.1L);
    const long double b = OpaqueX87(-0.0999999L);
    long double x = 1.0L;
    for (auto _ : state) {
        x = x + a;
        x = x + b;
    }
    benchmark::DoNotOptimize(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_X87Add);

void BM_X87Multiply(benchmark::State& state) {
    const long double a = OpaqueX87(1.0000001L);
    const long double b = OpaqueX87(0.9999999L);
    long double x = 1.5L;
    for (auto _ : state) {
        x = x * a;
        x = x * b;
    }
    benchmark::DoNotOptimize(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_X87Multiply);

void BM_X87Divide(benchmark::State& state) {
    const long double a = OpaqueX87(1.0000001L);
    const long double b = OpaqueX87(0.9999999L);
    long double x = 1.5L;
    for (auto _ : state) {
        x = x / a;
        x = x / b;
    }
    benchmark::DoNotOptimize(x);
    PerOperation(state, 2);
}
BENCHMARK(BM_X87Divide);

void BM_X87Sqrt(benchmark::State& state) {
    const long double start = OpaqueX87(1.2345678e300L);
    long double x = start;
    unsigned step = 0;
    for (auto _ : state) {
        if (++step % 32 == 0) x = start;
        x = __builtin_sqrtl(x);
    }
    benchmark::DoNotOptimize(x);
    PerOperation(state, 1);
}
BENCHMARK(BM_X87Sqrt);

void BM_X87ToDoubleAndBack(benchmark::State& state) {
    long double x = OpaqueX87(1.0L) / 3.0L;
    for (auto _ : state) {
        x = static_cast<double>(x);
    }
    benchmark::DoNotOptimize(x);
    PerOperation(state, 1);
}
BENCHMARK(BM_X87ToDoubleAndBack);

void BM_X87ToDoubleThroughput(benchmark::State& state) {
    long double values[64];
    for (int i = 0; i < 64; ++i) values[i] = OpaqueX87(static_cast<long double>(i + 1)) / 3.0L;
    for (auto _ : state) {
        for (const long double& v : values) benchmark::DoNotOptimize(static_cast<double>(v));
    }
    PerOperation(state, 64);
}
BENCHMARK(BM_X87ToDoubleThroughput);

#endif

}  // namespace
