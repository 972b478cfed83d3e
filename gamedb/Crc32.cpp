/*
 * Computes CRC-32 with a byte-at-a-time lookup table built at compile time; Crc32Update carries a
 * running value so data can be fed in pieces.
 */
#include "gamedb/Crc32.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  // Inverting at the start and at the end gives the finished checksum; empty input starts and ends
  // at kCrc32Start, so it yields 0.
  return Crc32Update(kCrc32Start, bytes) ^ kCrc32Start;
}

}  // namespace velmora
