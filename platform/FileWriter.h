#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"

namespace velmora {

struct ReplaceError {
  std::error_code Code;
  // The new file is in place; only flushing the folder's entries to the disk failed.
  bool Replaced = false;
};

// Replaces a file so that it is always either the old file or the whole new one, and
// concurrent writers of the folder take turns.
//
// The new contents go into a temporary file of their own beside the file (beside the file
// a link points to, leaving the link in place), with the old file's permissions, and replace
// the old file only when complete. Every write and removal holds the folder lock, and
// temporary files left by a writer that was killed are removed by the next one. The
// temporary files are named after the file followed by ".tmp." and a random suffix.
class FileWriter {
 public:
  explicit FileWriter(FileSystem& files = SystemFileSystem()) : files_(files) {}

  std::expected<void, ReplaceError> Replace(const std::filesystem::path& file,
                                            std::span<const std::uint8_t> bytes);
  // Removes the file; of a link, the file it leads to, keeping the link. A missing file is no
  // error.
  std::error_code Remove(const std::filesystem::path& file);
  // Reads at most maxBytes of the file under the lock its writers hold, so that a Replace by
  // another process is seen before or after, never in between (Windows may show the name
  // missing for a moment, or refuse the replace while a reader has the file open). A folder
  // that cannot be locked is read all the same.
  std::expected<std::vector<std::uint8_t>, std::error_code> Read(
      const std::filesystem::path& file, std::size_t maxBytes);

 private:
  std::expected<std::filesystem::path, std::error_code> LinkTarget(std::filesystem::path file);
  void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix);
  std::expected<std::filesystem::path, std::error_code> WriteTemporary(
      const std::filesystem::path& folder, const std::string& prefix,
      std::span<const std::uint8_t> bytes, std::optional<std::filesystem::perms> permissions);

  FileSystem& files_;
};

}  // namespace velmora
