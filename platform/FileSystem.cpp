/*
 * Gives every file system a default OpenFolder: a NamedFolder that passes each operation to the
 * file system it was made from, with the folder's name put in front of relative names. It keeps
 * only a reference to that file system, which must therefore outlive it, and it holds nothing
 * open.
 */
#include "platform/FileSystem.h"

#include <utility>

namespace velmora {

namespace {

namespace fs = std::filesystem;

// A folder of another file system, reached by its name each time; a write after the folder is
// gone fails with the error of its first step.
class NamedFolder final : public FileSystem {
 public:
  NamedFolder(FileSystem& files, fs::path folder) : files_(files), folder_(std::move(folder)) {}

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t maxBytes) override {
    return files_.Read(At(file), maxBytes);
  }
  std::expected<fs::file_status, std::error_code> LinkStatus(const fs::path& file) override {
    return files_.LinkStatus(At(file));
  }
  std::expected<fs::file_status, std::error_code> Status(const fs::path& file) override {
    return files_.Status(At(file));
  }
  std::expected<fs::path, std::error_code> ReadLink(const fs::path& link) override {
    return files_.ReadLink(At(link));
  }
  std::expected<std::vector<fs::path>, std::error_code> List(const fs::path& folder) override {
    return files_.List(At(folder));
  }
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    return files_.LockFolder(At(folder));
  }
  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    return files_.WriteNew(At(file), bytes, permissions);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    // Both names are resolved, so a pair of relative names is renamed within the folder.
    return files_.Rename(At(from), At(to));
  }
  std::error_code SyncFolder(const fs::path& folder) override {
    return files_.SyncFolder(At(folder));
  }
  std::error_code Remove(const fs::path& file) override { return files_.Remove(At(file)); }

 private:
  // An empty name is the folder itself, so List("") lists it; an absolute name passes unchanged;
  // with folder "data", "a.txt" becomes "data/a.txt".
  fs::path At(const fs::path& name) const {
    if (name.empty()) return folder_;
    return name.is_absolute() ? name : folder_ / name;
  }

  FileSystem& files_;
  fs::path folder_;
};

}  // namespace

std::expected<std::unique_ptr<FileSystem>, std::error_code> FileSystem::OpenFolder(
    const fs::path& folder) {
  // Never fails: the folder is not checked until an operation uses it.
  return std::make_unique<NamedFolder>(*this, folder);
}

// Nothing here watches the folder, so NamedFolder always answers false.
bool FileSystem::FolderRemoved() { return false; }

}  // namespace velmora
