#pragma once

class QCoreApplication;

namespace velmora {

// Qt's own texts in Russian: the standard buttons of every box ("Отмена", "Да") and the file
// chooser. Read from the system's Qt translations (Debian's qt6-translations-l10n), or from
// the copy built into the program where Qt brings none (the static Windows build). Returns
// whether they were loaded; without them those texts stay in English.
bool LoadQtTranslations(QCoreApplication& app);

}  // namespace velmora
