// The information window's definition.
#pragma once
#include "platform/toolkit/FormDefinition.h"

class TForm2;

extern const TFormDecl Form2Definition;

// Points the published members of `form` at the elements of the same names.
void BindPublishedElements(TForm2& form);
