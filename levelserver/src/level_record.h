// The level record the game reads, built from a stored level.
#pragma once

#include "level_store.h"

#include <string>

namespace LevelServer {

// The record as JSON text, members named as the game's LevelResponse reads them.
std::string LevelRecordJson(const StoredLevel& level);

}  // namespace LevelServer
