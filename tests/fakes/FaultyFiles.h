/*
 * Wraps the real file system so a test can make a chosen operation fail with a chosen error code,
 * plant a link, cut a write in half or kill the process mid-save. It also counts writes and
 * removes, and records each created name and whether each read ran under a folder lock. Each
 * override that can fail checks its fault first and otherwise forwards to a fresh
 * SystemFileSystem. A fault stays set until the test clears it, so every later call of that
 * operation fails too.
 */
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"

namespace velmora::testing {

namespace fs = std::filesystem;

// The real file system, with one operation made to fail on request.
class FaultyFiles final : public FileSystem {
  // The real lock, counted while it is held.
  class CountedLock final : public Lock {
   public:
    // Counting happens in the constructor and destructor, so locksHeld is above zero exactly while
    // some returned lock is alive; the reference ties each lock to its FaultyFiles, which must
    // outlive it.
    CountedLock(std::unique_ptr<Lock> lock, int& held) : lock_(std::move(lock)), held_(held) {
      ++held_;
    }
    ~CountedLock() override { --held_; }

   private:
    std::unique_ptr<Lock> lock_;
    int& held_;
  };

 public:
  std::optional<std::errc> readFails, linkStatusFails, readLinkFails, statusFails, listFails,
      lockFails, createFails, writeFails, renameFails, syncFails;
  // Before the first new file is created, a link to this file is planted at its name.
  std::optional<fs::path> plantLinkTo;
  // The save is killed once its new file is written, before it replaces the old one.
  bool killAfterWrite = false;
  int writes = 0, removes = 0;
  std::vector<fs::path> newFiles;
  // Folder locks held now, and for each read whether one was held.
  int locksHeld = 0;
  std::vector<bool> readsUnderLock;

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t max) override {
    // Recorded before the fault check, so failed reads also leave an entry in readsUnderLock.
    readsUnderLock.push_back(locksHeld > 0);
    if (readFails) return std::unexpected(std::make_error_code(*readFails));
    return SystemFileSystem().Read(file, max);
  }
  std::expected<fs::file_status, std::error_code> LinkStatus(const fs::path& file) override {
    if (linkStatusFails) return std::unexpected(std::make_error_code(*linkStatusFails));
    return SystemFileSystem().LinkStatus(file);
  }
  std::expected<fs::file_status, std::error_code> Status(const fs::path& file) override {
    if (statusFails) return std::unexpected(std::make_error_code(*statusFails));
    return SystemFileSystem().Status(file);
  }
  std::expected<fs::path, std::error_code> ReadLink(const fs::path& link) override {
    if (readLinkFails) return std::unexpected(std::make_error_code(*readLinkFails));
    return SystemFileSystem().ReadLink(link);
  }
  std::expected<std::vector<fs::path>, std::error_code> List(const fs::path& folder) override {
    if (listFails) return std::unexpected(std::make_error_code(*listFails));
    return SystemFileSystem().List(folder);
  }
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    if (lockFails) return std::unexpected(std::make_error_code(*lockFails));
    auto lock = SystemFileSystem().LockFolder(folder);
    // A real locking failure is passed on unchanged and never counted as held.
    if (!lock) return lock;
    return std::make_unique<CountedLock>(std::move(*lock), locksHeld);
  }
  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    // Counted and recorded before any fault, so a refused create still shows in writes and
    // newFiles.
    ++writes;
    newFiles.push_back(file);
    if (createFails) return std::make_error_code(*createFails);
    if (plantLinkTo) {
      // The exchange clears the request, so only the first WriteNew plants a link; create_symlink
      // throws if it cannot make it.
      fs::create_symlink(*std::exchange(plantLinkTo, std::nullopt), file);
    }
    if (writeFails) {
      // The disk fills up half-way through the new file.
      SystemFileSystem().WriteNew(file, bytes.first(bytes.size() / 2), permissions);
      return std::make_error_code(*writeFails);
    }
    const std::error_code ec = SystemFileSystem().WriteNew(file, bytes, permissions);
#ifdef _WIN32
    // Killing right after the real write leaves the new file beside the old one, since the caller
    // never gets to Rename.
    if (killAfterWrite) ::TerminateProcess(::GetCurrentProcess(), 9);
#else
    if (killAfterWrite) ::raise(SIGKILL);
#endif
    return ec;
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    if (renameFails) return std::make_error_code(*renameFails);
    return SystemFileSystem().Rename(from, to);
  }
  std::error_code SyncFolder(const fs::path& folder) override {
    if (syncFails) return std::make_error_code(*syncFails);
    return SystemFileSystem().SyncFolder(folder);
  }
  std::error_code Remove(const fs::path& file) override {
    // Counted even when the file is already gone.
    ++removes;
    return SystemFileSystem().Remove(file);
  }
};


}  // namespace velmora::testing
