#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vg {

class SoundChannel;

/// A baked sound. It belongs to the AudioDevice. An effect is read from disk when it is first heard, and kept; music
/// is compressed, and read and decoded a little ahead of where it plays.
class Sound final {
public:
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsStreamed() const { return _isStreamed; }

private:
    friend class AudioDevice;
    Sound(std::string name, std::string path, bool isStreamed)
        : _name(std::move(name)), _path(std::move(path)), _isStreamed(isStreamed) {}

    std::string _name;
    std::string _path;
    bool _isStreamed;
    mutable unsigned _buffer = 0;
    mutable bool _wasRead = false;
};

enum class AudioOutput { Speakers, Silent };

/// The sound card and the baked sounds; SoundChannels play on it, and must not outlive it.
/// Without a sound card nothing is heard, but sounds are still looked up and channels keep their state.
class AudioDevice final {
public:
    /// The sound libraries print to the terminal as they look for a card that isn't there: OpenAL's own level keeps it
    /// quiet, unless the player set one, and ALSA's messages go to the log. Called first in a program that opens the
    /// speakers, before it starts a thread, since it sets the environment.
    static void QuietLibraries();

    /// `folder` holds the sounds: "sfx/win" is the file `folder`/sfx/win.wav, or win.ogg if it is streamed.
    AudioDevice(std::string folder, AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null when there is no such sound, which is logged as an error once for each name.
    [[nodiscard]] const Sound* Find(std::string_view name);

    /// Holds every channel where it is, for instance while the window is minimised or an advert plays.
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] bool IsSilent() const { return _card == nullptr; }

private:
    friend class SoundChannel;
    struct Card;
    class Streamer;

    /// The card's copy of the samples, or 0 when the sound can't be heard.
    unsigned BufferOf(const Sound& sound);
    /// Plays a streamed sound on a voice, which it holds until `EndStream`.
    void StartStream(unsigned voice, const Sound& sound, bool loop);
    /// Stops the voice's stream, if it has one, and lets the voice play anything else.
    void EndStream(unsigned voice);

    std::string _folder;
    std::unique_ptr<Card> _card;
    /// Made when a stream first starts.
    std::unique_ptr<Streamer> _streamer;
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> _sounds;
    bool _paused = false;
};

} // namespace vg
