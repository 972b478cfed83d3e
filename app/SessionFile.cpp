#include "app/SessionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace velmora {

namespace {

// No value the program writes comes near this; a longer one is not looked at.
constexpr qsizetype kMaxValueLength = 4096;

class SettingsSource final : public KeyValueSource {
 public:
  explicit SettingsSource(const QSettings& settings) : settings_(settings) {}

  std::optional<std::string> Value(std::string_view key) const override {
    const QVariant value =
        settings_.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    QString text;
    // A hand-written list ("12, 15" without quotes) comes back as a list of texts; anything
    // else that is not text (a stored point, a blob) is not a value of ours.
    if (value.typeId() == QMetaType::QStringList)
      text = value.toStringList().join(',');
    else if (value.typeId() == QMetaType::QString)
      text = value.toString();
    else
      return std::nullopt;
    if (text.size() > kMaxValueLength) return std::nullopt;
    return text.toStdString();
  }

 private:
  const QSettings& settings_;
};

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

SessionState ReadSessionFile(const QString& file, const GameDatabase& db,
                             const SessionLimits& limits) {
  const QFileInfo info(file);
  if (!info.isFile() || info.size() > kMaxSettingsFileSize) return {};
  const QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return {};
  return SessionState::Read(SettingsSource(settings), db, limits);
}

bool WriteSessionFile(const QString& file, const SessionState& state) {
  const QFileInfo info(file);
  if (!QDir().mkpath(info.absolutePath())) return false;
  // One that was never read is not parsed now either: it is written anew.
  if (info.isFile() && info.size() > kMaxSettingsFileSize && !QFile::remove(file)) return false;
  QSettings settings(file, QSettings::IniFormat);
  settings.clear();
  for (const auto& [key, text] : state.Values())
    settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace velmora
