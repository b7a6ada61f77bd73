// Median cut over the distinct colours of the pictures, weighted by how often
// each occurs, followed by a few rounds of moving each entry to the mean of the
// colours nearest to it. Every step runs in a fixed order, so the same pictures
// always give the same table.
#include "Palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

namespace animation {

namespace {

constexpr int TableSize = 256;
constexpr int Distinct = 254; // entries 254 and 255 repeat black
constexpr int RefineRounds = 4;

struct Weighted {
    TColor color;
    std::uint64_t count;
};

int Channel(TColor c, int axis) {
    return static_cast<int>((c >> (16 - 8 * axis)) & 0xFF);
}

int Distance(TColor a, TColor b) {
    int d = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int e = Channel(a, axis) - Channel(b, axis);
        d += e * e;
    }
    return d;
}

// A run of colours that one entry will stand for.
struct Box {
    std::size_t begin, end;
    double error = 0;   // weighted squared distance to the mean, all axes
    int widestAxis = 0; // the axis of largest weighted variance
};

Box Measure(const std::vector<Weighted>& colors, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{}, sumSq{};
    double n = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const double w = static_cast<double>(colors[i].count);
        n += w;
        for (int a = 0; a < 3; ++a) {
            const double v = Channel(colors[i].color, a);
            sum[a] += w * v;
            sumSq[a] += w * v * v;
        }
    }
    Box box{begin, end};
    double widest = -1;
    for (int a = 0; a < 3; ++a) {
        const double variance = sumSq[a] - sum[a] * sum[a] / n;
        box.error += variance;
        if (variance > widest) widest = variance, box.widestAxis = a;
    }
    return box;
}

TColor Mean(const std::vector<Weighted>& colors, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{};
    double n = 0;
    for (std::size_t i = begin; i < end; ++i) {
        n += static_cast<double>(colors[i].count);
        for (int a = 0; a < 3; ++a)
            sum[a] += static_cast<double>(colors[i].count) * Channel(colors[i].color, a);
    }
    auto c = [&](int a) { return static_cast<std::uint8_t>(sum[a] / n + 0.5); };
    return RGB(c(0), c(1), c(2));
}

// Splits the colours into at most `count` boxes, always the box with the
// largest error next, at the weighted median of its widest axis.
std::vector<TColor> MedianCut(std::vector<Weighted> colors, int count) {
    std::vector<Box> boxes = {Measure(colors, 0, colors.size())};
    while (static_cast<int>(boxes.size()) < count) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->end - worst->begin < 2 || worst->error <= 0) break;
        const Box box = *worst;
        const int axis = box.widestAxis;
        std::stable_sort(colors.begin() + static_cast<std::ptrdiff_t>(box.begin),
                         colors.begin() + static_cast<std::ptrdiff_t>(box.end),
                         [axis](const Weighted& a, const Weighted& b) {
                             return Channel(a.color, axis) < Channel(b.color, axis);
                         });
        std::uint64_t total = 0, half = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colors[i].count;
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            half += colors[i].count;
            cut = i + 1;
            if (2 * half >= total) break;
        }
        *worst = Measure(colors, box.begin, cut);
        boxes.push_back(Measure(colors, cut, box.end));
    }
    std::vector<TColor> means;
    for (const Box& b : boxes)
        means.push_back(Mean(colors, b.begin, b.end));
    return means;
}

std::size_t Nearest(std::span<const TColor> entries, TColor c) {
    std::size_t best = 0;
    int bestDistance = Distance(entries[0], c);
    for (std::size_t i = 1; i < entries.size() && bestDistance > 0; ++i) {
        const int d = Distance(entries[i], c);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

// Moves every free entry (those after the pinned ones) to the weighted mean
// of the colours nearest to it.
void Refine(std::vector<TColor>& entries, std::size_t pinnedCount,
            const std::vector<Weighted>& colors) {
    for (int round = 0; round < RefineRounds; ++round) {
        std::vector<std::array<double, 4>> sums(entries.size());
        for (const Weighted& w : colors) {
            auto& s = sums[Nearest(entries, w.color)];
            for (int a = 0; a < 3; ++a)
                s[a] += static_cast<double>(w.count) * Channel(w.color, a);
            s[3] += static_cast<double>(w.count);
        }
        for (std::size_t i = pinnedCount; i < entries.size(); ++i)
            if (sums[i][3] > 0) {
                auto c = [&](int a) {
                    return static_cast<std::uint8_t>(sums[i][a] / sums[i][3] + 0.5);
                };
                entries[i] = RGB(c(0), c(1), c(2));
            }
    }
}

} // namespace

Palette Palette::Make(const std::vector<Surface>& pictures, const std::vector<TColor>& pinned) {
    std::vector<TColor> fixed = {clBlack};
    for (TColor c : pinned)
        if (std::find(fixed.begin(), fixed.end(), c) == fixed.end()) fixed.push_back(c);
    if (fixed.size() > Distinct) throw std::invalid_argument("too many pinned colours");

    std::map<TColor, std::uint64_t> histogram;
    for (const Surface& s : pictures)
        for (TColor c : s.Pixels())
            ++histogram[c];
    std::vector<Weighted> free;
    for (auto [color, count] : histogram)
        if (std::find(fixed.begin(), fixed.end(), color) == fixed.end())
            free.push_back({color, count});

    std::vector<TColor> entries = fixed;
    const int room = Distinct - static_cast<int>(fixed.size());
    if (!free.empty()) {
        const std::vector<TColor> cut = MedianCut(free, room);
        entries.insert(entries.end(), cut.begin(), cut.end());
        Refine(entries, fixed.size(), free);
    }

    // Keep each colour once, then fill the table up with greys it lacks.
    std::set<TColor> seen;
    std::vector<TColor> distinct;
    for (TColor c : entries)
        if (seen.insert(c).second) distinct.push_back(c);
    for (int v = 1; static_cast<int>(distinct.size()) < Distinct && v < 255; ++v) {
        const TColor grey = RGB(v, v, v);
        if (seen.insert(grey).second) distinct.push_back(grey);
    }
    if (static_cast<int>(distinct.size()) != Distinct)
        throw std::logic_error("could not fill the colour table");

    std::sort(distinct.begin() + 1, distinct.end());
    Palette p;
    p.colors_ = distinct;
    p.colors_.resize(TableSize, clBlack);
    return p;
}

std::uint8_t Palette::IndexOf(TColor c) const {
    auto it = nearest_.find(c);
    if (it != nearest_.end()) return it->second;
    const auto index = static_cast<std::uint8_t>(Nearest({colors_.data(), Distinct}, c));
    nearest_.emplace(c, index);
    return index;
}

} // namespace animation
