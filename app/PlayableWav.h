#pragma once

// The check that stands between a sound cue and the sound service: only a file that passes it is
// handed to the player, anything else gets the alert sound. It reads the file and nothing else,
// so it stays with the program whichever sound service plays the cues.

#include <QString>

namespace vz {

// Whether a file looks like a WAV file that can be played: a regular file, RIFF/WAVE, with PCM or
// float samples whose format chunk comes before a non-empty data chunk of whole frames that the
// file really holds.
bool isPlayableWav(const QString& path);

}  // namespace vz
