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

void BM_ToTextDouble(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrik::core::toText(kDoubles[i]));
        i = (i + 1) % kDoubles.size();
    }
}
BENCHMARK(BM_ToTextDouble);

void BM_ToTextCurrency(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrik::core::toText(Currency::fromRaw(kRaws[i])));
        i = (i + 1) % kRaws.size();
    }
}
BENCHMARK(BM_ToTextCurrency);

void BM_Val(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrik::core::val(kTexts[i]));
        i = (i + 1) % kTexts.size();
    }
}
BENCHMARK(BM_Val);

void BM_CurrencyMultiply(benchmark::State &state)
{
    const Currency two = Currency::fromInt(2);
    std::size_t i = 0;
    for (auto _ : state) {
        Currency a = Currency::fromRaw(kRaws[i]);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a * two);
        i = (i + 1) % kRaws.size();
    }
}
BENCHMARK(BM_CurrencyMultiply);

void BM_CurrencyDivide(benchmark::State &state)
{
    const Currency divisor = Currency::fromRaw(30000);
    std::size_t i = 0;
    for (auto _ : state) {
        Currency a = Currency::fromRaw(kRaws[i]);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a / divisor);
        i = (i + 1) % kRaws.size();
    }
}
BENCHMARK(BM_CurrencyDivide);

void BM_CurrencyFromDouble(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Currency::fromDouble(kDoubles[i]));
        i = (i + 1) % kDoubles.size();
    }
}
BENCHMARK(BM_CurrencyFromDouble);

void BM_RoundUpToHundredthsDouble(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrik::core::roundUpToHundredths(kDoubles[i]));
        i = (i + 1) % kDoubles.size();
    }
}
BENCHMARK(BM_RoundUpToHundredthsDouble);

void BM_RoundUpToHundredthsCurrency(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrik::core::roundUpToHundredths(Currency::fromRaw(kRaws[i])));
        i = (i + 1) % kRaws.size();
    }
}
BENCHMARK(BM_RoundUpToHundredthsCurrency);

// "Calculate" from the tempo field's text to every text it writes (the table, the
// holders and the straight sections), the rejected tempo included.
void BM_Calculate(benchmark::State &state)
{
    constexpr std::array<std::string_view, 8> tempoTexts
        = {"120", "97", "57", "64", "30", "300", "130", "abc"};
    std::size_t i = 0;
    for (auto _ : state) {
        const ostrik::core::TempoCheck check = ostrik::core::checkTempo(tempoTexts[i]);
        benchmark::DoNotOptimize(ostrik::core::calculate(check.tempo));
        i = (i + 1) % tempoTexts.size();
    }
}
BENCHMARK(BM_Calculate);

// A note-family switch: the sections refilled from the texts of the family's labels.
void BM_FamilySwitch(benchmark::State &state)
{
    using ostrik::core::NoteFamily;
    const ostrik::core::Calculation calculation = ostrik::core::calculate(Currency::fromInt(97));
    constexpr std::array<NoteFamily, 3> families
        = {NoteFamily::Normal, NoteFamily::Dotted, NoteFamily::Triplet};
    std::size_t i = 0;
    for (auto _ : state) {
        const NoteFamily family = families[i];
        benchmark::DoNotOptimize(ostrik::core::familySections(
            family, at(calculation.notes, family), at(calculation.release4Holders, family)));
        i = (i + 1) % families.size();
    }
}
BENCHMARK(BM_FamilySwitch);

} // namespace
