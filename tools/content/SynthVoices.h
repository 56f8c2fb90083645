#pragma once

#include <cstdint>

#include "Synth.h"

// The struck voices the effects and the music share, each normalised to a peak of 1.

// A tubular bell heard at the pitch (Hz): the partials of a tube free at both ends (spaced as
// the squares of 3, 5, 7, ...), placed so that the fourth, fifth and sixth stand near 2, 3 and
// 4 times the pitch, which the ear takes for the note; a faint hum at the pitch itself helps
// it. Each partial is a close pair, so the ring beats slowly as a real tube's does.
Sound tubularBell(float pitch, float seconds, float brightness = 1.0f);
// A block of hard wood knocked: a few low modes that die within tens of milliseconds and a
// short click of noise at the contact.
Sound woodKnock(float pitch, float seconds, uint32_t seed);
// A small brass click: high, uneven partials that ring for a few milliseconds.
Sound brassClick(float pitch, float ring, uint32_t seed);
// A soft low thump: a sine that drops in pitch as it dies, for things landing.
Sound thump(float pitch, float seconds);
// A music-box tine: nearly harmonic partials with a bright, quick start.
Sound musicBoxTine(float pitch, float seconds);
