// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

// What every figure shares: how many runs, how they are summed up, one row of the table.
namespace bench {

// Puts in-process figures on Qt's offscreen platform unless told otherwise, without its
// warnings about the window-manager features it lacks: they would break up the table.
void useOffscreenPlatform();

// Runs of each side of a figure: 21, or BENCH_RUNS but never under 10.
int runs();
// Figures of single short events, which the machine's other work disturbs most, take more.
inline int shortEventRuns() {
    return 3 * runs();
}

struct Summary {
    double median = 0, min = 0, max = 0;
};
Summary summarise(std::vector<double> samples);

// One figure: the converter's samples against the floor's, judged by the ratio of medians.
struct Row {
    std::string figure = {};
    std::string unit = {};
    int decimals = 1;
    std::vector<double> converter = {}, floor = {};
    double maxRatio = 1.10;
    std::string target = {};  // as the table shows it; none for a row that explains another
    bool otherwiseMet = true; // a bound of the figure beyond the ratio
};
// The row as a Markdown table row; and printed.
std::string rowText(const Row& row);
void printRow(const Row& row);

// One figure of the converter in two settings, the one tried against the usual one (German
// against English), judged by whether the ratio of their medians is within the noise: its 95 %
// interval, from resampling both sides, holds 1.
struct Comparison {
    std::string figure = {};
    std::string unit = {};
    int decimals = 1;
    std::vector<double> tried = {}, usual = {};
};
// The comparison as a Markdown table row.
std::string comparisonRow(const Comparison& comparison);

// The samples of both sides of an in-process figure, in microseconds per iteration.
struct Pair {
    std::vector<double> converter = {}, floor = {};
};

using Body = std::function<void(benchmark::State&)>;
using Setup = std::function<void(benchmark::internal::Benchmark*)>;

// Runs the two bodies as Google Benchmark benchmarks, converter, floor, converter, floor...,
// `count` times each, so that a change in the machine's load hits both alike. `setup` fixes the
// iterations or the minimum time of each run. Throws if a run reports an error.
Pair runInterleaved(const std::string& figure, const Body& converter, const Body& floor,
                    const Setup& setup, int count = runs());

} // namespace bench
