// Changes the scene behind the transition page, and carries the scene manager's events to the pages.
#pragma once

#include "engine/scene/scene.h"
#include "framework/scenes/scene_base.h"
#include "framework/util/singleton.h"

namespace ravlo {

class SceneController : public Singleton<SceneController> {
public:
    using LoadMode = engine::LoadMode;

    // Closes the present manager, covers the screen, loads the scene and opens its manager T with `param`. The cover
    // stays until that manager calls LoadSceneHide. Ignored while another change is under way.
    template <class T>
    void LoadScene(std::string_view sceneName, LoadMode mode = LoadMode::Single, ParamList param = {}) {
        Begin(param, [=, this, name = std::string(sceneName)] { LoadSceneOver<T>(name, mode, param); });
    }

    // The half that the transition page runs once it covers the screen.
    template <class T>
    void LoadSceneOver(std::string_view sceneName, LoadMode mode, ParamList param) {
        Swap(std::string(sceneName), mode, [this, param] {
            Silence();
            FindActiveSceneBase<T>().OnOpend(param);
        });
    }

    // The same two halves, but sounds play on and the transition page is opened afresh over the new scene.
    template <class T>
    void LoadSceneWait(std::string_view sceneName, LoadMode mode = LoadMode::Single, ParamList param = {}) {
        Begin(param, [=, this, name = std::string(sceneName)] { LoadSceneOverAsync<T>(name, mode, param); });
    }

    template <class T>
    void LoadSceneOverAsync(std::string_view sceneName, LoadMode mode, ParamList param) {
        Swap(std::string(sceneName), mode, [this, param] {
            FindActiveSceneBase<T>().OnOpend(param);
            Cover({});
        });
    }

    void LoadSceneHide();
    // From LoadScene until the new manager is opened.
    bool IsChanging() const { return changing; }

    // Null when the scene has no manager.
    SceneBase* FindActiveSceneBase() const { return SceneBase::Active(); }

    // Makes a T, on an object of its own, when the scene's manager is none.
    template <class T>
    T& FindActiveSceneBase() const {
        T* manager = SceneBase::Active<T>();
        return manager ? *manager : engine::Object::Create(std::string(SceneBase::ObjectName)).Add<T>();
    }

    // Calls <eventName>CtrEvent on the pages that are open at this moment. A failure reaches the sender.
    void SendEventToUI(std::string_view eventName, const ParamList& param = {}) const;

    bool IsFirstApp = true;    // until the menu has run the start-up
    bool IsGuildShow = false;  // the gift page has had its one chance to open by itself
    bool Loadinged = false;    // the menu has been ready once

private:
    void Begin(const ParamList& param, Action covered);
    engine::Task<> Cover(ParamList param);
    engine::Task<> Swap(std::string sceneName, LoadMode mode, Action loaded);
    static void Silence();

    bool changing = false;
};

}  // namespace ravlo
