#pragma once

#include <QString>

#include "gamedb/Phrase.h"

namespace velmora {

// What the core means, in the words of the interface's language.
QString Said(const Phrase& phrase);
QString Said(Word word);

}  // namespace velmora
