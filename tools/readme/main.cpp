// Writes the read-me of the Windows zip and installer in one of the interface's languages:
//   velmora_readme ru|en FILE
// Its texts are translated like the program's (context "WindowsReadme"); the file is UTF-8 with
// a byte order mark and Windows line ends, as Notepad reads it.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

#include "ui/Translations.h"

namespace {

// The paragraphs, each followed by an empty line; the first is the title.
const char* const kParagraphs[] = {
    QT_TRANSLATE_NOOP("WindowsReadme", "Velmora — справочник и планировщик для игроков"),
    QT_TRANSLATE_NOOP("WindowsReadme",
                      "Velmora держится открытой рядом с игрой: планировщик персонажа "
                      "(характеристики,\nочки, список сохранённых персонажей), каталог "
                      "снаряжения с симулятором улучшений,\nатлас монстров с точками появления "
                      "на картах, путеводитель по заданиям и ссылки\nна сайт игры."),
    QT_TRANSLATE_NOOP("WindowsReadme",
                      "Запуск: velmora.exe. Установка не нужна, программа — один файл."),
    QT_TRANSLATE_NOOP("WindowsReadme",
                      "Где лежат данные. Velmora читает данные из папки, из которой она запущена, "
                      "по\nотносительным именам:\n"
                      "  Maps\\<карта>.bmp      карты (512x512)\n"
                      "  Images\\<картинка>.bmp картинки предметов, монстров и умений\n"
                      "  MobData\\<картинка>.dat точки появления монстров\n"
                      "  VM-quests.dat         задания\n"
                      "В этом архиве лежат придуманные образцы данных: их можно заменить файлами "
                      "игры\nс теми же именами."),
    QT_TRANSLATE_NOOP("WindowsReadme",
                      "Где сохраняются персонажи. При закрытии программы (и при завершении "
                      "сеанса\nWindows) список персонажей записывается в файл VM-Chars.dat в той "
                      "же папке.\nПоэтому распакуйте архив туда, где у вас есть право на запись "
                      "(например,\nв «Документы», а не в Program Files). Настройки окна хранятся "
                      "в\n%APPDATA%\\velmora\\velmora.ini."),
    QT_TRANSLATE_NOOP("WindowsReadme",
                      "Язык. Velmora говорит по-русски, а если в системе выбран другой язык, — "
                      "по-английски.\nДругой язык можно выбрать на странице «Информация»."),
};

// Builds the whole text with \n line ends. Each paragraph is translated into the current language.
// The first is underlined with one = per character it has. Paragraphs are separated by one empty
// line, and the text ends with a newline.
QString Readme() {
  QStringList parts;
  // The context must match the one given to QT_TRANSLATE_NOOP; otherwise translate finds nothing
  // and returns the Russian source text.
  for (const char* paragraph : kParagraphs)
    parts << QCoreApplication::translate("WindowsReadme", paragraph);
  // The title is underlined.
  parts.first() += u'\n' + QString(parts.first().size(), u'=');
  return parts.join(QStringLiteral("\n\n")) + u'\n';
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Anything but exactly two arguments, the first being ru or en, is a usage error with exit code
  // 2, and nothing is written.
  if (args.size() != 3 || (args[1] != u"ru" && args[1] != u"en")) {
    std::fprintf(stderr, "usage: velmora_readme ru|en FILE\n");
    return 2;
  }
  // The language must be set before Readme() runs, because translate looks up texts in whatever
  // translation is installed at that moment.
  velmora::UseLanguage(args[1] == u"en" ? velmora::Language::English : velmora::Language::Russian);
  QFile file(args[2]);
  // Truncate empties an existing file, so a shorter text leaves no old tail behind.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "velmora_readme: cannot write %s\n", qPrintable(args[2]));
    return 1;
  }
  QString text = Readme();
  // Converting after the text is built also covers the line breaks written inside the paragraphs
  // and the title's underline.
  text.replace(u'\n', QStringLiteral("\r\n"));
  // The byte order mark goes before the UTF-8 text and is not part of the translated string.
  const QByteArray bytes = "\xEF\xBB\xBF" + text.toUtf8();
  // Returns 1 on a short write or a failed flush. Checking the flush here reports an error that
  // closing the file would not report.
  return file.write(bytes) == bytes.size() && file.flush() ? 0 : 1;
}
