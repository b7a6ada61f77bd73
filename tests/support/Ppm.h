// Pictures as binary PPM files (P6), the form in which the end-to-end tests
// capture windows and the test renderer writes the boards it expects.
#pragma once
#include "platform/drawing/Surface.h"

#include <string>

// Writes the surface at 8 bits a channel; false when the file cannot be
// written.
bool WritePpm(const Surface& surface, const std::string& path);

// Reads a P6 file of any channel depth (a capture of a screen of 10 bits a
// channel has a largest value of 1023 or 65535), each channel rounded to the
// nearest of 8 bits. Throws std::runtime_error saying what is wrong with a
// file that cannot be read or is no such picture.
Surface ReadPpm(const std::string& path);
