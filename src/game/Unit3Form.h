// The solution window's definition.
#pragma once
#include "platform/toolkit/FormDefinition.h"

class TForm3;

extern const TFormDecl Form3Definition;

// Points the published members of `form` at the elements of the same names.
void BindPublishedElements(TForm3& form);
