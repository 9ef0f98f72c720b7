#include "engine/audio/AudioDevice.h"

#include "base/log/GameLogger.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>

#include <filesystem>
#include <utility>

namespace vg {
namespace {

/// Hands a WAV file's samples to the card. 0 when the file is broken.
ALuint UploadWav(const std::string& path) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    const bool loaded = SDL_LoadWAV(path.c_str(), &format, &samples, &byteCount) != nullptr;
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

} // namespace

struct AudioDevice::Card {
    /// Null when there is no working sound card.
    static std::unique_ptr<Card> Open() {
        // The limiter keeps a crowd of simultaneous effects from clipping. Nothing here has a place in space.
        constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
        auto card = std::make_unique<Card>();
        card->device = alcOpenDevice(nullptr);
        if (card->device) card->context = alcCreateContext(card->device, Attributes);
        if (card->context && alcMakeContextCurrent(card->context)) return card;
        GameLogger::Log("AUDIO", "No sound device; the game runs silent");
        return nullptr;
    }

    ~Card() {
        if (context) {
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
    for (const auto& [name, sound] : _sounds)
        if (sound && sound->_buffer != 0) alDeleteBuffers(1, &sound->_buffer);
}

const Sound* AudioDevice::Find(std::string_view name) {
    if (const auto known = _sounds.find(name); known != _sounds.end()) return known->second.get();

    std::unique_ptr<Sound>& sound = _sounds[std::string(name)];
    std::string path = fmt::format("{}/{}.wav", _folder, name);
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
        sound.reset(new Sound(std::string(name), std::move(path)));
    else
        GameLogger::LogError("AUDIO", "Missing sound: {}", path);
    return sound.get();
}

void AudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (_card) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_card->device);
}

unsigned AudioDevice::BufferOf(const Sound& sound) {
    if (_card && !std::exchange(sound._wasRead, true)) sound._buffer = UploadWav(sound._path);
    return sound._buffer;
}

} // namespace vg
