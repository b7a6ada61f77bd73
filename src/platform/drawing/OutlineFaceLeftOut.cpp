// A build without the outline face: the glyph tables are all the text there is.
#include "platform/drawing/OutlineFace.h"

#include <stdexcept>
#include <string>

TRenderedFace RenderOutlineFace(int height) {
    throw std::runtime_error("no built-in face for text of height " + std::to_string(height));
}
