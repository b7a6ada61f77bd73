// Golden images: renders kept as binary PPM files under tests/golden/ and
// compared pixel for pixel. They are rewritten only on purpose, by running the
// tests with PASSERIVE_UPDATE_GOLDEN=1; a mismatch leaves the render beside the
// build for a look.
#pragma once
#include "platform/Form.h"
#include "platform/Surface.h"

#include <string>

// The whole window of `form`, painted afresh.
Surface RenderForm(const TForm& form);

// Writes and reads the 24-bit binary PPM form of a surface; reading throws
// std::runtime_error for a file that is missing or malformed.
void WritePpm(const Surface& surface, const std::string& path);
Surface ReadPpm(const std::string& path);

// Empty when `surface` matches the golden image `name`, else what differs.
std::string CompareWithGolden(const Surface& surface, const std::string& name);
