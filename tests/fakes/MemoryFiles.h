/*
 * Keeps a whole file system as a map from full path to bytes, with per-path read failures injected
 * through ReadErrors. Writes only create, Rename moves a map node, and List matches direct
 * children by parent path, so a test can check the exact set of names a save leaves behind. Locks,
 * syncing and permissions do nothing, and links never exist.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"

namespace velmora::testing {

// Files held in memory by their full names, so every run starts from the same state and costs
// no disk. Plain files only: no links, and a folder is only a prefix of names.
class MemoryFiles final : public FileSystem {
 public:
  std::map<std::filesystem::path, std::vector<std::uint8_t>> Files;
  // Reading one of these names fails with its error, whether the file is held or not.
  std::map<std::filesystem::path, std::error_code> ReadErrors;

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const std::filesystem::path& file,
                                                                 std::size_t maxBytes) override {
    // Injected errors win over held contents, so a test can make an existing file unreadable.
    if (const auto failure = ReadErrors.find(file); failure != ReadErrors.end())
      return std::unexpected(failure->second);
    const auto it = Files.find(file);
    if (it == Files.end())
      return std::unexpected(std::make_error_code(std::errc::no_such_file_or_directory));
    // Reads are cut at maxBytes: a 10-byte file read with a limit of 4 gives its first 4 bytes,
    // and a limit of 0 gives an empty vector.
    const std::size_t n = std::min(maxBytes, it->second.size());
    return std::vector<std::uint8_t>(it->second.begin(), it->second.begin() + n);
  }
  std::expected<std::filesystem::file_status, std::error_code> LinkStatus(
      const std::filesystem::path& file) override {
    // With no links, a link's status is the file's own.
    return Status(file);
  }
  std::expected<std::filesystem::file_status, std::error_code> Status(
      const std::filesystem::path& file) override {
    // A missing name is reported as a not_found status, not as an error.
    if (!Files.contains(file))
      return std::filesystem::file_status(std::filesystem::file_type::not_found);
    return std::filesystem::file_status(
        std::filesystem::file_type::regular,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  std::expected<std::filesystem::path, std::error_code> ReadLink(
      const std::filesystem::path&) override {
    return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  }
  std::expected<std::vector<std::filesystem::path>, std::error_code> List(
      const std::filesystem::path& folder) override {
    std::vector<std::filesystem::path> entries;
    // Only exact parent matches count, so files in subfolders are left out and an unknown folder
    // lists empty instead of failing; names come in the map's sorted order.
    for (const auto& [file, bytes] : Files) {
      if (file.parent_path() == folder) entries.push_back(file);
    }
    return entries;
  }
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const std::filesystem::path&) override {
    return std::make_unique<Lock>();
  }
  std::error_code WriteNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<std::filesystem::perms>) override {
    // Never overwrites: an existing name fails with file_exists, and the requested permissions are
    // ignored.
    if (Files.contains(file)) return std::make_error_code(std::errc::file_exists);
    Files[file].assign(bytes.begin(), bytes.end());
    return {};
  }
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    // Extracting then assigning replaces any file already at the destination, as a rename over an
    // old file does.
    auto node = Files.extract(from);
    if (node.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    Files[to] = std::move(node.mapped());
    return {};
  }
  std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
  std::error_code Remove(const std::filesystem::path& file) override {
    // Removing a missing name succeeds.
    Files.erase(file);
    return {};
  }
};

}  // namespace velmora::testing
