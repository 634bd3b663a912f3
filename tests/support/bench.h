// A scene manager and pages that write down what happens to them, for tests of the framework.
#pragma once

#include <utility>

#include "engine/scene/registry.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/page_layout.h"
#include "framework/pages/ui_page.h"
#include "framework/scenes/scene_base.h"

namespace test {

using Lines = std::vector<std::string>;

// Keeps one journal, shared by all who include it, in which the bench manager and pages write a
// line for each callback they receive. A test registers the classes, drives the framework, then
// compares the lines from Happened, which also empties the journal. Lines left over from an
// earlier step would show up in the next comparison, so take them first.
inline Lines journal;

// What has happened since the last call.
inline Lines Happened() { return std::exchange(journal, {}); }

// "A opened 7": who, what, and the first parameter if that is a number.
inline void Note(const engine::Component& who, std::string_view what, const ravlo::ParamList& param = {}) {
    const std::string& name = who.Self().Name();
    // Drops everything up to the first underscore: "Bench_A" becomes "A". Without one, `npos + 1`
    // wraps to 0 and the whole name stays.
    std::string line = fmt::format("{} {}", name.substr(name.find('_') + 1), what);
    // The checks run in this order so that At and Get are reached only when there is a first
    // parameter and it is an int.
    if (param.Has(0) && param.At(0).Is<int>()) line += fmt::format(" {}", param.Get<int>(0));
    journal.push_back(line);
}

class BenchManager : public ravlo::SceneBase {
public:
    void Init() override { Note(*this, "init"); }
    void OnOpend(const ravlo::ParamList& param) override { Note(*this, "opened", param); }
    void OnClose(const ravlo::ParamList& param) override { Note(*this, "closed", param); }
    void PingUIEvent(int number) const { Note(*this, "pinged", {number}); }

    RAVLO_HANDLERS(SceneBase, PingUIEvent);
};

class BenchPage : public ravlo::UIPage {
public:
    void InitView() override { Note(*this, "view"); }
    void OnOpend(const ravlo::ParamList& param) override {
        // The base class does its own work first, so whatever that writes comes before "opened".
        UIPage::OnOpend(param);
        Note(*this, "opened", param);
    }
    void OnBeHide(const ravlo::ParamList&) override { Note(*this, "covered"); }
    void OnReShow(const ravlo::ParamList&) override { Note(*this, "uncovered"); }
    void OnClose(const ravlo::ParamList& param) override { Note(*this, "closed", param); }

    void PingUIEvent(int number) const { Note(*this, "pinged", {number}); }
    void RunCtrEvent(const ravlo::Action& action) const {
        // Noted before the action runs, so lines that the action causes follow "ran".
        Note(*this, "ran");
        action();
    }
    void closeBtnClickEvent() const {
        // Noted before Close, so that "clicked" precedes the "closed" it leads to.
        Note(*this, "clicked");
        Close();
    }

    RAVLO_HANDLERS(UIPage, PingUIEvent, RunCtrEvent, closeBtnClickEvent);
};

inline void RegisterBench() {
    // Documents and pages that name these components can be built only after this.
    engine::RegisterComponent<BenchManager>("BenchManager");
    engine::RegisterComponent<BenchPage>("BenchPage");
}

// The canvas's children, the topmost last.
inline Lines Stack() {
    Lines names;
    for (const engine::Object* child : ravlo::RootCanvas().Children()) names.push_back(child->Name());
    return names;
}

}  // namespace test
