#pragma once

#include <QString>

namespace velmora {

// The program's name, "Velmora": the application title before the version is added to it, and
// the loading window's title.
QString ProgramName();

// The application title ("Velmora", later with the version suffix).
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Our stand-in for the program file's version resource: the project version.
QString FileVersion();

}  // namespace velmora
