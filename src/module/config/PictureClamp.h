// Positions and rectangles limited to the 704 x 576 picture before they go out, for every
// picture form: a value at or past an edge becomes the edge, a width or height that reaches past
// it ends there.
#pragma once

#include <zentnetsdk/ZentNetSDKConfig.h>

void ClampPos(DUZ_AZU_PIC_POS& p);
void ClampRect(DUZ_AZU_PIC_RECT& r);
