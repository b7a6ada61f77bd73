// Fitting a face's advance widths so that given captions measure exactly the
// widths they were laid out with, changing the widths as evenly as possible.
#pragma once
#include <map>
#include <string>
#include <vector>

struct TCaptionWidth {
    std::u32string text;
    int width = 0; // in pixels
};

// `ideal` holds each glyph's unrounded advance in pixels. Every advance is
// scaled by one factor that makes the captions' total come out right, then
// rounded; then the advances of the captions' glyphs are chosen among the
// whole pixels near their scaled values, straying from them as little as they
// can (the sum of squares), so that every caption measures its width. Throws
// std::runtime_error when no such advances are found (a caption holding a
// glyph the face lacks, or widths that contradict each other).
std::map<char32_t, int> FitAdvances(const std::map<char32_t, double>& ideal,
                                    const std::vector<TCaptionWidth>& captions);
