// The Picture.Data block: its byte layout for every built-in picture, round
// trips through the reader, malformed blocks refused with a reason, and a
// seeded run of random damage that must never read out of bounds.
#include "platform/drawing/Surface.h"
#include "platform/pictures/Icon.h"
#include "platform/pictures/JpegImage.h"
#include "platform/pictures/StoredPicture.h"
#include "support/ArtTable.h"
#include "support/JpegFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, so 04 03 00 00 reads as 0x0304 = 772. The top byte is widened before its
// shift, as 128 or more shifted by 24 would not fit an int. The caller must have four bytes from
// at on.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// The block's fixed start: length 12, the property name, the raw-bytes type.
void ExpectHeader(std::span<const std::uint8_t> b) {
    // 1 length byte, 12 characters and 1 type byte make 14; the block length follows at 14 to 17
    // and the content starts at 18.
    const std::string head(b.begin(), b.begin() + 14);
    EXPECT_EQ(head, std::string("\x0CPicture.Data\x0A"));
    EXPECT_EQ(U32(b, 14), b.size() - 18) << "block length N";
}

TEST(StoredPictureBlocks, AreLaidOutByteForByte) {
    for (const ArtPicture& p : Drawings()) {
        SCOPED_TRACE(p.name);
        const auto b = p.block();
        ExpectHeader(b);
        EXPECT_EQ(b[18], 10);
        EXPECT_EQ(std::string(b.begin() + 19, b.begin() + 29), "TJPEGImage");
        // The 15 bytes are the class name's length byte, its 10 characters and the 4 bytes of M,
        // the JPEG's length.
        EXPECT_EQ(U32(b, 14), U32(b, 29) + 15) << "N = M + 15";
        // The build frames the drawings; the program's own writer agrees.
        EXPECT_EQ(StoredJpegPicture(b.subspan(33)), Bytes(b.begin(), b.end()));
    }
    for (const ArtPicture& p : Icons()) {
        SCOPED_TRACE(p.name);
        const auto b = p.block();
        ExpectHeader(b);
        EXPECT_EQ(b[18], 5);
        EXPECT_EQ(std::string(b.begin() + 19, b.begin() + 24), "TIcon");
        // An icon carries no length of its own: 772 less 6 for the length byte and TIcon leaves a
        // file of 766 bytes.
        EXPECT_EQ(U32(b, 14), 772u) << "N = icon file size + 6";
    }
}

TEST(StoredPictureBlocks, RoundTripThroughTheReader) {
    const Bytes jpeg = MakeJpeg();
    TPicture picture;
    ReadStoredPicture(picture, StoredJpegPicture(jpeg));
    const auto* image = dynamic_cast<const TJPEGImage*>(picture.Graphic());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(std::ranges::equal(image->Data(), jpeg));
    EXPECT_EQ(picture.Width(), 21);
    // Asked after Width(), so it also shows that the size is known without decoding the pixels.
    EXPECT_FALSE(image->Decoded());

    const std::span<const std::uint8_t> iconBlock = art::ExitIconPicture();
    const Bytes ico(iconBlock.begin() + 24, iconBlock.end());
    // The same picture object is filled again, so a new graphic must take the place of the old
    // one; image is not used from here on.
    ReadStoredPicture(picture, StoredIconPicture(ico));
    const auto* icon = dynamic_cast<const TIcon*>(picture.Graphic());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->FileData(), ico);
    EXPECT_EQ(StoredIconPicture(ico), Bytes(iconBlock.begin(), iconBlock.end()));

    // M = 0 stands for an empty picture.
    ReadStoredPicture(picture, StoredJpegPicture({}));
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_TRUE(picture.Graphic()->Empty());
}

// Each case damages a fresh copy of a well-formed block and expects one particular refusal. Where
// a cut is meant to reach a later check, N is rewritten too, so that the block length still fits:
// cutting to 31 bytes needs N = 31 - 18 = 13, which leaves 2 of the 4 bytes of M.
TEST(StoredPictureBlocks, MalformedOnesAreRefusedSayingWhy) {
    const std::span<const std::uint8_t> jpegBlock = art::CabbagePicture();
    const std::span<const std::uint8_t> iconBlock = art::QuestionMarkPicture();
    auto setU32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    struct Case {
        const char* name;
        bool icon;
        // Some of these capture setU32 by reference, so the table must not outlive it.
        std::function<void(Bytes&)> damage;
        const char* fragment;
    } cases[] = {
        {"empty", false, [](Bytes& b) { b.clear(); }, "shorter than its header"},
        {"other property", false, [](Bytes& b) { b[1] = 'p'; }, "not named Picture.Data"},
        {"name length 11", false, [](Bytes& b) { b[0] = 11; }, "not named Picture.Data"},
        {"not raw bytes", false, [](Bytes& b) { b[13] = 0x06; }, "raw bytes"},
        {"N past the data", false, [&](Bytes& b) { setU32(b, 14, U32(b, 14) + 1); }, "runs past"},
        {"bytes after N", false, [](Bytes& b) { b.push_back(0); }, "follow the block"},
        {"N = 0", false, [&](Bytes& b) { setU32(b, 14, 0), b.resize(18); }, "empty"},
        {"class name of 64 bytes", false, [](Bytes& b) { b[18] = 64; }, "64 bytes"},
        {"class name past the block", false, [&](Bytes& b) { b.resize(25), setU32(b, 14, 7); },
         "class name runs past"},
        {"class name case", false, [](Bytes& b) { b[20] = 'j'; }, "unknown graphic class \"TjPEG"},
        {"unknown class", true, [](Bytes& b) { b[19] = 'X'; }, "unknown graphic class \"XIcon\""},
        {"unprintable class", true, [](Bytes& b) { b[20] = 1; }, "\"T\\x01con\""},
        {"M past the block", false, [&](Bytes& b) { setU32(b, 29, U32(b, 29) + 1); }, "runs past"},
        {"bytes after the JPEG", false, [&](Bytes& b) { setU32(b, 29, U32(b, 29) - 1); },
         "follow the JPEG"},
        {"M missing", false, [&](Bytes& b) { b.resize(31), setU32(b, 14, 13); },
         "lacks its length"},
        {"not a JPEG", false, [](Bytes& b) { b[33] = 0; }, "JPEG header"},
        {"broken icon", true, [](Bytes& b) { b[24 + 2] = 2; }, "not an icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::span<const std::uint8_t>& source = c.icon ? iconBlock : jpegBlock;
        Bytes b(source.begin(), source.end());
        c.damage(b);
        TPicture picture;
        try {
            ReadStoredPicture(picture, b);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("malformed Picture.Data block: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
        }
        // The picture is new in each case, so a null graphic shows that nothing was stored before
        // the refusal.
        EXPECT_EQ(picture.Graphic(), nullptr) << "a refused block leaves the picture as it was";
    }
}

// Random damage to every built-in block: flipped bits, bytes set to extreme
// values, cuts and insertions. Each result must read and draw, or be refused
// with std::runtime_error; the sanitizer build catches any read out of
// bounds. The seed is fixed so that a failure can be replayed.
TEST(StoredPictureBlocks, SurviveSeededRandomDamage) {
    // mt19937 yields the same numbers on every standard library, and the % below keeps it so where
    // a distribution class might differ. An added or removed draw shifts the damage that follows.
    std::mt19937 random(20240611);
    std::vector<std::span<const std::uint8_t>> blocks;
    for (const auto* table : {&Drawings(), &Icons()})
        for (const ArtPicture& p : *table)
            blocks.push_back(p.block());
    int refused = 0, read = 0;
    for (const std::span<const std::uint8_t>& source : blocks) {
        for (int round = 0; round < 150; ++round) {
            Bytes b(source.begin(), source.end());
            const int edits = 1 + static_cast<int>(random() % 4);
            // A cut at position 0 empties the block, and the modulo by its size would then divide
            // by zero.
            for (int e = 0; e < edits && !b.empty(); ++e) {
                const std::size_t at = random() % b.size();
                switch (random() % 5) {
                case 0:
                    b[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                    break;
                case 1:
                    b[at] = (random() % 2) ? 0xFF : 0x00;
                    break;
                case 2:
                    b[at] = static_cast<std::uint8_t>(random());
                    break;
                case 3:
                    b.resize(at);
                    break;
                case 4:
                    b.insert(b.begin() + at, static_cast<std::uint8_t>(random()));
                    break;
                }
            }
            TPicture picture;
            Surface surface(48, 48, clBlack);
            try {
                ReadStoredPicture(picture, b);
                // Drawing is part of the trial because a JPEG is read without decoding its pixels,
                // so damage there may show only now. The offset (-3, 5) puts the left edge outside
                // the surface and so covers clipping too.
                if (picture.Graphic()) picture.Graphic()->Draw(surface, -3, 5);
                ++read;
            } catch (const std::runtime_error&) {
                // Another kind of exception is not caught here and fails the test.
                ++refused;
            }
        }
    }
    // Both counts must be above zero, or the run would have tried just one of the two outcomes.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0) << "some damage (in pixel data) still reads";
}

} // namespace
