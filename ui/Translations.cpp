/*
 * Holds the interface's language and two translators, one for the program's texts and one for Qt's
 * own, and chooses the language from an environment variable, a stored setting or the system
 * locale. UseLanguage sets the language and replaces both translators through Reload, which takes
 * the old one out before looking for the new.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

namespace {

// Russian until UseLanguage is called; CurrentLanguage reports the last language asked for, even
// if its translations were not found.
Language current = Language::Russian;

// Installed once and reloaded on every change, so a switch sends as few LanguageChange events
// as it can.
QTranslator* ours = nullptr;
QTranslator* qts = nullptr;

bool Reload(QTranslator*& translator, const QString& name, const QLocale& locale,
            std::initializer_list<QString> folders) {
  // The old translator is removed and deleted first, so at most one per pointer is installed.
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  // An empty name leaves none installed and counts as found: English needs no Qt translation.
  if (name.isEmpty()) return true;
  auto* loaded = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : folders) {
    // Folders are tried in order and the first with a file for the locale wins; if none has one,
    // nothing is installed and the result is false.
    if (loaded->load(locale, name, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(loaded);
      translator = loaded;
      return true;
    }
  }
  delete loaded;
  return false;
}

}  // namespace

Language LanguageOfLocaleName(const QString& name) {
  // Drops the encoding and the modifier: "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
  const QString bare = name.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
  if (bare.isEmpty() || bare == u"C" || bare == u"POSIX") return Language::Russian;
  const QLocale locale(bare);
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
    return Language::Russian;
  return locale.language() == QLocale::Russian ? Language::Russian : Language::English;
}

Language SystemLanguage() {
  const QByteArray told = qgetenv("VELMORA_LANGUAGE");
  // Any other value of the variable is ignored.
  if (told == "ru") return Language::Russian;
  if (told == "en") return Language::English;
  const QLocale system = QLocale::system();
  const QStringList ui = system.uiLanguages();
  return LanguageOfLocaleName(ui.isEmpty() ? system.name() : ui.first());
}

Language ChosenLanguage(const SessionStore& store) {
  // A stored 1 means English, any other stored value Russian.
  if (const auto chosen = store.Read(kLanguageSetting))
    return *chosen == 1 ? Language::English : Language::Russian;
  return SystemLanguage();
}

void WriteLanguageChoice(SessionStore& store, Language language) {
  store.Write(kLanguageSetting, language == Language::English ? 1 : 0);
}

bool UseLanguage(Language language) {
  current = language;
  const QString builtIn = QStringLiteral(":/velmora/translations");
  const bool english = language == Language::English;
  const QLocale locale(english ? QLocale::English : QLocale::Russian,
                       english ? QLocale::UnitedStates : QLocale::Russia);
  // Qt's own texts are English already; Russian ones come from the system or the program.
  const bool qtFound = Reload(qts, english ? QString() : QStringLiteral("qtbase"), locale,
                              {QLibraryInfo::path(QLibraryInfo::TranslationsPath), builtIn});
  const bool oursFound = Reload(ours, QStringLiteral("velmora"), locale, {builtIn});
  // Both reloads have run before the results are combined, so a missing Qt translation still
  // leaves ours installed.
  return qtFound && oursFound;
}

Language CurrentLanguage() { return current; }

QString LanguageName(Language language) {
  return language == Language::English ? QStringLiteral("English") : QStringLiteral("Русский");
}

}  // namespace velmora
