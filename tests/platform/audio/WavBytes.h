/*
 * Builds WAV files in memory, so reader tests need no files on disk. The sample helpers turn
 * numbers into raw bytes, and wavBytes puts the header in front of them without checking that
 * format, bit depth and data agree, which lets tests make bad files too.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bs::test {

// A minimal RIFF WAV file in memory. formatTag 1 is integer PCM, 3 is 32-bit float.
inline std::string wavBytes(int formatTag, int channels, int sampleRate, int bitsPerSample,
                            const std::vector<std::uint8_t>& data) {
  std::string out;
  // Writes the low byte first, as RIFF wants: 22050 is 0x5622, so four bytes come out as 22 56 00
  // 00.
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  int blockAlign = channels * bitsPerSample / 8;
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36.
  put(static_cast<std::uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(static_cast<std::uint32_t>(formatTag), 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(sampleRate), 4);
  put(static_cast<std::uint32_t>(sampleRate * blockAlign), 4);
  put(static_cast<std::uint32_t>(blockAlign), 2);
  put(static_cast<std::uint32_t>(bitsPerSample), 2);
  out += "data";
  put(static_cast<std::uint32_t>(data.size()), 4);
  out.append(data.begin(), data.end());
  return out;
}

inline std::vector<std::uint8_t> pcm16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> bytes;
  for (std::int16_t sample : samples) {
    // Made unsigned before splitting: -32768 becomes 0x8000 and is stored as 00 80.
    auto value = static_cast<std::uint16_t>(sample);
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  return bytes;
}

inline std::vector<std::uint8_t> float32(const std::vector<float>& samples) {
  std::vector<std::uint8_t> bytes(samples.size() * 4);
  std::memcpy(bytes.data(), samples.data(), bytes.size());  // little-endian machine, as the tests run
  return bytes;
}

}  // namespace bs::test
