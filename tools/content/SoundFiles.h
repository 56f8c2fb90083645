#pragma once

#include <cstdint>
#include <vector>

#include "Synth.h"

// The bytes of a RIFF WAVE file of the sound: 16-bit PCM, one channel, at the mixer's rate.
std::vector<uint8_t> encodeWav(const Sound& sound);

// The bytes of an Ogg Vorbis file of the two channels (left, right; of one length), encoded
// by libvorbisenc at the quality (0 to 1) with a fixed stream serial number. Empty when the
// encoder refuses the settings.
std::vector<uint8_t> encodeOgg(const Sound& left, const Sound& right, float quality);
