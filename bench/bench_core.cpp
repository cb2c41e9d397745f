// Micro-benchmarks of the numeric core. Each benchmark cycles through a small
// table of realistic inputs so that no single value is optimised for.

#include "core/currency.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/tempo_calculator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using ostrik::core::Currency;

constexpr std::array<double, 8> kDoubles
    = {166.67, 500.0, 0.1 + 0.2, 1.0 / 3.0, 1e-7, 1e20, 62.5, 444.444444444444};

constexpr std::array<std::int64_t, 8> kRaws
    = {550000, 1648200, 412035, -35000, 824069, 582705, 1, 9223372036854775807};

constexpr std::array<std::string_view, 8> kTexts
    = {"166.67", "500", "0.333333333333333",     "  -41.2035",
       "1e2",    "12a", "999999999999999999999", "abc"};

// Runs `f` on the inputs in turn, one per iteration, and keeps what it returns.
template<class Inputs, class F>
void cycleThrough(benchmark::State &state, const Inputs &inputs, F f)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(inputs[i]));
        i = (i + 1) % inputs.size();
    }
}

void BM_ToTextDouble(benchmark::State &state)
{
    cycleThrough(state, kDoubles, [](double value) { return ostrik::core::toText(value); });
}
BENCHMARK(BM_ToTextDouble);

void BM_ToTextCurrency(benchmark::State &state)
{
    cycleThrough(state, kRaws,
                 [](std::int64_t raw) { return ostrik::core::toText(Currency::fromRaw(raw)); });
}
BENCHMARK(BM_ToTextCurrency);

void BM_Val(benchmark::State &state)
{
    cycleThrough(state, kTexts, [](std::string_view text) { return ostrik::core::val(text); });
}
BENCHMARK(BM_Val);

void BM_CurrencyMultiply(benchmark::State &state)
{
    const Currency two = Currency::fromInt(2);
    cycleThrough(state, kRaws, [two](std::int64_t raw) {
        Currency a = Currency::fromRaw(raw);
        benchmark::DoNotOptimize(a);
        return a * two;
    });
}
BENCHMARK(BM_CurrencyMultiply);

void BM_CurrencyDivide(benchmark::State &state)
{
    const Currency divisor = Currency::fromRaw(30000);
    cycleThrough(state, kRaws, [divisor](std::int64_t raw) {
        Currency a = Currency::fromRaw(raw);
        benchmark::DoNotOptimize(a);
        return a / divisor;
    });
}
BENCHMARK(BM_CurrencyDivide);

void BM_CurrencyFromDouble(benchmark::State &state)
{
    cycleThrough(state, kDoubles, [](double value) { return Currency::fromDouble(value); });
}
BENCHMARK(BM_CurrencyFromDouble);

void BM_RoundUpToHundredthsDouble(benchmark::State &state)
{
    cycleThrough(state, kDoubles,
                 [](double value) { return ostrik::core::roundUpToHundredths(value); });
}
BENCHMARK(BM_RoundUpToHundredthsDouble);

void BM_RoundUpToHundredthsCurrency(benchmark::State &state)
{
    cycleThrough(state, kRaws, [](std::int64_t raw) {
        return ostrik::core::roundUpToHundredths(Currency::fromRaw(raw));
    });
}
BENCHMARK(BM_RoundUpToHundredthsCurrency);

// "Calculate" from the tempo field's text to every text it writes (the table, the
// holders and the straight sections), the rejected tempo included.
void BM_Calculate(benchmark::State &state)
{
    constexpr std::array<std::string_view, 8> tempoTexts
        = {"120", "97", "57", "64", "30", "300", "130", "abc"};
    cycleThrough(state, tempoTexts, [](std::string_view text) {
        return ostrik::core::calculate(ostrik::core::checkTempo(text).tempo);
    });
}
BENCHMARK(BM_Calculate);

// A note-family switch: the sections refilled from the texts of the family's labels.
void BM_FamilySwitch(benchmark::State &state)
{
    using ostrik::core::NoteFamily;
    const ostrik::core::Calculation calculation = ostrik::core::calculate(Currency::fromInt(97));
    constexpr std::array<NoteFamily, 3> families
        = {NoteFamily::Normal, NoteFamily::Dotted, NoteFamily::Triplet};
    cycleThrough(state, families, [&calculation](NoteFamily family) {
        return ostrik::core::familySections(family, at(calculation.notes, family),
                                            at(calculation.release4Holders, family));
    });
}
BENCHMARK(BM_FamilySwitch);

} // namespace
