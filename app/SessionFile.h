#pragma once

#include <QString>

#include "session/SessionStore.h"

namespace velmora {

// The user's settings file: velmora/velmora.conf in the configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, on Linux).
QString PlatformSettingsFile();

// A settings file above this size is not read at all.
inline constexpr qint64 kMaxSettingsFileSize = 64 * 1024;

// The session remembered in a settings file. A missing, unreadable or oversized file gives an
// empty store; a value that is not text or is too long is left out, and each page checks the
// rest through its settings.
SessionStore ReadSessionFile(const QString& file);

// Replaces the file's values with the state's, making its folder when missing. False when the
// file could not be written; the caller tells nobody, a lost session being no loss of data.
bool WriteSessionFile(const QString& file, const SessionStore& store);

}  // namespace velmora
