// soundgen: synthesises the program's four sound cues.
//
//   soundgen <sounds folder>
//
// think.wav a thinking chime, donkey.wav a donkey's hee-haw, bubbles.wav bubbles rising,
// appl.wav applause; each under two seconds.

#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

using vz::sound::sampleRate;
constexpr double tau = 2 * std::numbers::pi;

// The length set here is final: the functions that add sound stop at the end of the buffer and
// never grow it. A fraction of a sample is dropped, so 1.5 s gives 33075 samples.
std::vector<double> silence(double seconds) { return std::vector<double>(size_t(seconds * sampleRate), 0.0); }

// A small deterministic random source, so every run writes the same files.
class Noise {
public:
    // The shifts in unit() would keep a zero state at zero for good; the added 1 gives even seed 0
    // a state that moves.
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    double unit()
    {
        // Xorshift: each step can be undone, so a state that is not zero never becomes zero.
        // Dividing by 2^32 keeps the result below 1.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return double(m_state) / 4294967296.0;
    }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint32_t m_state;
};

// Scales the loudest sample to exactly the peak, up or down, so the sounds can be summed without
// regard to the range writeWave accepts. With a loudest of 2.0 and a peak of 0.8, every sample is
// multiplied by 0.4.
void normalise(std::vector<double>& samples, double peak)
{
    double loudest = 0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    // An all-silent buffer is left as it is, which avoids dividing by zero.
    if (loudest > 0)
        for (double& s : samples)
            s *= peak / loudest;
}

// Short fades at both ends keep the file from clicking.
void fadeEnds(std::vector<double>& samples, double seconds = 0.01)
{
    // At most half the samples, so the two fades never overlap; the default 0.01 s is 220 samples.
    // An empty buffer gives 0 and the loop does not run.
    const size_t length = std::min(samples.size() / 2, size_t(seconds * sampleRate));
    for (size_t i = 0; i < length; ++i) {
        const double gain = double(i) / double(length);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

// A struck bell: inharmonic partials, the higher ones dying sooner.
void addBell(std::vector<double>& out, double start, double frequency, double loudness)
{
    // Ratio multiplies the bell's frequency, and decay is a rate per second: the first partial
    // falls to 1/e after 0.625 s, the fourth after 0.125 s.
    const struct { double ratio, level, decay; } partials[] = {
        {1.0, 1.0, 1.6}, {2.0, 0.45, 3.0}, {2.76, 0.3, 4.5}, {5.4, 0.12, 8.0}, {0.5, 0.2, 1.2}};
    const size_t first = size_t(start * sampleRate);
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / sampleRate;
        // Reaches full level after 4 ms, about 88 samples.
        const double attack = std::min(1.0, t / 0.004);
        for (const auto& p : partials)
            out[i] += loudness * attack * p.level * std::exp(-p.decay * t) * std::sin(tau * frequency * p.ratio * t);
    }
}

std::vector<double> thinkingChime()
{
    std::vector<double> out = silence(1.6);
    addBell(out, 0.00, 784.0, 1.0);   // G5
    addBell(out, 0.22, 659.3, 0.9);   // E5
    addBell(out, 0.44, 1046.5, 0.8);  // C6, left hanging like a question
    normalise(out, 0.8);
    // A longer fade than the default: the last bell has rung for only 1.16 s when the buffer ends,
    // and its main partial is still at about 16% of its level.
    fadeEnds(out, 0.03);
    return out;
}

// A voiced sound: harmonics of a gliding pitch, shaped by the vowel's two formants.
void addVoice(std::vector<double>& out, double start, double length, double pitchFrom, double pitchTo,
              double formant1, double formant2, double rasp, Noise& noise)
{
    const size_t first = size_t(start * sampleRate), count = size_t(length * sampleRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / double(count);
        // t runs from 0 to 1 over the sound, so t * length is seconds: a wobble of 3% at 7 Hz.
        const double pitch = (pitchFrom + (pitchTo - pitchFrom) * t) * (1 + 0.03 * std::sin(tau * 7 * t * length));
        // The phase is summed sample by sample because the pitch changes; multiplying the current
        // pitch by the time would bend the glide.
        phase += tau * pitch / sampleRate;
        double sample = 0;
        // Harmonics stop below 5000 Hz, well under half the sample rate, so none folds back as a
        // false tone. A pitch of 520 Hz gets 9. The pitch must be above zero, or the loop would
        // not end here.
        for (int k = 1; k * pitch < 5000; ++k) {
            const double f = k * pitch;
            const double weight = std::exp(-std::pow((f - formant1) / 180, 2)) +
                                  0.6 * std::exp(-std::pow((f - formant2) / 300, 2)) + 0.25 / k;
            sample += weight * std::sin(k * phase);
        }
        // Rasp: the voice's loudness flutters and a little breath noise rides on it.
        const double flutter = 1 - rasp * (0.5 + 0.5 * std::sin(tau * 31 * t * length));
        // The power moves the loudest point forward, to about 37% of the length; the sine brings
        // both ends to almost nothing.
        const double envelope = std::sin(std::numbers::pi * std::pow(t, 0.7)) * flutter;
        out[first + i] += envelope * (sample + rasp * noise.between(-0.6, 0.6));
    }
}

std::vector<double> donkeyBray()
{
    std::vector<double> out = silence(1.8);
    Noise noise(17);
    // The second bray ends at 0.86 + 0.36 + 0.46 = 1.68 s, inside the 1.8 s buffer.
    for (double start : {0.0, 0.86}) {
        addVoice(out, start + 0.00, 0.34, 520, 600, 700, 2300, 0.15, noise);  // hee, drawn in
        addVoice(out, start + 0.36, 0.46, 250, 190, 650, 1050, 0.45, noise);  // haw, blown out
    }
    normalise(out, 0.85);
    fadeEnds(out);
    return out;
}

std::vector<double> bubbles()
{
    std::vector<double> out = silence(1.5);
    Noise noise(29);
    for (int i = 0; i < 22; ++i) {
        // The latest start plus the longest bubble is 1.39 s, so no bubble is cut off.
        const double start = noise.between(0.0, 1.3);
        const double base = noise.between(450, 1300);
        const double length = noise.between(0.04, 0.09);
        const double loudness = noise.between(0.4, 1.0);
        const size_t first = size_t(start * sampleRate);
        double phase = 0;
        for (size_t n = 0; n < size_t(length * sampleRate) && first + n < out.size(); ++n) {
            const double t = double(n) / sampleRate;
            // Rises to 3.5 times the base by the end, at most 4550 Hz.
            phase += tau * base * (1 + 2.5 * t / length) / sampleRate;  // a bubble's pitch rises as it closes
            out[first + n] += loudness * std::exp(-t / (length * 0.35)) * std::min(1.0, t / 0.002) * std::sin(phase);
        }
    }
    normalise(out, 0.8);
    fadeEnds(out);
    return out;
}

// A two-pole band-pass filter, the body of one hand clap.
class BandPass {
public:
    BandPass(double centre, double q)
    {
        // The centre must lie between 0 and half the sample rate, and q above 0; a larger q
        // narrows the band.
        const double w = tau * centre / sampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        m_b0 = alpha / a0;
        m_a1 = -2 * std::cos(w) / a0;
        m_a2 = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        // The previous input has no term of its own, as its coefficient in this filter is zero;
        // m_x1 is kept only to become m_x2.
        const double y = m_b0 * x - m_b0 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        // The older value is overwritten first; the other way round, both would hold the newest
        // one.
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0, m_a1 = 0, m_a2 = 0, m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

std::vector<double> applause()
{
    const double seconds = 1.9;
    std::vector<double> out = silence(seconds);
    Noise noise(41);
    for (int i = 0; i < 230; ++i) {
        const double start = noise.between(0.0, seconds - 0.05);
        // The crowd swells in quickly and dies away.
        const double crowd = std::min(1.0, start / 0.12) * std::min(1.0, (seconds - start) / 0.7);
        const double loudness = crowd * noise.between(0.3, 1.0);
        // A new filter for each clap starts at rest, so no clap carries the ringing of the one
        // before.
        BandPass body(noise.between(900, 2600), noise.between(1.0, 2.5));
        const size_t first = size_t(start * sampleRate);
        // By 40 ms the decay has fallen to about 0.1%, so stopping here is not heard.
        for (size_t n = 0; n < size_t(0.04 * sampleRate) && first + n < out.size(); ++n) {
            const double t = double(n) / sampleRate;
            out[first + n] += loudness * std::exp(-t / 0.006) * body(noise.between(-1, 1));
        }
    }
    normalise(out, 0.8);
    fadeEnds(out);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: soundgen <sounds folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    const std::pair<const char*, std::function<std::vector<double>()>> sounds[] = {
        {"think.wav", thinkingChime}, {"donkey.wav", donkeyBray}, {"bubbles.wav", bubbles}, {"appl.wav", applause}};
    for (const auto& [name, synthesise] : sounds) {
        // Each cue is synthesised just before it is written. The first failure ends the run, and
        // files already written stay.
        if (!vz::sound::writeWave(folder / name, synthesise())) {
            std::cerr << "cannot write " << (folder / name) << '\n';
            return 1;
        }
    }
    return 0;
}
