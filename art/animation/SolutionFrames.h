// The thirteen pictures of the solution animation: the board at each step of
// the seven-crossing solution, drawn in the main window's style on a board of
// its own, 757 x 500 pixels.
#pragma once
#include "platform/drawing/Surface.h"

#include <array>
#include <filesystem>
#include <vector>

namespace animation {

constexpr int FrameWidth = 757;
constexpr int FrameHeight = 500;

enum class Piece { Fire, Stick, Wolf, Goat, Cabbage };
constexpr int PieceCount = 5;

enum class Place { StartBank, BoatAtStart, BoatAtFar, FarBank };

// One step of the solution: where everything is and how many crossings were made.
struct Step {
    int trips = 0;
    bool boatAtFar = false;
    bool won = false;
    std::array<Place, PieceCount> places{};
};

// The thirteen steps, from the start position to the won game.
std::vector<Step> SolutionSteps();

// A drawing decoded to 24-bit RGB, as the game decodes it.
struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// The ten drawings the frames show, read from the JPEG files in `dir`.
struct Drawings {
    Drawing stickStart, stickFar, fire, ferrymanStart, ferrymanFar;
    Drawing wolfStart, wolfFar, goatStart, goatFar, cabbage;
};
Drawings ReadDrawings(const std::filesystem::path& dir);

// The picture of one step.
Surface DrawStep(const Step& step, const Drawings& drawings);

} // namespace animation
