#include "framework/pages/game_ui_ctr.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/events/time_manager.h"
#include "framework/pages/page_layout.h"
#include "framework/pages/ui_page.h"
#include "framework/scenes/resources_tool.h"
#include "framework/scenes/scene_base.h"

namespace ravlo {
namespace {

using engine::Handle;
using engine::Object;

// A page's own failure must not leave the stack half changed.
void Tell(Handle<UIPage> page, void (UIPage::*step)(const ParamList&), const ParamList& param) {
    if (page && !page->Self().IsDoomed()) engine::Guarded(page, [&] { (*page.*step)(param); });
}

// To the bottom when there is nothing below.
void PlaceAbove(Object& object, Handle<Object> below) {
    if (!below) return object.SetSiblingIndex(0);
    const int index = below->SiblingIndex();
    object.SetSiblingIndex(object.SiblingIndex() < index ? index : index + 1);
}

UIPage& AdoptPage(Object& instance, const std::string& uiName) {
    instance.SetName(uiName);
    instance.SetParent(&RootCanvas(), engine::Keep::Local);
    return instance.Require<UIPage>();
}

void OpenNew(UIPage& page, const ParamList& param) {
    page.PrepareViews();
    Tell(page, &UIPage::OnOpend, param);
}

void Dismiss(Object& object, Handle<UIPage> page, const ParamList& param) {
    Tell(page, &UIPage::OnClose, param);
    for (const UIBase* view : object.GetAllInTree<UIBase>()) {
        if (view == page.Get() || view->Self().IsActive()) TimeManager::Instance().ClearTime(view);
    }
    object.Destroy();
}

}  // namespace

void GameUICtr::OpenUI(std::string_view uiName, const ParamList& param) {
    const Entry top = TopOtherThan(uiName);
    if (const Entry* found = Find(uiName)) {
        const Entry open = *found;
        Tell(top.page, &UIPage::OnBeHide, param);
        PlaceAbove(*open.object, top.object);
        Tell(open.page, &UIPage::OnOpend, param);
        return;
    }
    const Entry placeholder{std::string(uiName), Object::Create(std::string(uiName), &RootCanvas())};
    PlaceAbove(*placeholder.object, top.object);
    EditTable().push_back(placeholder);
    Load(placeholder, top.page, param);
}

engine::Task<> GameUICtr::Load(Entry placeholder, Handle<UIPage> covered, ParamList param) {
    const Handle<Object> instance = co_await LoadUIAssets(placeholder.name);
    if (!instance) co_return;
    Table& entries = EditTable();
    const auto entry = std::ranges::find(entries, placeholder.object, &Entry::object);
    if (entry == entries.end()) co_return instance->DestroyNow();

    UIPage& page = AdoptPage(*instance, placeholder.name);
    *entry = {placeholder.name, instance, page};
    PlaceAbove(*instance, placeholder.object);
    placeholder.object->DestroyNow();
    Tell(covered, &UIPage::OnBeHide, param);
    OpenNew(page, param);
}

void GameUICtr::OpenAndCloseOtherUI(std::string_view uiName, const ParamList& param) {
    const auto open = table;
    for (const Entry& entry : *open) {
        if (entry.name != uiName) CloseUI(entry.name, param);
    }
    OpenUI(uiName, param);
}

void GameUICtr::CloseUI(std::string_view uiName, const ParamList& param) {
    const Entry* found = Find(uiName);
    if (!found) return;
    // Out of the table first, so that a page that closes itself again from OnClose does no harm.
    const Entry closing = *found;
    std::erase_if(EditTable(), [&](const Entry& entry) { return entry.object == closing.object; });
    closing.object->SetSiblingIndex(0);
    Dismiss(*closing.object, closing.page, param);
    Tell(TopOtherThan(closing.name).page, &UIPage::OnReShow, param);
}

void GameUICtr::CloseAll(const ParamList& param) {
    const auto open = table;
    for (const Entry& entry : *open) CloseUI(entry.name, param);
}

UIPage* GameUICtr::FindPage(std::string_view uiName) const {
    const Entry* entry = Find(uiName);
    return entry ? entry->page.Get() : nullptr;
}

engine::Task<Handle<Object>> GameUICtr::LoadUIAssets(std::string_view uiName) {
    return ResourcesTool::Instance().LoadUIAssest(uiName);
}

void GameUICtr::SendEventToSceneManager(std::string_view eventName, const ParamList& param) const {
    SceneBase* manager = SceneBase::Active();
    if (!manager) return engine::Log::Error("The event {} finds no scene manager", eventName);
    manager->Receive(eventName, "UIEvent", param);
}

void GameUICtr::SendEventToUI(std::string_view uiname, std::string_view eventName, const ParamList& param) const {
    const Entry* entry = Find(uiname);
    if (!entry) return;
    if (!entry->page) return engine::Log::Error("The event {} finds the page {} still loading", eventName, uiname);
    entry->page->Receive(eventName, "UIEvent", param);
}

void GameUICtr::SendEventToPages(std::string_view eventName, const ParamList& param) const {
    const auto receivers = table;
    for (const Entry& entry : *receivers) {
        if (entry.page) entry.page->Receive(eventName, "CtrEvent", param);
    }
}

engine::Task<> GameUICtr::OpenChangeSceneUI(std::string uiName, ParamList param) {
    const Handle<Object> instance = co_await LoadUIAssets(uiName);
    UIPage& page = AdoptPage(*instance, uiName);
    PlaceAbove(*instance, TopOtherThan(uiName).object);
    transitionPages.emplace_back(page);
    OpenNew(page, param);
}

void GameUICtr::CloseChangeSceneUI(std::string_view uiName, const ParamList& param) {
    for (const Handle<UIPage> page : std::vector(transitionPages)) {
        if (page && page->Self().Name() == uiName) Dismiss(page->Self(), page, param);
    }
    std::erase_if(transitionPages, [](Handle<UIPage> page) { return !page || page->Self().IsDoomed(); });
}

void GameUICtr::LiftChangeSceneUI() {
    for (const Handle<UIPage> page : transitionPages) {
        if (!page) continue;
        page->Self().SetParent(nullptr, engine::Keep::Local);
        page->Self().KeepAcrossScenes();
    }
}

void GameUICtr::LowerChangeSceneUI() {
    for (const Handle<UIPage> page : transitionPages) {
        if (page) engine::Guarded(page, [page] { page->ResetView(); });
    }
}

// An entry whose object went with its scene counts as closed, here and below.
const GameUICtr::Entry* GameUICtr::Find(std::string_view uiName) const {
    const auto found =
        std::ranges::find_if(*table, [&](const Entry& each) { return each.object && each.name == uiName; });
    return found == table->end() ? nullptr : &*found;
}

GameUICtr::Entry GameUICtr::TopOtherThan(std::string_view uiName) const {
    Entry top;
    for (const Entry& entry : *table) {
        if (!entry.object || entry.name == uiName) continue;
        if (!top.object || entry.object->SiblingIndex() > top.object->SiblingIndex()) top = entry;
    }
    return top;
}

GameUICtr::Table& GameUICtr::EditTable() {
    if (table.use_count() > 1) table = std::make_shared<Table>(*table);
    std::erase_if(*table, [](const Entry& entry) { return !entry.object; });
    return *table;
}

}  // namespace ravlo
