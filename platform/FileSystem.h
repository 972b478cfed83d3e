#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace velmora {

// On Windows the folder lock is a lock on a hidden file of this name in the folder.
inline constexpr char kFolderLockName[] = "velmora.lock";

// Every file operation of the file writer and of the characters file, so that tests can make
// any one of them fail. Relative names start from the current folder, or from the folder a
// file system from OpenFolder was made for.
class FileSystem {
 public:
  // Held while it exists.
  class Lock {
   public:
    virtual ~Lock() = default;
  };

  virtual ~FileSystem() = default;

  // At most maxBytes from the start of a regular file; a missing file gives
  // no_such_file_or_directory.
  virtual std::expected<std::vector<std::uint8_t>, std::error_code> Read(
      const std::filesystem::path& file, std::size_t maxBytes) = 0;
  // What the name itself is, a link not followed. A missing name is file_type::not_found,
  // no error.
  virtual std::expected<std::filesystem::file_status, std::error_code> LinkStatus(
      const std::filesystem::path& file) = 0;
  // What the name leads to, links followed. A missing name is file_type::not_found, no error.
  virtual std::expected<std::filesystem::file_status, std::error_code> Status(
      const std::filesystem::path& file) = 0;
  // Where a link points, as written in the link.
  virtual std::expected<std::filesystem::path, std::error_code> ReadLink(
      const std::filesystem::path& link) = 0;
  // The entries of a folder ("" is the current folder).
  virtual std::expected<std::vector<std::filesystem::path>, std::error_code> List(
      const std::filesystem::path& folder) = 0;
  // An exclusive lock on the folder; waits while another process holds it. On Windows it
  // leaves the file kFolderLockName in the folder.
  virtual std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const std::filesystem::path& folder) = 0;
  // Creates a new file, never an existing name and never through a link (file_exists then),
  // writes the bytes and flushes them to the disk. Without `permissions` the file gets the
  // usual ones of a new file; on Windows it always does (the folder's access list).
  virtual std::error_code WriteNew(const std::filesystem::path& file,
                                   std::span<const std::uint8_t> bytes,
                                   std::optional<std::filesystem::perms> permissions) = 0;
  // Replaces `to` with `from`, atomically on one volume.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Flushes the folder's entries (a rename) to the disk.
  virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
  // Deletes a file or a link; a missing file is no error, a folder is never deleted.
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;

  // The file system seen from `folder`: relative names start there. The real one holds the
  // folder open, so they keep reaching it after it is renamed or moved; this one only puts
  // the folder's name in front of them. On Windows the real one keeps the folder from being
  // renamed, moved or removed instead.
  virtual std::expected<std::unique_ptr<FileSystem>, std::error_code> OpenFolder(
      const std::filesystem::path& folder);
  // Whether the folder relative names start from has been removed.
  virtual bool FolderRemoved();
};

// The real file system.
FileSystem& SystemFileSystem();

}  // namespace velmora
