/*
 * Converts between Windows-1251 single-byte text and UTF-8, measures and cuts UTF-8 by code point,
 * and reads and writes length-prefixed 1251 text fields. Bytes below 0x80 pass through unchanged
 * in both directions, and higher bytes go through kHigh. ReadShortText decodes a field through
 * Cp1251ToUtf8. WriteShortText encodes through NextCodePoint and EncodeChar, so text with no 1251
 * byte comes back as '?'.
 */
#include "gamedb/Cp1251.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// Unicode code points of bytes 0x80..0xFF; 0 marks the one unassigned byte (0x98).
constexpr std::array<char32_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F};

// Writes one, two or three UTF-8 bytes; every value kHigh holds, and '?', is below 0x10000, so no
// four-byte form is needed.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one code point at `pos`, advancing it; returns U+FFFD for broken sequences.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    // A stray continuation byte, or a lead byte of 0xF8 or above, is consumed alone as U+FFFD.
    ++pos;
    return 0xFFFD;
  }
  ++pos;
  for (int i = 0; i < extra; ++i) {
    // A bad continuation byte is not consumed, so the next call starts on it: the bytes C3 41 give
    // U+FFFD, then 'A'.
    if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(pos) & 0x3F);
    ++pos;
  }
  return cp;
}

char EncodeChar(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      const char32_t cp = kHigh[b - 0x80];
      // The unassigned byte 0x98 becomes '?', so converting back yields 0x3F, not 0x98.
      AppendUtf8(out, cp == 0 ? U'?' : cp);
    }
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) out.push_back(EncodeChar(NextCodePoint(utf8, pos)));
  return out;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t count = 0;
  // Each broken sequence counts as one code point, as NextCodePoint splits it; "Аня" (six bytes)
  // counts 3.
  for (std::size_t pos = 0; pos < utf8.size(); ++count) NextCodePoint(utf8, pos);
  return count;
}

std::string Utf8Left(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  // Stops between code points, so no sequence is cut; a count beyond the length returns the whole
  // text.
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) NextCodePoint(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

std::string ReadShortText(std::span<const std::uint8_t> field) {
  if (field.empty()) return {};
  // The length byte is clamped to the field: a 5-byte field with length 200 yields 4 bytes.
  const std::size_t length = std::min<std::size_t>(field[0], field.size() - 1);
  return Cp1251ToUtf8(std::string_view(reinterpret_cast<const char*>(field.data() + 1), length));
}

void WriteShortText(std::span<std::uint8_t> field, std::string_view utf8) {
  if (field.empty()) return;
  std::string bytes = Utf8ToCp1251(utf8);
  // Every 1251 character is one byte, so a 16-byte field keeps the first 15 characters; bytes
  // after the text keep what they held.
  bytes.resize(std::min(bytes.size(), field.size() - 1));
  field[0] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), field.begin() + 1);
}

}  // namespace velmora
