/*
 * Writes samples as a mono 16-bit PCM WAV file, a 44-byte header followed by the data, with put()
 * laying out each number low byte first as the format demands.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace vz::sound {

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

bool writeWave(const std::filesystem::path& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after the first 8 bytes: 100 samples give 236.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);              // format chunk size
    put(out, 1, 2);               // PCM
    put(out, 1, 2);               // mono
    put(out, sampleRate, 4);
    put(out, sampleRate * 2, 4);  // bytes per second
    put(out, 2, 2);               // bytes per frame
    put(out, 16, 2);              // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    // A sample of 1.7 is clamped and stored as 32767; -0.5 becomes -16384.
    for (double sample : samples)
        put(out, std::uint32_t(std::int16_t(std::lround(std::clamp(sample, -1.0, 1.0) * 32767))) & 0xffff, 2);
    return bool(out);
}

}  // namespace vz::sound
