// The page stack. Open pages are children of "Canvas", the last on top; their order is kept nowhere else.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/object.h"
#include "framework/events/names.h"
#include "framework/events/param_list.h"
#include "framework/util/singleton.h"

namespace ravlo {

class UIPage;

class GameUICtr : public Singleton<GameUICtr> {
public:
    // While its template loads, a page is an empty placeholder object without a UIPage.
    struct Entry {
        std::string name;
        engine::Handle<engine::Object> object;
        engine::Handle<UIPage> page;
    };
    using Table = std::vector<Entry>;

    // Opens the page on top, in a later frame. One that is open already comes to the top and is opened again.
    void OpenUI(std::string_view uiName, const ParamList& param = {});
    void OpenAndCloseOtherUI(std::string_view uiName, const ParamList& param = {});
    // Whichever page is then on top gets OnReShow.
    void CloseUI(std::string_view uiName, const ParamList& param = {});
    void CloseAll(const ParamList& param = {});

    // In the order in which they were first asked for.
    const Table& OpenUIPage() const { return *table; }
    // Null unless it is loaded and open.
    UIPage* FindPage(std::string_view uiName) const;

    engine::Task<engine::Handle<engine::Object>> LoadUIAssets(std::string_view uiName);

    // These call <eventName>UIEvent, and the last <eventName>CtrEvent, where there is one. A failure reaches the
    // sender.
    void SendEventToSceneManager(std::string_view eventName, const ParamList& param = {}) const;
    void SendEventToUI(std::string_view uiname, std::string_view eventName, const ParamList& param = {}) const;
    void SendEventToPages(std::string_view eventName, const ParamList& param) const;

    // The transition page lies above the stack without being part of it.
    engine::Task<> OpenChangeSceneUI(std::string uiName, ParamList param = {});
    void CloseChangeSceneUI(std::string_view uiName, const ParamList& param = {});
    // These two carry it from the old scene's canvas to the new one's.
    void LiftChangeSceneUI();
    void LowerChangeSceneUI();

private:
    const Entry* Find(std::string_view uiName) const;
    Entry TopOtherThan(std::string_view uiName) const;
    Table& EditTable();
    engine::Task<> Load(Entry placeholder, engine::Handle<UIPage> covered, ParamList param);

    // Replaced rather than changed while anyone walks it, so an event needs no copy of its receivers.
    std::shared_ptr<Table> table = std::make_shared<Table>();
    std::vector<engine::Handle<UIPage>> transitionPages;
};

}  // namespace ravlo
