// Composing the pictures of an animation's frames, a step at a time, and
// finding what each step changes.
#include "platform/drawing/CoveringBoxes.h"
#include "platform/drawing/Surface.h"
#include "platform/pictures/GifImage.h"

#include <algorithm>
#include <cstring>

namespace {

// Lays frame `f` over `picture`, a screen `width` pixels wide, within
// `within`: each pixel takes the frame's, save where the frame is transparent.
// An indexed picture takes the frame's indices, a coloured one its colours.
template <typename Pixel>
void Lay(const TGIFFrame& f, Pixel* picture, int width, const TRect& within) {
    const TRect r = f.place.Intersect(within);
    if (r.IsEmpty()) return;
    const int t = f.transparentIndex;
    const TColor* colors = f.colors.data();
    for (int y = r.top; y < r.Bottom(); ++y) {
        const std::uint8_t* src = f.indices.data() +
                                  static_cast<std::size_t>(y - f.place.top) * f.place.width +
                                  (r.left - f.place.left);
        Pixel* out = picture + static_cast<std::size_t>(y) * width + r.left;
        if constexpr (sizeof(Pixel) == 1) {
            if (t < 0) {
                std::memcpy(out, src, static_cast<std::size_t>(r.width));
                continue;
            }
        }
        for (int x = 0; x < r.width; ++x) {
            Pixel value;
            if constexpr (sizeof(Pixel) == 1)
                value = src[x];
            else
                value = colors[src[x]];
            // A select rather than a branch: where the transparent index lies
            // is anyone's guess.
            out[x] = src[x] == t ? out[x] : value;
        }
    }
}

// Calls `visit(at, index)` for every pixel that frame f lays on a screen
// `width` pixels wide: where it lies in the screen, and its colour index.
template <typename Visit> void ForEachLaid(const TGIFFrame& f, int width, Visit&& visit) {
    const std::uint8_t* src = f.indices.data();
    for (int y = 0; y < f.place.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(f.place.top + y) * width + f.place.left;
        for (int x = 0; x < f.place.width; ++x, ++src)
            if (*src != f.transparentIndex) visit(row + x, *src);
    }
}

template <typename Pixel> void Fill(Pixel* picture, int width, const TRect& r, Pixel value) {
    for (int y = r.top; y < r.Bottom(); ++y)
        std::fill_n(picture + static_cast<std::size_t>(y) * width + r.left, r.width, value);
}

} // namespace

TColor TGIFImage::BackgroundColor() const {
    const auto i = static_cast<std::size_t>(backgroundIndex_);
    return i < colorTable_.size() ? colorTable_[i] : clBlack;
}

void TGIFImage::ResetComposing() {
    const std::size_t n = frames_.size();
    restart_.assign(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        const TGIFFrame& f = frames_[k];
        const bool covers =
            f.place == TRect{0, 0, screenWidth_, screenHeight_} && f.transparentIndex < 0;
        restart_[k] = covers ? static_cast<int>(k) : (k > 0 ? restart_[k - 1] : -1);
    }
    indexed_ = false;
    palette_.clear();
    if (n > 0 && std::all_of(frames_.begin(), frames_.end(),
                             [&](const TGIFFrame& f) { return f.colors == frames_[0].colors; })) {
        const auto& table = frames_[0].colors;
        const auto slot = std::find(table.begin(), table.end(), BackgroundColor());
        if (slot != table.end()) {
            indexed_ = true;
            palette_ = table;
            backgroundSlot_ = static_cast<std::uint8_t>(slot - table.begin());
        }
    }
    indices_ = {};
    colours_ = {};
    composedIndex_ = coloursIndex_ = -1;
    changes_.clear();
    changesFound_ = false;
}

void TGIFImage::Compose(int k) const {
    Frame(k); // checks k, and decodes
    if (composedIndex_ == k) return;
    if (indexed_)
        ComposeInto(indices_, backgroundSlot_, k);
    else
        ComposeInto(colours_, BackgroundColor(), k);
    composedIndex_ = k;
}

template <typename Pixel>
void TGIFImage::ComposeInto(std::vector<Pixel>& picture, Pixel background, int k) const {
    const auto at = static_cast<std::size_t>(k);
    const int before = (k > 0 ? k : FrameCount()) - 1;
    if (changesFound_ && composedIndex_ == before) {
        // One step on in playing order: the pictures differ in the boxes only.
        for (const TRect& box : changes_[at]) {
            if (restart_[at] < 0 && k == 0) Fill(picture.data(), screenWidth_, box, background);
            Lay(frames_[at], picture.data(), screenWidth_, box);
        }
        return;
    }
    const std::size_t pixels = static_cast<std::size_t>(screenWidth_) * screenHeight_;
    int from = restart_[at];
    if (composedIndex_ >= 0 && composedIndex_ < k && from <= composedIndex_) {
        from = composedIndex_ + 1; // go on from the picture we have
    } else if (from < 0) {
        picture.assign(pixels, background);
        from = 0;
    } else {
        // Frame `from` covers every pixel, so what the buffer held does not matter.
        picture.resize(pixels);
    }
    for (int j = from; j <= k; ++j)
        Lay(frames_[static_cast<std::size_t>(j)], picture.data(), screenWidth_,
            {0, 0, screenWidth_, screenHeight_});
}

const std::vector<std::uint32_t>& TGIFImage::FramePicture(int k) const {
    Compose(k);
    if (indexed_ && coloursIndex_ != k) {
        // A frame's picture is always the same, so colours worked out once for
        // frame k stay right whatever was composed since.
        colours_.resize(indices_.size());
        std::transform(indices_.begin(), indices_.end(), colours_.begin(),
                       [&](std::uint8_t i) { return palette_[i]; });
        coloursIndex_ = k;
    }
    return colours_;
}

void TGIFImage::DrawFrame(Surface& surface, int x, int y, int k) const {
    Compose(k);
    if (indexed_)
        surface.DrawIndexed(x, y, screenWidth_, screenHeight_, indices_.data(), screenWidth_,
                            palette_.data());
    else
        surface.DrawPixels(x, y, screenWidth_, screenHeight_, colours_.data(), screenWidth_);
}

void TGIFImage::Draw(Surface& surface, int x, int y) const {
    if (FrameCount() > 0) DrawFrame(surface, x, y, 0);
}

bool TGIFImage::CoversScreen(int k) const {
    Frame(k); // checks k
    return restart_[static_cast<std::size_t>(k)] >= 0;
}

std::vector<std::uint8_t> TGIFImage::CoveredPixels(int k) const {
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(screenWidth_) * screenHeight_,
                                      CoversScreen(k) ? 1 : 0);
    if (CoversScreen(k)) return covered;
    for (int j = 0; j <= k; ++j)
        ForEachLaid(frames_[static_cast<std::size_t>(j)], screenWidth_,
                    [&](std::size_t at, std::uint8_t) { covered[at] = 1; });
    return covered;
}

const std::vector<TRect>& TGIFImage::ChangedBoxes(int k) const {
    static const std::vector<TRect> none;
    if (k < 0 || k >= FrameCount()) return none;
    FindChanges();
    return changes_[static_cast<std::size_t>(k)];
}

// Composes every picture once, in playing order, marking the pixels each one
// changes: its colour, or whether anything covers it yet.
void TGIFImage::FindChanges() const {
    if (changesFound_) return;
    Decode();
    const std::size_t n = frames_.size();
    const std::size_t pixels = static_cast<std::size_t>(screenWidth_) * screenHeight_;
    // Colours are 0x00RRGGBB: a pixel that nothing covers holds a value that no
    // colour has.
    constexpr std::uint32_t Uncovered = 0xFF000000;
    std::vector<std::uint32_t> picture(pixels, Uncovered);
    std::vector<std::uint8_t> changed(pixels, 0);
    std::vector<std::vector<TRect>> changes(n);
    // Calls `visit(at, colour)` for every pixel that frame f covers.
    const auto each = [&](const TGIFFrame& f, auto&& visit) {
        ForEachLaid(f, screenWidth_,
                    [&](std::size_t at, std::uint8_t index) { visit(at, f.colors[index]); });
    };
    each(frames_[0], [&](std::size_t at, TColor c) { picture[at] = c; });
    for (std::size_t k = 1; k < n; ++k) {
        std::fill(changed.begin(), changed.end(), 0);
        each(frames_[k], [&](std::size_t at, TColor c) {
            changed[at] = picture[at] != c;
            picture[at] = c;
        });
        changes[k] = CoveringBoxes(changed, screenWidth_, screenHeight_);
    }
    if (n > 1) {
        // Back to the first picture, which is frame 0 over nothing: what the
        // last covers changes, unless frame 0 lays the same colour there.
        std::transform(picture.begin(), picture.end(), changed.begin(),
                       [](std::uint32_t p) { return p != Uncovered; });
        each(frames_[0], [&](std::size_t at, TColor c) { changed[at] = picture[at] != c; });
        changes[0] = CoveringBoxes(changed, screenWidth_, screenHeight_);
    }
    changes_ = std::move(changes);
    changesFound_ = true;
}
