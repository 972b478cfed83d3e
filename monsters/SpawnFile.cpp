/*
 * Reads and decodes spawn files. Each holds a six-byte header (right, left, top) and then a bit
 * mask, one row per map line downward from Top, packed eight columns per byte. ReadSpawnFile reads
 * the header alone first to learn how many bytes can matter, then reads only that many.
 * DecodeSpawn turns the set bits into map pixels and drops any that fall outside the 512x512 map.
 */
#include "monsters/SpawnFile.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

std::uint16_t BigEndian16(std::uint8_t high, std::uint8_t low) {
  // The high byte is promoted to int before the shift, so it is not lost: bytes 0x01, 0x2C give
  // 300.
  return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace

SpawnHeader ReadSpawnHeader(std::span<const std::uint8_t, kSpawnHeaderSize> bytes) {
  return {BigEndian16(bytes[0], bytes[1]), BigEndian16(bytes[2], bytes[3]),
          BigEndian16(bytes[4], bytes[5])};
}

std::size_t SpawnRowBytes(SpawnHeader header) {
  if (header.Right < header.Left) return 1;
  // Columns Left to Right inclusive, rounded up to whole bytes: Left 10 and Right 25 span 16
  // columns, (15 + 8) / 8 = 2 bytes.
  return (static_cast<std::size_t>(header.Right - header.Left) + 8) / 8;
}

std::size_t SpawnBytesThatCount(SpawnHeader header) {
  // A Top at or past 512 leaves only the header counting. Top 500 with 2-byte rows gives 6 + 12 *
  // 2 = 30 bytes.
  const std::size_t rows = header.Top < kSpawnMapSize ? kSpawnMapSize - header.Top : 0;
  return kSpawnHeaderSize + rows * SpawnRowBytes(header);
}

std::expected<std::vector<SpawnPoint>, SpawnDecodeError> DecodeSpawn(
    std::span<const std::uint8_t> file) {
  if (file.size() < kSpawnHeaderSize) return std::unexpected(SpawnDecodeError::ShortHeader);
  const SpawnHeader header = ReadSpawnHeader(file.first<kSpawnHeaderSize>());
  const std::span<const std::uint8_t> mask = file.subspan(kSpawnHeaderSize);
  const std::size_t rowBytes = SpawnRowBytes(header);
  // With Right left of Left a row is one byte of which only bit 0, at Left, counts.
  const int right = std::max(header.Right, header.Left);
  // Columns past the map's right edge are never produced, whatever Right says.
  const int lastX = std::min(right, kSpawnMapSize - 1);

  std::vector<SpawnPoint> points;
  int y = header.Top;
  // Stops at the mask's end or the map's bottom; since y starts at Top, a Top of 512 or more
  // yields no points.
  for (std::size_t rowStart = 0; rowStart < mask.size() && y < kSpawnMapSize;
       rowStart += rowBytes, ++y) {
    // rowEnd is clipped to the mask, so a truncated last row is read as far as its bytes go.
    const std::size_t rowEnd = rowStart + std::min(rowBytes, mask.size() - rowStart);
    int x0 = header.Left;
    // The x0 test skips bytes lying wholly right of lastX, as happens once Right or the map edge
    // is passed.
    for (std::size_t i = rowStart; i < rowEnd && x0 <= lastX; ++i, x0 += 8) {
      const std::uint8_t bits = mask[i];
      if (bits == 0) continue;
      // The last byte of a row may cover columns beyond lastX; those bits are ignored.
      const int last = std::min(x0 + 7, lastX);
      for (int x = x0; x <= last; ++x) {
        if (bits >> (x - x0) & 1)
          points.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
      }
    }
  }
  return points;
}

std::filesystem::path SpawnFileName(const std::string& picture) {
  return std::filesystem::path("MobData") / (picture + ".dat");
}

std::expected<std::optional<std::vector<std::uint8_t>>, SpawnFileError> ReadSpawnFile(
    const std::filesystem::path& file, FileSystem& files) {
  // Regular files only: a FIFO or a device in a spawn file's place is reported, never waited
  // for. The header bounds what is worth reading, so a huge file is never loaded whole.
  auto header = files.Read(file, kSpawnHeaderSize);
  // A missing file is not a failure: it gives an empty optional.
  if (!header && header.error() == std::errc::no_such_file_or_directory) return std::nullopt;
  if (!header) return std::unexpected(SpawnFileError{header.error().message()});
  // Bytes too few for a header are handed back as read; DecodeSpawn reports them as ShortHeader.
  if (header->size() < kSpawnHeaderSize) return std::move(*header);
  // wanted already includes the six header bytes, since SpawnBytesThatCount adds them.
  const std::size_t wanted =
      SpawnBytesThatCount(ReadSpawnHeader(std::span(*header).first<kSpawnHeaderSize>()));
  auto bytes = files.Read(file, wanted);
  if (!bytes) return std::unexpected(SpawnFileError{bytes.error().message()});
  return std::move(*bytes);
}

}  // namespace velmora
