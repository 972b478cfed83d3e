#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// CRC-32 as in zip and PNG.
inline constexpr std::uint32_t kCrc32Start = 0xFFFFFFFFu;
// Goes on from `crc` (kCrc32Start at first) over more bytes; the checksum is the last value
// XOR kCrc32Start.
std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes);
// The checksum of the bytes in one go.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace velmora
