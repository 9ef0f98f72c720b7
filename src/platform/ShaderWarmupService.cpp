/*
 * Shows a warmup prefab for a few frames so that what it draws is prepared early, then reports how
 * long that took. `WarmupShadersAsync` does the timing and reporting around
 * `WarmUpViaTemplateAsync`, which owns the prefab's instance. Separately, `Characters` reads the
 * same prefab's file as text and gathers the characters it shows, without putting it on the stage.
 */
#include "platform/ShaderWarmupService.h"

#include "base/Guard.h"
#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Xml.h"
#include "base/tasks/Scheduler.h"
#include "base/text/Utf8.h"
#include "base/time/IDeviceClock.h"
#include "engine/scene/PrefabExpander.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "GRAPHICS";
constexpr std::string_view WarmupTemplatePath = "Warmup/Warmup";
constexpr int WarmupFrames = 10;
// Equal to `WarmupFrames` only by value: this one is the step's number in analytics, so the two
// change independently.
constexpr int FunnelStep = 10;

// Walks the element and its children, depth first. A text that starts with '@' is left out, as it
// isn't taken for literal characters; repeated characters are kept.
void CollectTexts(const XmlElement& element, std::string& texts) {
    for (const auto& [name, value] : element.attributes)
        if (name == "text" && !value.starts_with('@')) texts += value;
    for (const XmlElement& child : element.children) CollectTexts(child, texts);
}

} // namespace

// Gives an empty string when the file can't be read.
std::u32string ShaderWarmupService::Characters(const AssetFiles& assets) {
    const std::string file = PrefabExpander::FileOf(WarmupTemplatePath);
    const auto text = assets.TryRead(file);
    if (!text) return {};
    std::string texts;
    CollectTexts(ParseXml(*text, file), texts);
    return DecodeUtf8(texts);
}

Task<> ShaderWarmupService::WarmupShadersAsync() {
    const double start = _deps.clock.MonotonicSeconds();
    // The clock is already running, so this frame's wait counts in the reported time.
    co_await _deps.stage.GetScheduler().NextFrame();
    co_await WarmUpViaTemplateAsync();

    const double elapsed = _deps.clock.MonotonicSeconds() - start;
    // Analytics gets seconds and the log milliseconds: 0.25 here is logged as 250.00ms. A missing
    // prefab is reported too, with a short time, since the warmup then returns normally.
    _deps.analytics.LogFunnelStep("parallel_shader_warmup", FunnelStep, elapsed, 0);
    GameLogger::Log(Tag, "[ShaderWarmup] Total warmup in {0:.2f}ms (cached for future sessions)", elapsed * 1000);
}

Task<> ShaderWarmupService::WarmUpViaTemplateAsync() {
    if (!_deps.prefabs.Exists(WarmupTemplatePath)) {
        GameLogger::LogWarning(Tag, "[ShaderWarmup] There is no prefab '{0}'", WarmupTemplatePath);
        co_return;
    }
    const Handle<Node> shown = _deps.stage.PersistentScene().Root().Instantiate(WarmupTemplatePath);
    // Removes the node however the coroutine ends, also when it is destroyed while waiting for a
    // frame. The handle is tested because the node may be gone by then.
    const Guard remove([shown] {
        if (shown) shown->Destroy();
    });
    for (int frame = 0; frame < WarmupFrames; ++frame) co_await _deps.stage.GetScheduler().NextFrame();
}

} // namespace vg
