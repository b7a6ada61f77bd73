// The main window's definition: its settings and its 37 elements.
#pragma once
#include "platform/toolkit/FormDefinition.h"

class TForm1;

extern const TFormDecl Form1Definition;

// Points the published members of `form` at the elements of the same names.
void BindPublishedElements(TForm1& form);
