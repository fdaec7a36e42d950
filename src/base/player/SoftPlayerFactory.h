// Soft players are made and given back only here; each live one holds one library reference.
#pragma once

#include "PlayerInterface.h"

// A player with its own port, or null: 64 (no library), 51 (no port), or an exhausted pool.
IPlayerInterface* CreateSoftPlayer();
// 0, or -1 with 17 for null or a player of another kind (nothing is released then).
int DestroySoftPlayer(IPlayerInterface* player);
