// Positions and rectangles of every picture form: their limit to the 704 x 576 picture before
// they go out (a value at or past an edge becomes the edge, a width or height that reaches past
// it ends there) and their device form, big-endian words.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

void ClampPos(DUZ_AZU_PIC_POS& p);
void ClampRect(DUZ_AZU_PIC_RECT& r);
void MapPos(FieldMap& wire, DUZ_AZU_PIC_POS& host);
void MapRect(FieldMap& wire, DUZ_AZU_PIC_RECT& host);
