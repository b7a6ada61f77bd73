// A depth-first search over the captions' glyphs, each trying the whole-pixel
// advances around its scaled value, nearest first. A branch is cut as soon as
// a caption can no longer reach its width, or the advances so far have strayed
// further from their scaled values than the best fit found.
#include "FitAdvances.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// How far from its scaled value an advance may be moved, in pixels.
constexpr int Reach = 2;

class Fitter {
  public:
    Fitter(const std::map<char32_t, double>& ideal, const std::vector<TCaptionWidth>& captions) {
        double natural = 0, laidOut = 0;
        for (const TCaptionWidth& c : captions) {
            laidOut += c.width;
            widths_.push_back(c.width);
            for (char32_t u : c.text) {
                const auto it = ideal.find(u);
                if (it == ideal.end())
                    throw std::runtime_error("a caption holds a character the face lacks");
                natural += it->second;
            }
        }
        const double scale = natural > 0 ? laidOut / natural : 1.0;
        for (const auto& [u, a] : ideal)
            advances_[u] = static_cast<int>(std::lround(a * scale));
        CollectGlyphs(ideal, captions, scale);
    }

    std::map<char32_t, int> Fit() {
        std::vector<int> sums(widths_.size(), 0);
        chosen_.assign(glyphs_.size(), 0);
        Search(0, sums, 0.0);
        if (best_.empty()) throw std::runtime_error("the captions' widths cannot all be met");
        for (std::size_t g = 0; g < glyphs_.size(); ++g)
            advances_[glyphs_[g].code] = best_[g];
        return advances_;
    }

  private:
    struct Glyph {
        char32_t code;
        double target;
        std::vector<int> uses;       // how often each caption holds it
        std::vector<int> candidates; // nearest to the target first
    };

    void CollectGlyphs(const std::map<char32_t, double>& ideal,
                       const std::vector<TCaptionWidth>& captions, double scale) {
        std::map<char32_t, std::vector<int>> uses;
        for (std::size_t i = 0; i < captions.size(); ++i)
            for (char32_t u : captions[i].text) {
                auto& n = uses[u];
                n.resize(captions.size(), 0);
                ++n[i];
            }
        for (auto& [u, n] : uses) {
            Glyph g{u, ideal.at(u) * scale, n, {}};
            const int base = static_cast<int>(std::floor(g.target));
            for (int a = std::max(1, base - Reach + 1); a <= base + Reach; ++a)
                g.candidates.push_back(a);
            std::sort(g.candidates.begin(), g.candidates.end(), [&g](int a, int b) {
                return std::abs(a - g.target) < std::abs(b - g.target);
            });
            glyphs_.push_back(std::move(g));
        }
        // The most used glyphs first, so that the widths bind early.
        std::sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) {
            int na = 0, nb = 0;
            for (int n : a.uses)
                na += n;
            for (int n : b.uses)
                nb += n;
            return na > nb;
        });
        // The least and most that the glyphs from g on can still add to each caption.
        least_.assign(glyphs_.size() + 1, std::vector<int>(captions.size(), 0));
        most_ = least_;
        for (std::size_t g = glyphs_.size(); g-- > 0;)
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const auto [lo, hi] =
                    std::minmax_element(glyphs_[g].candidates.begin(), glyphs_[g].candidates.end());
                least_[g][i] = least_[g + 1][i] + glyphs_[g].uses[i] * *lo;
                most_[g][i] = most_[g + 1][i] + glyphs_[g].uses[i] * *hi;
            }
    }

    void Search(std::size_t g, std::vector<int>& sums, double departure) {
        if (departure >= bestDeparture_) return;
        for (std::size_t i = 0; i < sums.size(); ++i)
            if (sums[i] + least_[g][i] > widths_[i] || sums[i] + most_[g][i] < widths_[i]) return;
        if (g == glyphs_.size()) {
            bestDeparture_ = departure;
            best_ = chosen_;
            return;
        }
        const Glyph& glyph = glyphs_[g];
        for (int a : glyph.candidates) {
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += glyph.uses[i] * a;
            chosen_[g] = a;
            // Squared, so that many small changes beat a few large ones.
            Search(g + 1, sums, departure + (a - glyph.target) * (a - glyph.target));
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] -= glyph.uses[i] * a;
        }
    }

    std::vector<int> widths_;
    std::map<char32_t, int> advances_;
    std::vector<Glyph> glyphs_;
    std::vector<std::vector<int>> least_, most_;
    std::vector<int> chosen_, best_;
    double bestDeparture_ = HUGE_VAL;
};

} // namespace

std::map<char32_t, int> FitAdvances(const std::map<char32_t, double>& ideal,
                                    const std::vector<TCaptionWidth>& captions) {
    return Fitter(ideal, captions).Fit();
}
