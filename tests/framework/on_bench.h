// A test in the scene "Bench", on a screen as large as the design, so that a canvas unit is a pixel.
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/components.h"
#include "support/bench.h"
#include "support/canvas_fixture.h"
#include "support/log_watch.h"

namespace test {

class OnBench : public testing::Test {
protected:
    OnBench() {
        ravlo::RegisterFrameworkComponents();
        RegisterBench();
        engine::Screen::SetSize({750, 1334});
        engine::Scene::Load("Scenes/Bench");
        RunFrames(2);
        journal.clear();
    }

    // Puts a template, given as text, on the canvas.
    static engine::Object& Add(std::string_view node) {
        return engine::Templates::InstantiateDocument(engine::Json::Parse(node), {.parent = ravlo::RootCanvas()});
    }

    static std::string TextOf(engine::Object& root, std::string_view name) {
        return ravlo::ElementsOf(root).Element<engine::Text>(name).Content();
    }

    ravlo::UIPage& Open(std::string_view name) {
        pages.OpenUI(name);
        RunFrames();
        journal.clear();
        return *engine::Handle(pages.FindPage(name));
    }

    ravlo::GameUICtr& pages = ravlo::GameUICtr::Instance();
};

}  // namespace test
