// An independent reader of GIF streams for tests: it walks the records one by
// one, keeping every field as stored, and decodes the LZW image data itself,
// so that what giflib reads can be checked against it.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ParsedGraphicControl {
    int blockSize = 0;
    int packed = 0; // reserved, disposal, user input and transparency bits
    int delay = 0;
    int transparentIndex = 0;
};

struct ParsedFrame {
    bool hasControl = false;
    ParsedGraphicControl control;
    TRect place;
    int packed = 0; // local table, interlace, sort bits and local table size
    int lzwMinimumCodeSize = 0;
    std::vector<std::uint8_t> indices; // decoded, row by row
};

struct ParsedGif {
    std::string signature;
    int width = 0;
    int height = 0;
    int flags = 0;
    int background = 0;
    int aspect = 0;
    std::vector<TColor> globalTable;
    // Every record after the global table, in order: "application:<id>",
    // "extension:<label>" for other extensions, "control", "image", "trailer".
    std::vector<std::string> records;
    // The data sub-blocks of the first application extension, joined.
    std::vector<std::uint8_t> applicationData;
    std::vector<ParsedFrame> frames;
    std::size_t bytesAfterTrailer = 0;
};

// Throws std::runtime_error for anything malformed or cut short.
ParsedGif ParseGif(std::span<const std::uint8_t> bytes);
