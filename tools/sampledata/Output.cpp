/*
 * Carries out OutputFolder's two file operations, turning each filesystem failure into the
 * one-line message its callers pass back.
 */
#include "tools/sampledata/Output.h"

#include <fstream>
#include <system_error>

namespace velmora {

std::expected<void, std::string> OutputFolder::MakeFolder(const std::filesystem::path& sub) const {
  const std::filesystem::path folder = sub.empty() ? root_ : root_ / sub;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories also succeeds without error when the folder already exists; is_directory
  // then catches a path that exists as something other than a folder.
  if (error || !std::filesystem::is_directory(folder, error))
    return std::unexpected("cannot create folder " + folder.string() + ": " +
                           (error ? error.message() : std::string("not a folder")));
  return {};
}

std::expected<void, std::string> OutputFolder::Write(const std::filesystem::path& relative,
                                                     std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path file = root_ / relative;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out)
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  // Closing only after a good write lets a flush that fails on close still reach the check below.
  if (out) out.close();
  if (!out) return std::unexpected("cannot write file " + file.string());
  return {};
}

}  // namespace velmora
