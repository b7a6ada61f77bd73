// The program's entry. The desktop backend is not wired in yet: the board
// exists, but there is no window to show it in.
#include "game/Unit1.h"

#include <cstdio>

int main() {
    TForm1 form(nullptr);
    Form1 = &form;
    std::fprintf(stderr, "passerive: the game's window is not there yet.\n");
    return 1;
}
