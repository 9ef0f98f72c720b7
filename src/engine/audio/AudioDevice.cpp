/*
 * Opens the sound card, finds sounds by name and gets their samples to OpenAL by one of two
 * routes. A WAV effect is uploaded whole into one buffer at its first use, while an Ogg Vorbis
 * sound is decoded piece by piece into a small ring of buffers, topped up by a background thread.
 * That thread and the callers that start or end streams share the stream list under one mutex.
 * Streams must end before their buffers and the context go, which sets the order of destruction.
 */
#include "engine/audio/AudioDevice.h"

#include "base/log/GameLogger.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vg {
namespace {

/// Hands a WAV file's samples to the card. 0 when the file is broken.
ALuint UploadWav(const std::string& path) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    const bool loaded = SDL_LoadWAV(path.c_str(), &format, &samples, &byteCount) != nullptr;
    // Frees SDL's samples on every return. OpenAL has its own copy by then, since alBufferData
    // copies what it is given.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(samples, SDL_FreeWAV);
    if (!loaded || format.format != AUDIO_S16SYS || format.channels > 2) {
        GameLogger::LogError("AUDIO", "{} is not a 16-bit mono or stereo WAV file", path);
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 static_cast<ALsizei>(byteCount), format.freq);
    return buffer;
}

/// What ALSA would have printed, as `snd_lib_error_set_handler` hands it over.
void LogAlsa(const char* file, int line, const char* function, int error, const char* format, ...) {
    // A longer message is cut to 511 characters and the terminator.
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    GameLogger::Log("AUDIO", "ALSA: {} ({}:{} in {}, error {})", message.data(), file, line, function, error);
}

} // namespace

void AudioDevice::QuietLibraries() {
    // The final 0 keeps a value that is already in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL opens the same library when it looks for a card, and finds it loaded, with the handler set.
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is never closed, so the library stays loaded and keeps the handler. Without the
    // library or the symbol, nothing is set.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW))
        if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(&LogAlsa);
}

/// Decodes the streamed sounds a little ahead of the card, on a thread of its own, into a few buffers that each voice
/// plays in turn and hands back.
class AudioDevice::Streamer final {
public:
    Streamer() : _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

    // The stop request also wakes the thread from its wait. Once it has joined, nothing else
    // touches the streams, so they are closed without the lock.
    ~Streamer() {
        _thread.request_stop();
        _thread.join();
        for (const std::unique_ptr<Stream>& stream : _streams) Close(*stream);
    }

    Streamer(const Streamer&) = delete;
    Streamer& operator=(const Streamer&) = delete;

    void Start(ALuint voice, const std::string& path, bool loop) {
        const std::scoped_lock lock(_mutex);
        // A voice has one stream at most, because EndLocked and the refilling find and feed
        // streams by voice. End would lock the mutex a second time.
        EndLocked(voice);
        auto stream = std::make_unique<Stream>();
        if (ov_fopen(path.c_str(), &stream->file) != 0) {
            GameLogger::LogError("AUDIO", "{} is not an Ogg Vorbis file", path);
            return;
        }
        const vorbis_info* info = ov_info(&stream->file, -1);
        if (!info || info->channels > 2) {
            GameLogger::LogError("AUDIO", "{} is not a mono or stereo Ogg Vorbis file", path);
            ov_clear(&stream->file);
            return;
        }
        stream->voice = voice;
        stream->loop = loop;
        stream->format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        stream->rate = static_cast<ALsizei>(info->rate);
        // Made only after the checks above, so that their early returns have no buffers to delete.
        alGenBuffers(BufferCount, stream->buffers.data());
        // A short sound may run out before all four are filled; those left over stay out of the
        // queue until Close deletes them.
        for (const ALuint buffer : stream->buffers)
            if (Fill(*stream, buffer)) alSourceQueueBuffers(voice, 1, &buffer);
        alSourcePlay(voice);
        _streams.push_back(std::move(stream));
    }

    void End(ALuint voice) {
        const std::scoped_lock lock(_mutex);
        EndLocked(voice);
    }

private:
    static constexpr int BufferCount = 4;
    /// A quarter of a second of stereo at the baked rate; the thread looks in more often than that.
    static constexpr std::size_t BufferBytes = 32 * 1024;
    static constexpr std::chrono::milliseconds Interval{50};

    struct Stream {
        ALuint voice = 0;
        OggVorbis_File file{};
        bool loop = false;
        // Set when Fill finds no more to decode, though buffers filled earlier may still be
        // playing.
        bool ended = false;
        ALenum format = 0;
        ALsizei rate = 0;
        std::array<ALuint, BufferCount> buffers{};
    };

    // The caller holds the mutex. A voice without a stream is left as it is.
    void EndLocked(ALuint voice) {
        const auto found = std::ranges::find(_streams, voice, [](const auto& stream) { return stream->voice; });
        if (found == _streams.end()) return;
        Close(**found);
        _streams.erase(found);
    }

    // The order matters: OpenAL refuses to delete a buffer that is still attached, and only a
    // stopped voice lets go of its whole queue.
    static void Close(Stream& stream) {
        alSourceStop(stream.voice);
        alSourcei(stream.voice, AL_BUFFER, 0);
        alDeleteBuffers(BufferCount, stream.buffers.data());
        ov_clear(&stream.file);
    }

    /// False once a sound that doesn't loop has nothing left.
    bool Fill(Stream& stream, ALuint buffer) {
        std::size_t size = 0;
        // One call to ov_read often gives less than was asked, so this goes on until the buffer is
        // full. A looping sound of 10000 bytes fills 32768 with three whole rounds and 2768 bytes
        // of a fourth, without a gap. The `rewound` flag ends a file that yields nothing even
        // after a rewind, which would otherwise spin here forever.
        for (bool rewound = false; size < BufferBytes && !stream.ended;) {
            int section = 0;
            const long read =
                ov_read(&stream.file, _samples.data() + size, static_cast<int>(BufferBytes - size), 0, 2, 1, &section);
            if (read > 0) {
                size += static_cast<std::size_t>(read);
                rewound = false;
            } else if (read == 0 && stream.loop && !rewound) {
                ov_pcm_seek(&stream.file, 0);
                rewound = true;
            } else {
                stream.ended = true;
            }
        }
        if (size == 0) return false;
        alBufferData(buffer, stream.format, _samples.data(), static_cast<ALsizei>(size), stream.rate);
        return true;
    }

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            for (const std::unique_ptr<Stream>& stream : _streams) Refill(*stream);
            // The wait releases the mutex, which is when Start and End get their turn. The
            // condition is never true, so only the interval or a stop request ends it.
            _wake.wait_for(lock, stop, Interval, [] { return false; });
        }
    }

    void Refill(Stream& stream) {
        ALint processed = 0;
        alGetSourcei(stream.voice, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(stream.voice, 1, &buffer);
            // A buffer that gets no samples isn't queued again, so the queue of a finished sound
            // shrinks to nothing and the check below leaves it stopped.
            if (Fill(stream, buffer)) alSourceQueueBuffers(stream.voice, 1, &buffer);
        }
        // A voice that ran dry, on a machine too busy to keep up, plays on from where it stopped.
        ALint state = 0;
        ALint queued = 0;
        alGetSourcei(stream.voice, AL_SOURCE_STATE, &state);
        alGetSourcei(stream.voice, AL_BUFFERS_QUEUED, &queued);
        if (state == AL_STOPPED && queued > 0) alSourcePlay(stream.voice);
    }

    std::vector<std::unique_ptr<Stream>> _streams;
    // Scratch space for Fill, which runs on the caller's thread in Start and on the streamer's in
    // Refill; the mutex keeps them apart.
    std::array<char, BufferBytes> _samples{};
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::jthread _thread; ///< Last, so that it starts once the rest is ready.
};

struct AudioDevice::Card {
    /// Null when there is no working sound card.
    static std::unique_ptr<Card> Open() {
        // The limiter keeps a crowd of simultaneous effects from clipping. Nothing here has a place in space.
        constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
        auto card = std::make_unique<Card>();
        card->device = alcOpenDevice(nullptr);
        if (card->device) card->context = alcCreateContext(card->device, Attributes);
        // On failure the card's destructor releases whatever was opened before it.
        if (card->context && alcMakeContextCurrent(card->context)) return card;
        GameLogger::Log("AUDIO", "No sound device; the game runs silent");
        return nullptr;
    }

    ~Card() {
        if (context) {
            // A context can't be destroyed while it is current, and the device closes only after
            // its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(std::string folder, AudioOutput output)
    : _folder(std::move(folder)), _card(output == AudioOutput::Speakers ? Card::Open() : nullptr) {}

AudioDevice::~AudioDevice() {
    // The thread makes OpenAL calls, so it ends first. The buffers go next, while the context
    // still exists: `_card` is destroyed after this body.
    _streamer.reset();
    for (const auto& [name, sound] : _sounds)
        if (sound && sound->_buffer != 0) alDeleteBuffers(1, &sound->_buffer);
}

const Sound* AudioDevice::Find(std::string_view name) {
    if (const auto known = _sounds.find(name); known != _sounds.end()) return known->second.get();

    // The entry is made before the disk is searched. If no file turns up it stays null, and later
    // calls return that without searching or logging again.
    std::unique_ptr<Sound>& sound = _sounds[std::string(name)];
    for (const bool isStreamed : {false, true}) {
        std::string path = fmt::format("{}/{}.{}", _folder, name, isStreamed ? "ogg" : "wav");
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
            sound.reset(new Sound(std::string(name), std::move(path), isStreamed));
            return sound.get();
        }
    }
    GameLogger::LogError("AUDIO", "Missing sound: {}/{}.wav or .ogg", _folder, name);
    return nullptr;
}

void AudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (_card) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_card->device);
}

unsigned AudioDevice::BufferOf(const Sound& sound) {
    // Marked as read before the upload, so that a broken file is tried and logged once and gives 0
    // from then on.
    if (_card && !sound._isStreamed && !std::exchange(sound._wasRead, true)) sound._buffer = UploadWav(sound._path);
    return sound._buffer;
}

void AudioDevice::StartStream(unsigned voice, const Sound& sound, bool loop) {
    if (!_card) return;
    if (!_streamer) _streamer = std::make_unique<Streamer>();
    _streamer->Start(voice, sound._path, loop);
}

void AudioDevice::EndStream(unsigned voice) {
    if (_streamer) _streamer->End(voice);
}

} // namespace vg
