/*
 * Places pages on their canvas, passes their requests to GameUICtr and shows their tips. A page is
 * known by the name of its object, which decides what OnOpend asks of the Host and what Close
 * hands to GameUICtr. Both ShowTip methods start the same coroutine, which loads the box and then
 * attaches it to the view that asked, if that is still there.
 */
#include "framework/pages/ui_page.h"

#include "engine/core/log.h"
#include "engine/ui/rect.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/page_layout.h"
#include "framework/pages/tip_box.h"
#include "framework/util/host.h"

namespace ravlo {
namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 FlatScale{1, 1, 0};
constexpr float PageTipHeight = 150;

// The view does not own this task: if it closes during the load, someone must clear the box away.
engine::Task<> ShowTipBox(std::string content, int time, Handle<Object> view, std::optional<float> height) {
    // The callers drop the task, so a failure has to end here: the tip is lost, but the page goes
    // on.
    try {
        const Handle<Object> box = co_await GameUICtr::Instance().LoadUIAssets(UINameEnum::TipBox);
        if (!view) co_return box->Destroy();
        box->SetParent(view.Get(), engine::Keep::Local);
        box->SetLocalScale(FlatScale);
        auto& rect = box->Require<engine::Rect>();
        rect.SetOffsetMax(Vec2(0));
        if (height) rect.SetHeight(*height);
        rect.SetAnchoredPosition(Vec2(0));
        box->Require<TipBox>().Init(content, time);
    } catch (const std::exception& failure) {
        engine::Log::Warning("The tip \"{}\" is not shown: {}", content, failure.what());
    }
}

}  // namespace

void UIPage::OnOpend(const ParamList&) {
    // ChangeScene asks for no advert and Main only for the banner; other pages ask for both.
    if (Self().Name() == UINameEnum::ChangeScene) return;
    Host::Current().ShowBanner();
    if (Self().Name() != UINameEnum::Main) Host::Current().ShowInner();
}

void UIPage::ResetView() { SetCanvasAndReset(RootCanvas()); }

void UIPage::SetCanvasAndReset(Object& canvas) const {
    // Only the move is skipped when the page already hangs on this canvas; its size, scale and
    // rotation are reset regardless.
    if (Self().Parent() != &canvas) Self().SetParent(&canvas, engine::Keep::Local);
    UITransform().Stretch();
    Self().SetLocalScale(FlatScale);
    Self().SetLocalRotation(engine::NoRotation);
}

void UIPage::Close(const ParamList& param) const {
    // By now its name may belong to a newer instance.
    if (!Self().IsDoomed()) GameUICtr::Instance().CloseUI(Self().Name(), param);
}

void UIPage::OpenUI(std::string_view uiName, const ParamList& param) { GameUICtr::Instance().OpenUI(uiName, param); }

void UIPage::SendEventToUI(std::string_view uiname, std::string_view eventName, const ParamList& param) const {
    GameUICtr::Instance().SendEventToUI(uiname, eventName, param);
}

void UIPage::ShowTip(std::string_view content, int time) const {
    Host::Current().ShowToast(content);
    engine::Log::Info("{}", content);
    // The text is copied because the load can outlast the string that the caller's view points to.
    ShowTipBox(std::string(content), time, Self(), PageTipHeight);
}

void UICommonBase::ShowTip(std::string_view content, int time) const {
    ShowTipBox(std::string(content), time, Self(), std::nullopt);
}

}  // namespace ravlo
