// Composing the pictures of an animation's frames, a step at a time, and
// finding what each step changes.
#include "platform/pictures/GifComposer.h"

#include "platform/drawing/CoveringBoxes.h"
#include "platform/drawing/Surface.h"
#include "platform/pictures/GifFramePixels.h"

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

template <typename Pixel> void Fill(Pixel* picture, int width, const TRect& r, Pixel value) {
    for (int y = r.top; y < r.Bottom(); ++y)
        std::fill_n(picture + static_cast<std::size_t>(y) * width + r.left, r.width, value);
}

} // namespace

GifComposer::GifComposer(const TGIFImage& image) : image_(&image) {
    // Only the frames' colour tables are looked at: their pixels may wait.
    const int n = image.FrameCount();
    if (n == 0) return;
    const auto& table = image.FrameLayout(0).colors;
    for (int k = 1; k < n; ++k)
        if (image.FrameLayout(k).colors != table) return;
    const auto slot = std::find(table.begin(), table.end(), image.BackgroundColor());
    if (slot == table.end()) return;
    indexed_ = true;
    palette_ = table;
    backgroundSlot_ = static_cast<std::uint8_t>(slot - table.begin());
}

void GifComposer::Compose(int k) {
    image_->Frame(k); // checks k, and decodes
    if (composedIndex_ == k) return;
    if (indexed_)
        ComposeInto(indices_, backgroundSlot_, k);
    else
        ComposeInto(colours_, image_->BackgroundColor(), k);
    composedIndex_ = k;
}

template <typename Pixel>
void GifComposer::ComposeInto(std::vector<Pixel>& picture, Pixel background, int k) {
    const TGIFImage& image = *image_;
    const std::vector<TGIFFrame>& frames = image.Frames();
    const int width = image.ScreenWidth(), height = image.ScreenHeight();
    const auto at = static_cast<std::size_t>(k);
    const int before = (k > 0 ? k : image.FrameCount()) - 1;
    if (changesFound_ && composedIndex_ == before) {
        // One step on in playing order: the pictures differ in the boxes only.
        const bool fromBackground = k == 0 && image.RestartFrame(0) < 0;
        for (const TRect& box : changes_[at]) {
            if (fromBackground) Fill(picture.data(), width, box, background);
            Lay(frames[at], picture.data(), width, box);
        }
        return;
    }
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    int from = image.RestartFrame(k);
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
        Lay(frames[static_cast<std::size_t>(j)], picture.data(), width, {0, 0, width, height});
}

const std::vector<std::uint32_t>& GifComposer::FramePicture(int k) {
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

void GifComposer::DrawFrame(Surface& surface, int x, int y, int k) {
    Compose(k);
    const int w = image_->ScreenWidth(), h = image_->ScreenHeight();
    if (indexed_)
        surface.DrawIndexed(x, y, w, h, indices_.data(), w, palette_.data());
    else
        surface.DrawPixels(x, y, w, h, colours_.data(), w);
}

const std::vector<TRect>& GifComposer::ChangedBoxes(int k) {
    static const std::vector<TRect> none;
    if (k < 0 || k >= image_->FrameCount()) return none;
    FindChanges();
    return changes_[static_cast<std::size_t>(k)];
}

// Composes every picture once, in playing order, marking the pixels each one
// changes: its colour, or whether anything covers it yet.
void GifComposer::FindChanges() {
    if (changesFound_) return;
    const std::vector<TGIFFrame>& frames = image_->Frames();
    const int width = image_->ScreenWidth(), height = image_->ScreenHeight();
    const std::size_t n = frames.size();
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Colours are 0x00RRGGBB: a pixel that nothing covers holds a value that no
    // colour has.
    constexpr std::uint32_t Uncovered = 0xFF000000;
    std::vector<std::uint32_t> picture(pixels, Uncovered);
    std::vector<std::uint8_t> changed(pixels, 0);
    std::vector<std::vector<TRect>> changes(n);
    // Calls `visit(at, colour)` for every pixel that frame f covers.
    const auto each = [&](const TGIFFrame& f, auto&& visit) {
        ForEachLaid(f, width,
                    [&](std::size_t at, std::uint8_t index) { visit(at, f.colors[index]); });
    };
    each(frames[0], [&](std::size_t at, TColor c) { picture[at] = c; });
    for (std::size_t k = 1; k < n; ++k) {
        std::fill(changed.begin(), changed.end(), 0);
        each(frames[k], [&](std::size_t at, TColor c) {
            changed[at] = picture[at] != c;
            picture[at] = c;
        });
        changes[k] = CoveringBoxes(changed, width, height);
    }
    if (n > 1) {
        // Back to the first picture, which is frame 0 over nothing: what the
        // last covers changes, unless frame 0 lays the same colour there.
        std::transform(picture.begin(), picture.end(), changed.begin(),
                       [](std::uint32_t p) { return p != Uncovered; });
        each(frames[0], [&](std::size_t at, TColor c) { changed[at] = picture[at] != c; });
        changes[0] = CoveringBoxes(changed, width, height);
    }
    changes_ = std::move(changes);
    changesFound_ = true;
}

// The image drawn as any graphic draws itself, here beside the composer that
// makes its picture, so that the image itself needs no composer.
void TGIFImage::Draw(Surface& surface, int x, int y) const {
    // A picture of its own, composed for this one drawing.
    if (FrameCount() > 0) GifComposer(*this).DrawFrame(surface, x, y, 0);
}
