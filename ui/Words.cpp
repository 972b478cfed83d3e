/*
 * Turns core words and phrases into the interface language through Qt translation, translating
 * each argument of a phrase before filling it in.
 */
#include "ui/Words.h"

#include <QCoreApplication>

namespace velmora {

QString Said(Word word) { return QCoreApplication::translate(word.Context, word.Source); }

QString Said(const Phrase& phrase) {
  // Plain phrases are shown as their source text, untranslated.
  if (phrase.IsPlain()) return QString::fromStdString(phrase.Source());
  const std::string source = phrase.Source();
  // Counted phrases pass N so the translation can choose a plural form; -1 means uncounted.
  const QString text =
      QCoreApplication::translate(phrase.Context(), source.c_str(), nullptr,
                                  phrase.Counted() ? static_cast<int>(phrase.N()) : -1);
  if (phrase.Args().empty()) return text;
  std::vector<std::string> args;
  args.reserve(phrase.Args().size());
  for (const Phrase& arg : phrase.Args()) args.push_back(Said(arg).toStdString());
  return QString::fromStdString(FillArgs(text.toStdString(), args));
}

}  // namespace velmora
