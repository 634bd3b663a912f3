// The base of every page of the stack (docs/pages.md). An override calls its base first.
#pragma once

#include "framework/pages/ui_base.h"

namespace ravlo {

inline constexpr int TipMilliseconds = 1500;

class UIPage : public UIBase {
public:
    // At every opening, also when it was open already. The base asks for the adverts.
    virtual void OnOpend(const ParamList& param);
    // Another page has opened above it.
    virtual void OnBeHide(const ParamList& /*param*/) {}
    // It is the top page after another has closed.
    virtual void OnReShow(const ParamList& /*param*/) {}
    virtual void OnClose(const ParamList& /*param*/) {}

    void ResetView() override;
    // Makes it a child of the canvas, which it fills.
    void SetCanvasAndReset(engine::Object& canvas) const;

    // Closes this page. It and its fields last until the end of the frame.
    void Close(const ParamList& param = {}) const;
    static void OpenUI(std::string_view uiName, const ParamList& param = {});

    // Calls <eventName>UIEvent on another page, if that is open and has the handler.
    void SendEventToUI(std::string_view uiname, std::string_view eventName, const ParamList& param = {}) const;

    // As a toast and in a tip box over the page; with a time of 0 the box stays.
    void ShowTip(std::string_view content, int time = TipMilliseconds) const;
};

// The base of a widget inside a page, which indexes and binds its own children.
class UICommonBase : public UIBase {
public:
    void ShowTip(std::string_view content, int time = TipMilliseconds) const;
};

}  // namespace ravlo
