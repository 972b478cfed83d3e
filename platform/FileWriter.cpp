#include "platform/FileWriter.h"

#include <random>
#include <string>
#include <vector>

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return suffix;
}

// The name every temporary file of `file` starts with.
std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp."; }

}  // namespace

// Where a write must go: the file itself, or the file its links lead to. A link's text is put
// after the folder of the link as it is, never shortened: the kernel then resolves a folder
// link followed by ".." as it resolves the link itself.
std::expected<fs::path, std::error_code> FileWriter::LinkTarget(fs::path file) {
  constexpr int kMaxLinks = 40;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    const auto status = files_.LinkStatus(file);
    if (!status) return std::unexpected(status.error());
    if (!fs::is_symlink(*status)) return file;
    const auto next = files_.ReadLink(file);
    if (!next) return std::unexpected(next.error());
    file = next->is_absolute() ? *next : file.parent_path() / *next;
  }
  return std::unexpected(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// Temporary files of earlier writes: with the folder locked no writer is making one, so any
// that remains was left by one that was killed. Only tidying: a folder that cannot be listed
// never stops the write that matters.
void FileWriter::RemoveLeftovers(const fs::path& folder, const std::string& prefix) {
  const auto entries = files_.List(folder);
  if (!entries) return;
  for (const fs::path& entry : *entries) {
    if (entry.filename().string().starts_with(prefix)) files_.Remove(entry);
  }
}

// The new file under a fresh name in the folder; a name that is taken, by a file or a planted
// link, is never opened but passed over.
std::expected<fs::path, std::error_code> FileWriter::WriteTemporary(
    const fs::path& folder, const std::string& prefix, std::span<const std::uint8_t> bytes,
    std::optional<fs::perms> permissions) {
  constexpr int kNameTries = 16;
  std::error_code ec;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const fs::path temp = folder / (prefix + RandomSuffix());
    ec = files_.WriteNew(temp, bytes, permissions);
    if (!ec) return temp;
    if (ec == std::errc::file_exists) continue;
    files_.Remove(temp);
    return std::unexpected(ec);
  }
  return std::unexpected(ec);
}

std::expected<void, ReplaceError> FileWriter::Replace(const fs::path& file,
                                                      std::span<const std::uint8_t> bytes) {
  const auto failed = [](std::error_code ec) { return std::unexpected(ReplaceError{ec, false}); };
  const std::string prefix = TemporaryPrefix(file);
  const auto target = LinkTarget(file);
  if (!target) return failed(target.error());
  const fs::path folder = target->parent_path();
  auto lock = files_.LockFolder(folder);
  if (!lock) return failed(lock.error());
  RemoveLeftovers(folder, prefix);

  const auto old = files_.Status(*target);
  if (!old) return failed(old.error());
  std::optional<fs::perms> permissions;
  if (fs::is_regular_file(*old)) permissions = old->permissions();

  // The old file is replaced only by a complete new one.
  const auto temp = WriteTemporary(folder, prefix, bytes, permissions);
  if (!temp) return failed(temp.error());
  if (const std::error_code ec = files_.Rename(*temp, *target)) {
    files_.Remove(*temp);
    return failed(ec);
  }
  if (const std::error_code ec = files_.SyncFolder(folder))
    return std::unexpected(ReplaceError{ec, true});
  return {};
}

std::error_code FileWriter::Remove(const fs::path& file) {
  // A link stays, so the next write goes through it again.
  const auto target = LinkTarget(file);
  if (!target) return target.error();
  const fs::path folder = target->parent_path();
  auto lock = files_.LockFolder(folder);
  // A link into a folder that is gone leads to no file.
  if (!lock)
    return lock.error() == std::errc::no_such_file_or_directory ? std::error_code() : lock.error();
  RemoveLeftovers(folder, TemporaryPrefix(file));
  return files_.Remove(*target);
}

std::expected<std::vector<std::uint8_t>, std::error_code> FileWriter::Read(const fs::path& file,
                                                                       std::size_t maxBytes) {
  std::expected<std::unique_ptr<FileSystem::Lock>, std::error_code> lock;
  if (const auto target = LinkTarget(file)) lock = files_.LockFolder(target->parent_path());
  return files_.Read(file, maxBytes);
}

}  // namespace velmora
