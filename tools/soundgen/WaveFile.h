#pragma once

// 16-bit mono PCM WAV files.

#include <filesystem>
#include <vector>

namespace vz::sound {

constexpr int sampleRate = 22050;

// Writes samples in [-1, 1] (clipped beyond) as a 16-bit mono PCM WAV file; false on failure.
bool writeWave(const std::filesystem::path& path, const std::vector<double>& samples);

}  // namespace vz::sound
