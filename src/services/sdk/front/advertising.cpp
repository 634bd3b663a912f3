/*
 * Remembers the callbacks of the latest ad request and forwards the same ones to the channel.
 * InvokeVideoSuccess, InvokeVideoFail and OnExtraCallBack run the remembered ones later, for
 * results that arrive outside the forwarded call. A new request replaces those of the one before,
 * so only one video and one interstitial can be tracked at a time.
 */
#include "services/sdk/front/advertising.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace plurn {
namespace {

// Runs a copy, because the action may well make the next request and so replace itself.
void Relay(Action<> action) { Call(action); }

}  // namespace

void AdvertisingFront::ShowVideo(const std::string& sceneName, Success<> success, Action<> fail) {
    // Stored before Forward, so that a channel that answers during the call already finds the
    // callbacks of this request.
    videoSuccess = success;
    videoFail = fail;
    Forward(&BaseSdk::ShowVideo, sceneName, success, fail);
}

void AdvertisingFront::ShowInters(const std::string& sceneName, Action<> onClose) {
    // Drops the show handler of an earlier ShowInterstitial, which would otherwise stay paired
    // with this request's close handler.
    interOnShow = {};
    intersClose = onClose;
    Forward(&BaseSdk::ShowInters, sceneName, onClose);
}

void AdvertisingFront::ShowInterstitial(const std::string& sceneName, Action<> onShow, Action<> onClose) {
    interOnShow = onShow;
    intersClose = onClose;
    Forward(&BaseSdk::ShowInterstitial, sceneName, onShow, onClose);
}

void AdvertisingFront::InvokeVideoSuccess() {
    Relay(videoSuccess);
    // Raised after the request's own action, so the event's handlers find its effects in place. A
    // failed video raises no event here.
    OnVideoRewardSuccessEvent.Raise();
}

void AdvertisingFront::InvokeVideoFail() { Relay(videoFail); }

void AdvertisingFront::OnExtraCallBack(CallBackCode code, const std::string& /*data*/) {
    if (code == CallBackCode::IntersOnClose) Relay(intersClose);
}

void AdvertisingFront::ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y) {
    constexpr int Columns = 3;
    constexpr float Step = 0.5f;
    const int cell = static_cast<int>(pivot);
    // An enum class can hold a number outside its list through a cast; 9, for instance, would give
    // row 3 of a grid that ends at row 2.
    if (pivot < PivotType::UpperLeft || pivot > PivotType::BottomRight) {
        throw std::invalid_argument("未处理的类型:" + std::to_string(cell));
    }
    // MiddleRight is 5: 5 % 3 gives column 2 and 5 / 3 gives row 1, so the pivot is (1.0, 0.5).
    // This relies on the order of PivotType, and y grows from the top row down.
    const int column = cell % Columns, row = cell / Columns;
    ShowCustomAdPos(sceneId, Step * static_cast<float>(column), Step * static_cast<float>(row), x, y);
}

bool AdvertisingFront::HasVideo() {
    engine::Log::Info("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
    return GetVideoFlag();
}

bool AdvertisingFront::HasInters() {
    engine::Log::Info("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
    return GetIntersFlag();
}

bool AdvertisingFront::HasBigNative() {
    engine::Log::Info("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
    return GetBigNativeFlag();
}

}  // namespace plurn
