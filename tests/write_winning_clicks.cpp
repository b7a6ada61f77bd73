// Writes the winning clicks to the file named by its argument, one name a
// line, for the tests that cannot include WinningClicks.h.
#include "support/WinningClicks.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_winning_clicks FILE\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    for (std::string_view name : WinningClickNames)
        out << name << '\n';
    return out ? 0 : 1;
}
