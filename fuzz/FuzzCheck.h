#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "gamedb/Utf8.h"

namespace velmora::fuzz {

// A broken promise of the code under test: reported and turned into a crash for libFuzzer.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_REQUIRE(condition) \
  ((condition) ? (void)0 : ::velmora::fuzz::Fail(#condition, __FILE__, __LINE__))

// A fresh empty folder for one fuzzing process, in memory where the system offers it; removed
// when the process ends normally.
class ScratchFolder {
 public:
  explicit ScratchFolder(const char* name) : path_(Make(name)) {}
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  static std::filesystem::path Make(const char* name);
  std::filesystem::path path_;
};

inline std::filesystem::path ScratchFolder::Make(const char* name) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  std::string templ = (base / (std::string("velmora-fuzz-") + name + ".XXXXXX")).string();
  if (::mkdtemp(templ.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return templ;
}

// Writes one input to `file`, replacing what was there.
inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data,
                       std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  FUZZ_REQUIRE(out.good());
}

}  // namespace velmora::fuzz
