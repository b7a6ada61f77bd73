// The information window's definition.
#pragma once
#include "platform/FormDefinition.h"

extern const TFormDecl Form2Definition;
