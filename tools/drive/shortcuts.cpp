/*
 * Builds instructions and checks that call the scene and page controllers directly, with no input
 * events. The words and the JSON list are parsed along with the script, and the functions returned
 * here act when its run reaches the line. Both page checks go through FindPage, which throws for a
 * name that has no prefab, so a misspelt page is not taken for a closed one.
 */
#include "drive/shortcuts.h"

#include "drive/path.h"
#include "engine/assets/assets.h"
#include "engine/core/settings.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/ui_page.h"
#include "framework/scenes/scene_controller.h"
#include "framework/util/match_records.h"

namespace ravlo::drive {

using namespace engine;

namespace {

// Fields left out get the defaults below: {"kills": 3} becomes a row that is not the player, named
// Rival, with 3 kills, level 1 and skin 0.
std::vector<GameRoleInfo> ToRanking(const Json& rows) {
    std::vector<GameRoleInfo> ranking;
    for (const Json& row : rows.Items()) {
        Settings fields(row);
        ranking.push_back({.IsPlayer = fields.Get("player", false),
                           .Kill = fields.Get("kills", 0),
                           .Level = fields.Get("level", 1),
                           .NickName = fields.Get<std::string>("name", "Rival"),
                           .SkinIndex = fields.Get("skin", 0)});
        // Comes after all the Gets, so that a field which none of them asked for, such as a
        // misspelt one, is refused and not quietly replaced by its default.
        fields.RejectUnknown();
    }
    return ranking;
}

// Integers are tested for before other numbers, so 3 arrives as an int and 3.5 as a float. A list
// is taken as a ranking whatever it holds, and what passes none of the tests is read as text.
Param ToParam(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsList()) return ToRanking(json);
    if (json.IsBool()) return json.Bool();
    if (json.IsInteger()) return json.As<int>();
    if (json.IsNumber()) return json.As<float>();
    return json.Text();
}

ParamList ParseParams(Words& words) {
    // Takes the whole rest of the line, since JSON may contain blanks. Other arguments must
    // therefore be read before this.
    const Json list = Json::Parse(words.AtEnd() ? "[]" : words.Rest());
    ParamList params;
    for (const Json& item : list.Items()) params.Add(ToParam(item));
    return params;
}

// Goes by the scene and not by the page stack, which the transition page is no part of. A page that is still loading
// is an object without a UIPage.
Object* FindPage(const std::string& name) {
    if (!Assets::Locate("UI/UIPrefabs/" + name)) throw Error("there is no page of that name");
    return Path(name).Find();
}

}  // namespace

Instruction LoadScene(Words& words) {
    return [scene = words.Word("SCENE")](Game&) { SceneController::Instance().LoadScene<SceneBase>(scene); };
}

Instruction OpenPage(Words& words) {
    const std::string name = words.Word("NAME");
    return [name, params = ParseParams(words)](Game&) { GameUICtr::Instance().OpenUI(name, params); };
}

Instruction SendEvent(Words& words) {
    const std::string event = words.Word("EVENT");
    return [event, params = ParseParams(words)](Game&) {
        const SceneBase* manager = SceneBase::Active();
        // The error is only for a manager that lacks the handler. With no active manager the event
        // is sent on all the same.
        if (manager && !manager->Handlers().Find(event, "UIEvent")) throw Error("the scene manager has no such event");
        GameUICtr::Instance().SendEventToSceneManager(event, params);
    };
}

Check PageIsOpen(Words& words) {
    return [name = words.Word("PAGE")](Game&) -> Verdict {
        const Object* page = FindPage(name);
        if (!page) return {false, "it is closed"};
        // The object alone is not enough: the page is open once it has its UIPage and a parent.
        return {page->Get<UIPage>() && page->Parent(), "it is still loading"};
    };
}

Check PageIsClosed(Words& words) {
    // A page that is still loading already has its object, so for that while neither this check
    // nor PageIsOpen holds.
    return [name = words.Word("PAGE")](Game&) { return Verdict{!FindPage(name), "it is open"}; };
}

}  // namespace ravlo::drive
