// SPDX-License-Identifier: GPL-3.0-or-later
#include "samples.h"

#include "support/offscreen.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

namespace bench {

// The leading :: calls the global function of the same name, so this does not recurse into itself.
void useOffscreenPlatform() {
    ::useOffscreenPlatform();
}

int runs() {
    const char* text = std::getenv("BENCH_RUNS");
    // For example, BENCH_RUNS=5 gives max(5, 10) = 10. Text that atoi reads as 0 also gives 10.
    // Unset or empty gives 21.
    return text && *text ? std::max(std::atoi(text), 10) : 21;
}

Summary summarise(std::vector<double> samples) {
    if (samples.empty())
        throw std::runtime_error("no samples to sum up");
    // The vector is this function's own parameter, so sorting it leaves the caller's samples in
    // their order.
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    // With an odd count the middle sample is the median; {1, 2, 3, 9} gives (2 + 3) / 2 = 2.5.
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}

std::string rowText(const Row& row) {
    const Summary converter = summarise(row.converter);
    const Summary floor = summarise(row.floor);
    // For example, a converter median of 12 against a floor of 10 gives 1.20, which is above the
    // default maxRatio of 1.10.
    const double ratio = converter.median / floor.median;
    // A row with no target explains another and is not judged.
    const bool judged = !row.target.empty();
    // A ratio within maxRatio is not enough by itself; a false otherwiseMet makes the row "**no**"
    // too.
    const bool met = ratio <= row.maxRatio && row.otherwiseMet;
    const char* target = judged ? row.target.c_str() : "—";
    const char* verdict = !judged ? "—" : met ? "yes" : "**no**";
    const int d = row.decimals;
    char text[512];
    // snprintf cuts a row longer than the 512-byte buffer short rather than writing past it. Each
    // %.*f takes `d` as its number of decimals.
    std::snprintf(text, sizeof text,
                  "| %s | %zu | %.*f %s (%.*f–%.*f) | %.*f %s (%.*f–%.*f) | %.2f | %s | %s |\n",
                  row.figure.c_str(), row.converter.size(), d, converter.median, row.unit.c_str(),
                  d, converter.min, d, converter.max, d, floor.median, row.unit.c_str(), d,
                  floor.min, d, floor.max, ratio, target, verdict);
    return text;
}

void printRow(const Row& row) {
    std::fputs(rowText(row).c_str(), stdout);
    // Flushing shows each row as soon as its figure is done, even when stdout is piped and fully
    // buffered.
    std::fflush(stdout);
}

namespace {

double medianOf(std::vector<double> samples) {
    return summarise(std::move(samples)).median;
}

// The interval that holds 95 % of the ratios of the medians of `tried` and `usual` resampled with
// replacement: how far the ratio of two medians of these runs moves by chance. Seeded, so that a
// table is reproduced from its samples.
std::pair<double, double> ratioInterval(const std::vector<double>& tried,
                                        const std::vector<double>& usual) {
    std::mt19937 random(1999);
    const auto resampled = [&](const std::vector<double>& samples) {
        // Each resample draws as many indices as there are samples, with replacement.
        std::uniform_int_distribution<std::size_t> pick(0, samples.size() - 1);
        std::vector<double> drawn(samples.size());
        for (double& sample : drawn)
            sample = samples[pick(random)];
        return medianOf(std::move(drawn));
    };
    constexpr int resamplings = 4000;
    std::vector<double> ratios;
    for (int i = 0; i < resamplings; ++i)
        ratios.push_back(resampled(tried) / resampled(usual));
    std::sort(ratios.begin(), ratios.end());
    // With 4000 resamplings, 4000 / 40 = 100. The interval runs from ratios[100] to ratios[3899],
    // which leaves 2.5 % outside it on each side.
    return {ratios[resamplings / 40], ratios[resamplings - 1 - resamplings / 40]};
}

} // namespace

std::string comparisonRow(const Comparison& c) {
    const Summary tried = summarise(c.tried);
    const Summary usual = summarise(c.usual);
    const auto [low, high] = ratioInterval(c.tried, c.usual);
    // An interval of 0.97–1.04 holds 1 and gives "yes"; one of 1.02–1.08 gives "**no**".
    const bool within = low <= 1 && 1 <= high;
    const int d = c.decimals;
    char row[512];
    std::snprintf(
        row, sizeof row,
        "| %s | %zu | %.*f %s (%.*f–%.*f) | %.*f %s (%.*f–%.*f) | %.2f | %.2f–%.2f | %s |\n",
        c.figure.c_str(), c.tried.size(), d, tried.median, c.unit.c_str(), d, tried.min, d,
        tried.max, d, usual.median, c.unit.c_str(), d, usual.min, d, usual.max,
        tried.median / usual.median, low, high, within ? "yes" : "**no**");
    return row;
}

namespace {

// Keeps each run's time by the side it belongs to, instead of printing it.
class Collector final : public benchmark::BenchmarkReporter {
  public:
    // Keeps a reference, so `pair` must outlive the collector, as it does in runInterleaved.
    explicit Collector(Pair& pair) : pair_(pair) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (run.error_occurred)
                throw std::runtime_error(name + " failed: " + run.error_message);
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto& side =
                name.find("/converter") != std::string::npos ? pair_.converter : pair_.floor;
            // The adjusted real time is per iteration in run.time_unit. For example, 2500 ns / 1e9
            // gives 2.5e-6 s, which is stored as 2.5 µs.
            side.push_back(seconds * 1e6);
        }
    }

  private:
    Pair& pair_;
};

} // namespace

Pair runInterleaved(const std::string& figure, const Body& converter, const Body& floor,
                    const Setup& setup, int count) {
    // Clearing drops the previous figure's benchmarks, so only this figure's runs reach the
    // collector.
    benchmark::ClearRegisteredBenchmarks();
    for (int run = 0; run < count; ++run)
        for (const auto& [side, body] : {std::pair{"converter", &converter}, {"floor", &floor}})
            setup(benchmark::RegisterBenchmark(
                      (figure + "/" + side + "/" + std::to_string(run)).c_str(),
                      [body](benchmark::State& state) { (*body)(state); })
                      ->UseRealTime());
    Pair pair;
    Collector collector(pair);
    benchmark::RunSpecifiedBenchmarks(&collector);
    return pair;
}

} // namespace bench
