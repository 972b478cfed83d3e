#include "app/SessionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

namespace {

// The text under a key; none when it holds something other than text.
std::optional<std::string> TextOf(const QVariant& value) {
  // A hand-written list ("12, 15" without quotes) comes back as a list of texts; anything
  // else that is not text (a stored point, a blob) is not a value of ours.
  QString text;
  if (value.typeId() == QMetaType::QStringList)
    text = value.toStringList().join(',');
  else if (value.typeId() == QMetaType::QString)
    text = value.toString();
  else
    return std::nullopt;
  if (text.size() > static_cast<qsizetype>(kMaxSettingLength)) return std::nullopt;
  return text.toStdString();
}

}  // namespace

QString PlatformSettingsFile() {
  // The folder is the platform's for an organization's INI files (%APPDATA%\velmora on
  // Windows, ~/.config/velmora on Linux); the name on Linux is the one it gives its native
  // settings files, which are in this same format.
  const QSettings platform(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"),
                           QStringLiteral("velmora"));
#ifdef _WIN32
  return platform.fileName();
#else
  return QDir(QFileInfo(platform.fileName()).absolutePath()).filePath("velmora.conf");
#endif
}

SessionStore ReadSessionFile(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile() || info.size() > kMaxSettingsFileSize) return {};
  const QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return {};
  std::map<std::string, std::string> values;
  for (const QString& key : settings.allKeys())
    if (auto text = TextOf(settings.value(key)))
      values.emplace(key.toStdString(), std::move(*text));
  return SessionStore(std::move(values));
}

bool WriteSessionFile(const QString& file, const SessionStore& store) {
  const QFileInfo info(file);
  if (!QDir().mkpath(info.absolutePath())) return false;
  // One that was never read is not parsed now either: it is written anew.
  if (info.isFile() && info.size() > kMaxSettingsFileSize && !QFile::remove(file)) return false;
  QSettings settings(file, QSettings::IniFormat);
  settings.clear();
  for (const auto& [key, text] : store.Values())
    settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace velmora
