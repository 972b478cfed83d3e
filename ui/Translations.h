#pragma once

#include <QString>

#include "session/SessionStore.h"

namespace velmora {

// The languages the interface speaks. Russian is its own: the texts of the code are Russian,
// and English is their translation.
enum class Language { Russian, English };

// The player's choice on the information page; without one the system's language decides.
inline constexpr NumberSetting kLanguageSetting{"Window/Language", 0, 1};

// Russian for a Russian locale and where no language is set ("C", "POSIX", none); English for
// any other ("en_US", "de_DE.UTF-8").
Language LanguageOfLocaleName(const QString& name);
// The language of the system's interface (its first UI language, else its locale), unless
// VELMORA_LANGUAGE says "ru" or "en" for this run (the tests, whatever the machine speaks).
Language SystemLanguage();
// The remembered choice, else the system's language.
Language ChosenLanguage(const SessionStore& store);
void WriteLanguageChoice(SessionStore& store, Language language);

// Puts the interface into `language`: our translation (for Russian, the plural forms) and
// Qt's own texts of the standard buttons and the file chooser (Russian from the system's Qt
// translations, or from the copy built into the program where Qt brings none). Every window
// is told by Qt (QEvent::LanguageChange) and re-labels itself. Returns whether everything
// needed was found.
bool UseLanguage(Language language);
Language CurrentLanguage();

// The name of a language in itself, as the language chooser lists it: "Русский", "English".
QString LanguageName(Language language);

}  // namespace velmora
