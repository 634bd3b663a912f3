// The base of a scene's manager, the component on the object "SceneManager". Pages reach it through the handlers that
// it publishes under an event's name followed by "UIEvent".
#pragma once

#include "engine/scene/object.h"
#include "framework/events/handler_table.h"
#include "framework/events/names.h"

namespace ravlo {

class SceneBase : public engine::Component, public EventReceiver {
public:
    static constexpr std::string_view ObjectName = "SceneManager";

    // The running scene's manager if it is a T, else null. Cheap enough for every frame.
    template <class T = SceneBase>
    static T* Active() {
        return dynamic_cast<T*>(Current());
    }

    // When it is created.
    virtual void Init() {}
    // Before its first frame.
    virtual void InitView() {}
    // When a scene change has brought it; not in the scene that the program starts in.
    virtual void OnOpend(const ParamList& /*param*/) {}
    // When the next scene change begins, with that change's parameters.
    virtual void OnClose(const ParamList& /*param*/) {}

    // Calls <eventName>CtrEvent on every open page that has it.
    void SendEventToUI(std::string_view eventName, const ParamList& param = {}) const;

    // On a wide screen the canvas follows the height, so that no page is cut off.
    void AdapterCanvas() const;

    void OnCreate() final;
    void OnFirstFrame() final { InitView(); }
    void OnDestroy() override;

private:
    static SceneBase* Current();
};

}  // namespace ravlo
