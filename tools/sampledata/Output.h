#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

namespace velmora {

// The folder the sample data is written into; every failure comes back as one line of text.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // Creates root / sub with any missing parents; an empty sub means the root itself.
  std::expected<void, std::string> MakeFolder(const std::filesystem::path& sub) const;
  std::expected<void, std::string> Write(const std::filesystem::path& relative,
                                         std::span<const std::uint8_t> bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace velmora
