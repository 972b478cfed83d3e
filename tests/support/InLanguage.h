#pragma once

#include <QCoreApplication>

#include "ui/Translations.h"

namespace velmora::testing {

// The interface in `language` for the life of this object, every window re-labelled; then
// Russian again, the language the other tests read.
class InLanguage {
 public:
  explicit InLanguage(Language language) {
    UseLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  ~InLanguage() {
    UseLanguage(Language::Russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

}  // namespace velmora::testing
