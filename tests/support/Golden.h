// Golden images: renders kept as PNG files under tests/golden/ and
// compared pixel for pixel. They are rewritten only on purpose, by running the
// tests with PASSERIVE_UPDATE_GOLDEN=1; a mismatch leaves the render beside the
// build for a look.
#pragma once
#include "platform/drawing/Surface.h"
#include "platform/toolkit/Form.h"

#include <string>

// The whole window of `form`, painted afresh (support/RenderForm.cpp, which
// needs no libpng).
Surface RenderForm(const TForm& form);

// Writes and reads a surface as a 24-bit PNG file; both throw
// std::runtime_error, saying why, when the file cannot be written or read.
void WritePng(const Surface& surface, const std::string& path);
Surface ReadPng(const std::string& path);

// Empty when `surface` matches the golden image `name`, else what differs.
std::string CompareWithGolden(const Surface& surface, const std::string& name);
