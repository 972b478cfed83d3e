#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace velmora {

// Reads a whole data file of at most maxBytes bytes. Only regular files are read (a FIFO,
// a device or a folder is an error, never a wait); a longer file is refused with
// std::errc::file_too_large, so a hostile file cannot make the program read without end.
std::expected<std::vector<std::uint8_t>, std::error_code> ReadDataFile(
    const std::filesystem::path& file, std::size_t maxBytes);

// Reads at most maxBytes bytes from the start of a regular file; the rest is left unread.
std::expected<std::vector<std::uint8_t>, std::error_code> ReadDataFilePrefix(
    const std::filesystem::path& file, std::size_t maxBytes);

// As ReadDataFile, into `buffer`, whose memory is kept for the next call: a loader reading
// many files in a row then touches fresh memory only for the largest. The span lives until
// the buffer is next used.
std::expected<std::span<const std::uint8_t>, std::error_code> ReadDataFileReusing(
    const std::filesystem::path& file, std::size_t maxBytes, std::vector<std::uint8_t>& buffer);

}  // namespace velmora
