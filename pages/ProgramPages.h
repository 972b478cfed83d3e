#pragma once

#include <vector>

#include "ui/Page.h"

namespace velmora {

// Every page of the program, each with its place, name and caption: the one list a new page
// joins.
std::vector<PageEntry> ProgramPages();

}  // namespace velmora
