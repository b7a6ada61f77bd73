// The rule that turns a run of quick presses into double-clicks.
#include "platform/toolkit/DoubleClick.h"

bool IsDoubleClick(int count) {
    return count >= 2 && count % 2 == 0;
}
