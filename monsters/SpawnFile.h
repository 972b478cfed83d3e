#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace velmora {

// Spawn points are pixels of the 512x512 map picture.
inline constexpr int kSpawnMapSize = 512;
inline constexpr std::size_t kSpawnHeaderSize = 6;

// The header of a spawn file, three big-endian 16-bit numbers in this order.
struct SpawnHeader {
  std::uint16_t Right = 0;  // x of the last column of every row, inclusive
  std::uint16_t Left = 0;   // x of the first column
  std::uint16_t Top = 0;    // y of the first row
};

struct SpawnPoint {
  std::uint16_t X = 0, Y = 0;
  friend bool operator==(const SpawnPoint&, const SpawnPoint&) = default;
};

enum class SpawnDecodeError { ShortHeader };

SpawnHeader ReadSpawnHeader(std::span<const std::uint8_t, kSpawnHeaderSize> bytes);

// Bytes per mask row: one per eight columns from Left to Right. When Right lies left of
// Left every byte is a row of its own.
std::size_t SpawnRowBytes(SpawnHeader header);

// How many bytes of a file with this header (the header included) can put a point on the
// map; the rows below the map's last line never can.
std::size_t SpawnBytesThatCount(SpawnHeader header);

// The set bits of a spawn file's mask as map points, row by row from the top, each row from
// the left. Bit 0 of a byte is its leftmost column; bits right of Right are ignored; a last
// row cut short counts as far as it goes. Points outside the map are left out. A file
// shorter than its header gives ShortHeader.
std::expected<std::vector<SpawnPoint>, SpawnDecodeError> DecodeSpawn(
    std::span<const std::uint8_t> file);

struct SpawnFileError {
  std::string Message;  // the system's text for the failure
};

// "MobData/" + picture + ".dat", relative to the program's folder.
std::filesystem::path SpawnFileName(const std::string& picture);

// Reads a spawn file into memory: the whole file, or of a longer file only the bytes that
// can reach the map. No value (nullopt) when the file does not exist.
std::expected<std::optional<std::vector<std::uint8_t>>, SpawnFileError> ReadSpawnFile(
    const std::filesystem::path& file, FileSystem& files = SystemFileSystem());

}  // namespace velmora
