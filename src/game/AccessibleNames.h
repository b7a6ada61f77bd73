// The names that assistive technology reads for the elements of the three
// windows, in French, all in one place.
#pragma once

class TForm1;
class TForm2;
class TForm3;

// Each piece and Batelin by where they stand, the arrows, the question mark,
// the exit icons and the animation by what they do; the push buttons keep
// their captions and the labels their texts. The main window's texts (the
// trip count, the losses, the win) are read out as they change.
void GiveAccessibleNames(TForm1& form);
void GiveAccessibleNames(TForm2& form);
void GiveAccessibleNames(TForm3& form);
