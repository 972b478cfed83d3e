// A spawn file through the real reader and the decoder, its points drawn into the 512x512
// map as the monster page draws them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "monsters/SpawnFile.h"

namespace velmora::fuzz {
namespace {

// The map canvas: 32-bit pixels, rows of kSpawnMapSize.
using Canvas = std::array<std::uint32_t, kSpawnMapSize * kSpawnMapSize>;

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using namespace velmora::fuzz;
  static ScratchFolder scratch{"spawn"};
  static Canvas canvas;
  const std::span<const std::uint8_t> input(data, size);

  const auto points = DecodeSpawn(input);
  if (!points) {
    FUZZ_REQUIRE(size < kSpawnHeaderSize);
  } else {
    FUZZ_REQUIRE(size >= kSpawnHeaderSize);
    const SpawnPoint* before = nullptr;
    for (const SpawnPoint& point : *points) {
      // Inside the map, row by row from the top, each row from the left, each point once.
      FUZZ_REQUIRE(point.X < kSpawnMapSize && point.Y < kSpawnMapSize);
      if (before)
        FUZZ_REQUIRE(before->Y < point.Y || (before->Y == point.Y && before->X < point.X));
      before = &point;
      canvas[static_cast<std::size_t>(point.Y) * kSpawnMapSize + point.X] = 0xFF00FF00u;
    }
    // The bytes the reader skips never put a point on the map.
    const SpawnHeader header = ReadSpawnHeader(input.first<kSpawnHeaderSize>());
    const std::size_t counted = std::min(size, SpawnBytesThatCount(header));
    FUZZ_REQUIRE(DecodeSpawn(input.first(counted)) == points);
  }

  // The reader gives back the bytes that count, the whole file when it is short.
  const std::filesystem::path file = scratch.Path() / "spawn.dat";
  WriteInput(file, data, size);
  const auto read = ReadSpawnFile(file);
  FUZZ_REQUIRE(read.has_value() && read->has_value());
  const std::vector<std::uint8_t>& bytes = **read;
  FUZZ_REQUIRE(bytes.size() <= size && std::equal(bytes.begin(), bytes.end(), data));
  if (size >= kSpawnHeaderSize) {
    const SpawnHeader header = ReadSpawnHeader(input.first<kSpawnHeaderSize>());
    FUZZ_REQUIRE(bytes.size() == std::min(size, SpawnBytesThatCount(header)));
    FUZZ_REQUIRE(DecodeSpawn(bytes) == points);
  } else {
    FUZZ_REQUIRE(bytes.size() == size);
  }
  return 0;
}
