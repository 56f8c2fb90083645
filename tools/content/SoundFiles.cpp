/*
 * Builds whole sound files in memory: a one-channel WAV, or a two-channel Ogg Vorbis stream. Both
 * encoders append to a byte vector in file order and return it, and nothing here touches the disk.
 * The WAV side writes its sizes first, worked out from the sample count. The Ogg side feeds
 * samples to the encoder in chunks and passes what comes out from blocks to packets to pages to
 * bytes.
 */
#include "SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace {

// Lowest byte first, the order RIFF uses, whatever the host's own order: 1000 in two bytes becomes
// E8 03.
void appendUnsigned(std::vector<uint8_t>& bytes, uint32_t value, int count) {
  for (int index = 0; index < count; ++index) {
    bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
  }
}

void appendText(std::vector<uint8_t>& bytes, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    bytes.push_back(static_cast<uint8_t>(*c));
  }
}

// A fixed serial number, so the same music encodes to the same bytes.
constexpr int StreamSerial = 0x7a72;

void appendPage(std::vector<uint8_t>& bytes, const ogg_page& page) {
  bytes.insert(bytes.end(), page.header, page.header + page.header_len);
  bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeWav(const Sound& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.size()) * 2u;
  std::vector<uint8_t> bytes;
  appendText(bytes, "RIFF");
  // The RIFF size leaves out its own eight leading bytes: 4 for WAVE, 24 for the format chunk and
  // 8 for the data header make 36. 100 samples give 236.
  appendUnsigned(bytes, 36u + dataBytes, 4);
  appendText(bytes, "WAVEfmt ");
  appendUnsigned(bytes, 16, 4);
  appendUnsigned(bytes, 1, 2);  // PCM
  appendUnsigned(bytes, 1, 2);  // one channel
  appendUnsigned(bytes, SampleRate, 4);
  appendUnsigned(bytes, SampleRate * 2, 4);
  appendUnsigned(bytes, 2, 2);
  appendUnsigned(bytes, 16, 2);
  appendText(bytes, "data");
  appendUnsigned(bytes, dataBytes, 4);
  for (float sample : sound.samples()) {
    // Clamping before scaling keeps the result within 32767 either way, so the cast cannot wrap:
    // 0.5 becomes 16384 and 1.5 becomes 32767.
    const auto value =
        static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    appendUnsigned(bytes, static_cast<uint16_t>(value), 2);
  }
  return bytes;
}

std::vector<uint8_t> encodeOgg(const Sound& left, const Sound& right, float quality) {
  std::vector<uint8_t> bytes;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return bytes;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Tarn Vee");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, StreamSerial);

  ogg_packet header;
  ogg_packet commentHeader;
  ogg_packet codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  // Flushing closes the header pages even when part full, because Vorbis audio must begin on a
  // fresh page.
  while (ogg_stream_flush(&stream, &page) != 0) {
    appendPage(bytes, page);
  }

  // Moves everything the encoder has ready into the bytes. It runs after each write of samples;
  // pages come out only once full, so a remainder waits in the stream.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          appendPage(bytes, page);
        }
      }
    }
  };
  constexpr int Chunk = 4096;
  const int total = std::min(left.size(), right.size());
  for (int start = 0; start < total; start += Chunk) {
    const int count = std::min(Chunk, total - start);
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (int index = 0; index < count; ++index) {
      buffer[0][index] = left.at(start + index);
      buffer[1][index] = right.at(start + index);
    }
    vorbis_analysis_wrote(&dsp, count);
    drain();
  }
  // Writing zero samples tells the encoder the sound has ended, which releases its last blocks.
  // Without it the tail would be lost.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) {
    appendPage(bytes, page);
  }

  // The block and the encoder state go before the info they were set up from.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}
