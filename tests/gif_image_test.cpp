// Reading GIF streams and stored Image.Data blocks into TGIFImage, composing
// frame pictures with GifComposer, and refusing malformed input.
#include "platform/drawing/Surface.h"
#include "platform/pictures/GifComposer.h"
#include "platform/pictures/GifImage.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct FrameSpec {
    TRect place;
    int delay = 0;
    int transparent = -1;
    std::vector<std::uint8_t> indices; // row by row, display order
    bool interlaced = false;
    std::vector<TColor> local; // a local colour table, if not empty
};

FrameSpec F(TRect place, int delay, int transparent, std::vector<std::uint8_t> indices,
            bool interlaced = false, std::vector<TColor> local = {}) {
    return {place, delay, transparent, std::move(indices), interlaced, std::move(local)};
}

int WriteToVector(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

ColorMapObject* MakeMap(const std::vector<TColor>& colors) {
    std::vector<GifColorType> entries;
    for (TColor c : colors)
        entries.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
    return GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
}

// A GIF89a stream written with giflib's encoder; `global` must hold a power of
// two of colours.
Bytes Encode(int width, int height, const std::vector<TColor>& global,
             const std::vector<FrameSpec>& frames, int background = 0) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = global.empty() ? nullptr : MakeMap(global);
    EGifPutScreenDesc(gif, width, height, 8, background, map);
    for (const FrameSpec& f : frames) {
        GraphicsControlBlock gcb{0, false, f.delay, f.transparent};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        ColorMapObject* local = f.local.empty() ? nullptr : MakeMap(f.local);
        EGifPutImageDesc(gif, f.place.left, f.place.top, f.place.width, f.place.height,
                         f.interlaced, local);
        std::vector<int> rows;
        for (int y = 0; y < f.place.height; ++y)
            rows.push_back(y);
        if (f.interlaced) {
            rows.clear();
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = start; y < f.place.height; y += step)
                    rows.push_back(y);
        }
        for (int y : rows) {
            auto* row = const_cast<GifPixelType*>(f.indices.data() + y * f.place.width);
            EGifPutLine(gif, row, f.place.width);
        }
        GifFreeMapObject(local);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

const std::vector<TColor> Four = {clBlack, clRed, clLime, clBlue};

// A 4 x 3 screen: frame 0 all black; frame 1 paints a red 2 x 2 square at
// (1, 1); frame 2 lays a 3 x 1 strip at (0, 2) whose middle pixel is
// transparent (index 3) over the square's lower row.
std::vector<FrameSpec> ThreeFrames() {
    return {
        F({0, 0, 4, 3}, 100, -1, Bytes(12, 0)),
        F({1, 1, 2, 2}, 50, -1, Bytes(4, 1)),
        F({0, 2, 3, 1}, 200, 3, {2, 3, 2}),
    };
}

// The composed pictures of ThreeFrames(), as rows of letters: k black, r red,
// g green.
std::vector<std::uint32_t> Picture(const std::vector<std::string>& rows) {
    std::vector<std::uint32_t> out;
    for (const std::string& row : rows)
        for (char c : row)
            out.push_back(c == 'r' ? clRed : c == 'g' ? clLime : clBlack);
    return out;
}

const std::vector<std::vector<std::uint32_t>>& ThreePictures() {
    static const std::vector<std::vector<std::uint32_t>> pictures = {
        Picture({"kkkk", "kkkk", "kkkk"}),
        Picture({"kkkk", "krrk", "krrk"}),
        Picture({"kkkk", "krrk", "grgk"}),
    };
    return pictures;
}

// The stored block around a GIF stream.
Bytes StoredBlock(const Bytes& gif) {
    Bytes out = {10};
    for (char c : std::string("Image.Data"))
        out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(0x0A);
    auto le32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    le32(static_cast<std::uint32_t>(gif.size() + 4));
    le32(static_cast<std::uint32_t>(gif.size()));
    out.insert(out.end(), gif.begin(), gif.end());
    return out;
}

TEST(GifImage, ReadsScreenColourTableFramesAndDelays) {
    TGIFImage image;
    image.LoadFromStream(Encode(4, 3, Four, ThreeFrames()));
    EXPECT_EQ(image.ScreenWidth(), 4);
    EXPECT_EQ(image.ScreenHeight(), 3);
    EXPECT_EQ(image.ColorTable(), Four);
    ASSERT_EQ(image.FrameCount(), 3);
    EXPECT_EQ(image.Frame(1).place, (TRect{1, 1, 2, 2}));
    EXPECT_EQ(image.Frame(2).place, (TRect{0, 2, 3, 1}));
    EXPECT_EQ(image.Delay(0), 100);
    EXPECT_EQ(image.Delay(1), 50);
    EXPECT_EQ(image.Delay(2), 200);
    EXPECT_EQ(image.Frame(0).transparentIndex, -1);
    EXPECT_EQ(image.Frame(2).transparentIndex, 3);
    EXPECT_THROW(image.Frame(3), std::out_of_range);
    EXPECT_THROW(GifComposer(image).FramePicture(-1), std::out_of_range);
}

// The cache of the last composed picture must give the same pictures whatever
// order the frames are asked for in: forwards, backwards, repeated, skipping.
TEST(GifImage, ComposesEachFrameOverTheOnesBeforeInAnyOrderOfRequests) {
    TGIFImage image;
    image.LoadFromStream(Encode(4, 3, Four, ThreeFrames()));
    GifComposer composer(image);
    for (const std::vector<int>& order :
         {std::vector<int>{0, 1, 2}, {2, 1, 0}, {2, 2, 0, 2}, {1, 0, 2, 1}, {0, 2, 0, 1}}) {
        for (int k : order)
            EXPECT_EQ(composer.FramePicture(k), ThreePictures()[k]) << "frame " << k;
    }
}

// The image only reads; each player's composer keeps its own last picture, so
// two players of one image a frame apart, stepping by the changed boxes, each
// get their own frames.
TEST(GifImage, PlayersOfOneImageComposeEachTheirOwnFrames) {
    TGIFImage image;
    image.LoadFromStream(Encode(4, 3, Four, ThreeFrames()));
    const TGIFImage& shared = image;
    GifComposer first(shared), second(shared);
    for (int turn = 0; turn < 7; ++turn) {
        const int k = turn % 3, next = (turn + 1) % 3;
        first.ChangedBoxes(k);
        second.ChangedBoxes(next);
        ASSERT_EQ(first.FramePicture(k), ThreePictures()[k]) << "turn " << turn;
        ASSERT_EQ(second.FramePicture(next), ThreePictures()[next]) << "turn " << turn;
    }
}

TEST(GifImage, StepsFromAFullScreenFrameWithoutTheFramesBefore) {
    // Frame 2 covers the screen, so composing it must not depend on 0 and 1.
    std::vector<FrameSpec> frames = ThreeFrames();
    frames.push_back(F({0, 0, 4, 3}, 0, -1, Bytes(12, 2)));
    frames.push_back(F({3, 0, 1, 1}, 0, -1, {1}));
    TGIFImage image;
    image.LoadFromStream(Encode(4, 3, Four, frames));
    GifComposer composer(image);
    EXPECT_EQ(composer.FramePicture(4), Picture({"gggr", "gggg", "gggg"}));
    EXPECT_EQ(composer.FramePicture(1), ThreePictures()[1]);
    EXPECT_EQ(composer.FramePicture(4), Picture({"gggr", "gggg", "gggg"}));
}

TEST(GifImage, UncoveredPixelsShowTheBackgroundColour) {
    TGIFImage image;
    image.LoadFromStream(Encode(3, 2, Four, {F({1, 0, 2, 1}, 0, -1, {1, 1})}, 2));
    EXPECT_EQ(GifComposer(image).FramePicture(0), Picture({"grr", "ggg"}));
}

TEST(GifImage, ReadsInterlacedFramesInDisplayOrderWithTheirLocalTable) {
    // Nine rows make every interlace pass hold a row; row y holds index y % 4.
    Bytes indices;
    for (int y = 0; y < 9; ++y)
        indices.insert(indices.end(), 2, static_cast<std::uint8_t>(y % 4));
    const std::vector<TColor> local = {clYellow, clAqua, clFuchsia, clWhite};
    TGIFImage image;
    image.LoadFromStream(Encode(2, 9, Four, {F({0, 0, 2, 9}, 0, -1, indices, true, local)}));
    GifComposer composer(image);
    const auto& picture = composer.FramePicture(0);
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(picture[static_cast<std::size_t>(y) * 2], local[y % 4]) << "row " << y;
}

TEST(GifImage, DrawsAComposedFrameOntoASurface) {
    TGIFImage image;
    image.LoadFromStream(Encode(4, 3, Four, ThreeFrames()));
    Surface s(6, 5, clWhite);
    GifComposer(image).DrawFrame(s, 1, 2, 2);
    EXPECT_EQ(s.Pixel(0, 2), clWhite);
    EXPECT_EQ(s.Pixel(2, 3), clRed);
    EXPECT_EQ(s.Pixel(1, 4), clLime);
    EXPECT_EQ(s.Pixel(4, 4), clBlack);
    EXPECT_EQ(s.Pixel(5, 4), clWhite);
}

TEST(GifImage, RefusesMalformedStreamsAndKeepsWhatItHad) {
    const Bytes good = Encode(4, 3, Four, ThreeFrames());
    Bytes outside = Encode(4, 3, Four, {F({3, 2, 2, 1}, 0, -1, {0, 0})});
    Bytes beyond = Encode(4, 3, {clBlack, clRed}, {F({0, 0, 1, 1}, 0, -1, {3})});
    Bytes wideGce = good;
    // The first graphic control extension follows the header (6), screen (7)
    // and table (12): "!", 0xF9, then its length byte, 4.
    ASSERT_EQ(wideGce[25 + 2], 4);
    wideGce[25 + 2] = 5;
    Bytes bigScreen = good;
    bigScreen[6] = bigScreen[7] = bigScreen[8] = bigScreen[9] = 0xFF;
    const Bytes tooMany = Encode(
        4, 3, Four, std::vector<FrameSpec>(TGIFImage::MaxFrames + 1, F({0, 0, 1, 1}, 0, -1, {1})));
    auto signed_ = [&good](const char* signature) {
        Bytes b = good;
        std::memcpy(b.data(), signature, 6);
        return b;
    };

    const struct {
        const char* name;
        Bytes bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "ends too soon"},
        {"not a GIF", signed_("JIF89a"), "signature"},
        {"unknown version 88a", signed_("GIF88a"), "signature (the stream starts with \"GIF88a\")"},
        {"no version", signed_("GIFxyz"), "signature"},
        {"lower case", signed_("gif89a"), "signature"},
        {"cut in the signature", Bytes(good.begin(), good.begin() + 4), "ends too soon"},
        {"wrong and short", Bytes(good.begin() + 1, good.begin() + 4), "signature"},
        {"frame outside the screen", outside, "outside the logical screen"},
        {"index beyond the table", beyond, "beyond its table"},
        {"graphic control of 5 bytes", wideGce, "graphic control extension"},
        {"screen too large", bigScreen, "too large"},
        {"too many frames", tooMany, "more frames"},
    };
    TGIFImage image;
    image.LoadFromStream(good);
    for (const auto& c : cases) {
        try {
            image.LoadFromStream(c.bytes);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(image.FrameCount(), 3) << c.name;
    }
}

TEST(GifImage, ReadsBothVersionsOfTheSignature) {
    for (const char* signature : {"GIF87a", "GIF89a"}) {
        Bytes b = Encode(4, 3, Four, ThreeFrames());
        std::memcpy(b.data(), signature, 6);
        TGIFImage image;
        image.LoadFromStream(b);
        EXPECT_EQ(GifComposer(image).FramePicture(2), ThreePictures()[2]) << signature;
    }
}

TEST(GifImage, RefusesEveryTruncationOfAStreamWhenEverItDecodes) {
    const Bytes good = Encode(4, 3, Four, ThreeFrames());
    for (TGIFDecoding decoding : {TGIFDecoding::Now, TGIFDecoding::AtFirstUse})
        for (std::size_t n = 0; n < good.size(); ++n) {
            TGIFImage image;
            EXPECT_THROW(image.LoadFromStream({good.data(), n}, decoding), std::runtime_error)
                << n << " bytes";
        }
}

// Put off, the decoding waits for the first picture asked for; everything
// else is known from the start, and the pictures come out the same.
TEST(GifImage, DecodesAtFirstUseWhenAskedTo) {
    const Bytes good = Encode(4, 3, Four, ThreeFrames());
    TGIFImage image;
    image.LoadFromStream(good, TGIFDecoding::AtFirstUse);
    EXPECT_FALSE(image.Decoded());
    ASSERT_EQ(image.FrameCount(), 3);
    EXPECT_EQ(image.Delay(1), 50);
    GifComposer composer(image); // a player made ready decodes nothing yet
    EXPECT_FALSE(image.Decoded());
    for (int k : {2, 0, 1})
        EXPECT_EQ(composer.FramePicture(k), ThreePictures()[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(image.Decoded());

    // A fault in the compressed pixels shows only when they are decoded.
    const Bytes beyond = Encode(4, 3, {clBlack, clRed}, {F({0, 0, 1, 1}, 0, -1, {3})});
    image.LoadFromStream(beyond, TGIFDecoding::AtFirstUse);
    EXPECT_EQ(image.FrameCount(), 1);
    try {
        GifComposer(image).FramePicture(0);
        ADD_FAILURE() << "an index beyond the table was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("beyond its table"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(image.Decoded());
}

// The boxes hold what each step changes, in playing order: the red square,
// the two pixels the strip turns green, then, back at frame 0, all of those.
// A pixel that turns from see-through to covered changes even where the colour
// stays the same.
TEST(GifImage, FindsWhatEachStepChanges) {
    const Bytes three = Encode(4, 3, Four, ThreeFrames());
    TGIFImage image;
    image.LoadFromStream(three, TGIFDecoding::AtFirstUse);
    GifComposer threeSteps(image);
    EXPECT_EQ(threeSteps.ChangedBoxes(1), (std::vector<TRect>{{1, 1, 2, 2}}));
    EXPECT_EQ(threeSteps.ChangedBoxes(2), (std::vector<TRect>{{0, 2, 3, 1}}));
    EXPECT_EQ(threeSteps.ChangedBoxes(0), (std::vector<TRect>{{0, 1, 3, 2}}));
    EXPECT_TRUE(threeSteps.ChangedBoxes(3).empty());

    image.LoadFromStream(
        Encode(2, 1, Four, {F({0, 0, 1, 1}, 0, -1, {0}), F({1, 0, 1, 1}, 0, -1, {0})}));
    GifComposer sameColour(image);
    EXPECT_EQ(sameColour.ChangedBoxes(1), (std::vector<TRect>{{1, 0, 1, 1}}));
    EXPECT_EQ(sameColour.ChangedBoxes(0), (std::vector<TRect>{{1, 0, 1, 1}}));
    image.LoadFromStream(Encode(2, 1, Four, {F({0, 0, 2, 1}, 0, -1, {1, 2})}));
    EXPECT_TRUE(GifComposer(image).ChangedBoxes(0).empty());
}

// Random frames over a larger screen, some with a transparent colour: once the
// boxes are known, stepping lays only them, and every picture must still come
// out as composing it afresh gives, with every changed pixel inside a box.
// With one colour table the picture is composed as indices; with the last
// frames on tables of their own, as colours. (Those come last: giflib's
// encoder loses a frame's table when the next frame has none.)
TEST(GifImage, StepsThroughTheChangedBoxesToTheSamePictures) {
    for (const bool ownTables : {false, true}) {
        std::mt19937 random(20261217);
        const int w = 90, h = 70;
        const std::vector<TColor> reversed(Four.rbegin(), Four.rend());
        std::vector<FrameSpec> frames;
        for (int k = 0; k < 8; ++k) {
            const int fw = 1 + static_cast<int>(random() % w);
            const int fh = 1 + static_cast<int>(random() % h);
            const TRect place{static_cast<int>(random() % (w - fw + 1)),
                              static_cast<int>(random() % (h - fh + 1)), fw, fh};
            Bytes indices(static_cast<std::size_t>(fw) * fh);
            // Blotches rather than noise, so that some boxes are small.
            for (std::size_t i = 0; i < indices.size(); ++i)
                indices[i] = static_cast<std::uint8_t>((i / 7 + random() % 2) % 4);
            frames.push_back(F(place, 0, k % 2 ? 3 : -1, indices, false,
                               ownTables && k >= 5 ? reversed : std::vector<TColor>()));
        }
        const Bytes gif = Encode(w, h, Four, frames, 1);
        TGIFImage image;
        image.LoadFromStream(gif);
        GifComposer stepped(image);
        std::vector<std::uint32_t> before = stepped.FramePicture(7);
        for (int turn = 0; turn < 2 * 8; ++turn) {
            const int k = turn % 8;
            const std::vector<TRect>& boxes = stepped.ChangedBoxes(k);
            const std::vector<std::uint32_t>& picture = stepped.FramePicture(k);
            ASSERT_EQ(picture, GifComposer(image).FramePicture(k))
                << "frame " << k << ", own tables " << ownTables;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * w + x;
                    if (picture[at] == before[at]) continue;
                    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                            [&](const TRect& b) { return b.Contains(x, y); }))
                        << "frame " << k << " changes (" << x << ", " << y << ") outside its boxes";
                }
            before = picture;
        }
    }
}

TEST(GifImage, ReadsAStoredBlock) {
    TGIFImage image;
    ReadStoredGIFImage(image, StoredBlock(Encode(4, 3, Four, ThreeFrames())));
    ASSERT_EQ(image.FrameCount(), 3);
    EXPECT_EQ(GifComposer(image).FramePicture(2), ThreePictures()[2]);

    ReadStoredGIFImage(image, StoredBlock({}));
    EXPECT_EQ(image.FrameCount(), 0);
    EXPECT_EQ(image.ScreenWidth(), 0);
}

TEST(GifImage, RefusesMalformedStoredBlocksAndKeepsWhatItHad) {
    const Bytes good = StoredBlock(Encode(4, 3, Four, ThreeFrames()));
    auto changed = [&good](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    const std::size_t blockLength = 12, gifLength = 16;
    const struct {
        const char* name;
        Bytes bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "property name"},
        {"other name", changed(1, 'X'), "property name"},
        {"name length 12", changed(0, 12), "property name"},
        {"value type 7", changed(11, 7), "value type"},
        {"header cut", Bytes(good.begin(), good.begin() + 14), "ends inside its header"},
        {"block length one more", changed(blockLength, good[blockLength] + 1), "block length"},
        {"block length one less", changed(blockLength, good[blockLength] - 1), "block length"},
        {"block cut short", Bytes(good.begin(), good.end() - 1), "block length"},
        {"GIF length one less", changed(gifLength, good[gifLength] - 1), "GIF length"},
        {"GIF length huge", changed(gifLength + 3, 0x80), "GIF length"},
        {"stream damaged", changed(gifLength + 4, 'X'), "GIF stream"},
    };
    TGIFImage image;
    ReadStoredGIFImage(image, good);
    for (const auto& c : cases) {
        try {
            ReadStoredGIFImage(image, c.bytes);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(image.FrameCount(), 3) << c.name;
    }
}

// Random damage to a stored block must end in a clear error or in an image
// whose every frame composes; never in a crash or a read out of bounds (the
// sanitizer build runs this too).
TEST(GifImage, SurvivesRandomDamage) {
    std::vector<FrameSpec> frames = ThreeFrames();
    Bytes big(40 * 30);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7 % 4);
    frames.push_back(F({0, 0, 40, 30}, 10, 1, big, true));
    const Bytes gif = Encode(40, 30, Four, frames);
    std::mt19937 random(20240607);
    auto damage = [&random](Bytes b) {
        const int times = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < times && !b.empty(); ++i) {
            const std::size_t at = random() % b.size();
            switch (random() % 4) {
            case 0:
                b[at] = static_cast<std::uint8_t>(random());
                break;
            case 1:
                b[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 2:
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            default:
                b.resize(at);
                break;
            }
        }
        return b;
    };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        // Mostly damage the stream inside a well-formed block, so that the
        // damage reaches the GIF reader; sometimes the block itself.
        const Bytes b = round % 8 == 0 ? damage(StoredBlock(gif)) : StoredBlock(damage(gif));
        TGIFImage image;
        try {
            ReadStoredGIFImage(image, b);
        } catch (const std::runtime_error&) {
            continue;
        }
        ++accepted;
        GifComposer composer(image);
        for (int k = image.FrameCount() - 1; k >= 0; --k)
            ASSERT_EQ(composer.FramePicture(k).size(),
                      static_cast<std::size_t>(image.ScreenWidth()) * image.ScreenHeight());
    }
    EXPECT_GT(accepted, 0); // some damage lands in pixels and is read as such
}

} // namespace
