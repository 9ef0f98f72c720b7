/*
 * Encodes a recording into an Ogg Vorbis file held in memory. The constructor sets up the
 * library's states and writes the three header packets, `Encode` feeds the samples in blocks, and
 * `Drain` moves finished packets into pages, which `Append` adds to the bytes. An `Encoder` serves
 * one recording, as `Encode` ends the stream and gives the bytes away.
 */
#include "tools/synth/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace vg {
namespace {

/// The samples handed to the encoder at a time.
constexpr int Block = 4096;

class Encoder final {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, SampleRate, quality) != 0) {
            // The destructor doesn't run when the constructor throws, so this is cleared by hand.
            vorbis_info_clear(&_info);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);

        ogg_packet header;
        ogg_packet comments;
        ogg_packet books;
        vorbis_analysis_headerout(&_state, &_comment, &header, &comments, &books);
        ogg_stream_packetin(&_stream, &header);
        ogg_stream_packetin(&_stream, &comments);
        ogg_stream_packetin(&_stream, &books);
        // The audio begins on a page of its own.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) Append(page);
    }

    ~Encoder() {
        // Goes backwards through the set-up, as the block refers to the state and the state to
        // `_info`.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string Encode(const Recording& recording) {
        // The first channel sets the length, so there must be at least one, and the others must be
        // no shorter.
        const std::size_t frames = recording.front().size();
        for (std::size_t start = 0; start < frames; start += Block) {
            // 10000 frames go in as 4096, 4096 and 1808.
            const std::size_t count = std::min<std::size_t>(Block, frames - start);
            float** buffer = vorbis_analysis_buffer(&_state, static_cast<int>(count));
            for (std::size_t channel = 0; channel < recording.size(); ++channel)
                std::copy_n(recording[channel].begin() + static_cast<std::ptrdiff_t>(start), count, buffer[channel]);
            vorbis_analysis_wrote(&_state, static_cast<int>(count));
            Drain();
        }
        // A count of 0 tells the library that the stream ends; the last blocks come out after it.
        vorbis_analysis_wrote(&_state, 0);
        Drain();
        return std::move(_bytes);
    }

private:
    void Drain() {
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;) {
                ogg_stream_packetin(&_stream, &packet);
                for (ogg_page page; ogg_stream_pageout(&_stream, &page) != 0;) Append(page);
            }
        }
        // Until the end is marked, a part-filled page waits for more packets; after it, the flush
        // writes out what is left.
        if (_state.eofflag == 0) return;
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) Append(page);
    }

    void Append(const ogg_page& page) {
        _bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        _bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

} // namespace

std::string EncodeVorbis(const Recording& recording, float quality) {
    return Encoder(static_cast<int>(recording.size()), quality).Encode(recording);
}

} // namespace vg
