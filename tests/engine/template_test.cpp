/*
 * Follows content from text to living objects. Formulas are worked out against a scope of names,
 * templates turn JSON documents into object trees, and scenes swap one such tree for another. Most
 * tests build through Make and inspect the tree that results. The faulty documents must each raise
 * an Error with a telling message and leave no object behind. Scene loading also needs frames to
 * run before its outcome can be seen.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/expression.h"
#include "engine/assets/templates.h"
#include "engine/physics/trigger_box.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Object& Make(const char* document) { return Templates::InstantiateDocument(Json::Parse(document)); }

TEST(Formula, WorksOutValuesOfEveryKind) {
    const Scope scope{.names = Json::Parse(R"({"i": 3, "row": {"tints": ["red", "jade"]}, "none": null})")};
    // Division groups from the left, so 8 / 4 / 2 is 1 and the first sum is 1 + 6 - 1. The
    // remainder of -4 by 3 is 2, not -1. A choice does not trip over 1 / 0 in the branch it
    // leaves, and || yields the operand itself, not a boolean. With i = 3, tints[3 % 2] is "jade".
    // Angles are in degrees: sin(30) is 0.5, so floor(5 + 0.5) is 5.
    const std::pair<const char*, const char*> cases[] = {
        {"=1 + 2 * i - 8 / 4 / 2", "6"},
        {"=-(i + 1) % 3", "2"},
        {"=i >= 3 && !none ? 'big' : 1 / 0", "\"big\""},
        {"=none || [i, max(i, 4.5)]", "[3,4.5]"},
        {"$row.tints[i % count(row.tints)]", "\"jade\""},
        {"Kit/${row.tints[0]}_${i * 2}", "\"Kit/red_6\""},
        {"=floor(10 * sin(30) + 0.5)", "5"},
        {"=hash(i) == hash(3) && hash(i) != hash(4)", "true"},
    };
    // One budget is passed to all the cases, so it has to last for their combined work.
    Budget budget;
    for (const auto& [formula, expected] : cases) {
        EXPECT_EQ(Substitute(formula, scope, budget).Dump(), expected) << formula;
    }
}

TEST(Template, ExtendsPatchesAndRepeats) {
    // The repeat counts i from 0 to 3 and the condition drops i = 1, which leaves three lamps. For
    // lamp3 both column and row are 1, so it stands at 4 on x and z, and its height argument is 3
    // + 1 = 4.
    const Object& street = Make(R"({"params": {"gap": 4}, "children": [{
        "repeat": [2, 2], "when": "=i != 1", "name": "lamp${i}", "position": ["=column * gap", 0, "=row * gap"],
        "extends": "Documents/Lamp", "with": {"height": "=i + 1"}, "TriggerBox": {"center": null},
        "patch": {"bulb": {"active": false}}, "children": [{"name": "moth"}]}]})");

    ASSERT_EQ(street.ChildCount(), 3);
    const Object& lamp = street.Child("lamp3");
    EXPECT_EQ(lamp.Child("shade/bulb").Position(), Vec3(4, 8, 4));
    EXPECT_FALSE(lamp.Child("shade/bulb").IsActive());
    // The template's own child comes first and the added one follows it, hence index 1.
    EXPECT_EQ(lamp.Child(1).Name(), "moth");
    EXPECT_EQ(lamp.Require<TriggerBox>().Size(), Vec3(1, 4, 1));
    // A null setting leaves the component's default in place, here zero.
    EXPECT_EQ(lamp.Require<TriggerBox>().Center(), Vec3(0));
}

TEST(Template, AVariantIsARowOfArguments) {
    // The number at the end of the name picks the variant of Lamp. The folder prefix and the
    // extension are accepted as part of the address, and the given position is the one the object
    // ends up with.
    const Object& lamp = Templates::Instantiate("Assets/Documents/Lamp7.prefab", {.position = Vec3(1, 2, 3)});
    EXPECT_EQ(lamp.Name(), "Lamp7");
    EXPECT_EQ(lamp.Tag(), "tall");
    EXPECT_EQ(lamp.Position(), Vec3(1, 2, 3));
}

TEST(Template, AFaultNamesItsPlaceAndLeavesNothingBehind) {
    // Each message leads from the node to the component and the setting at fault. Several cases
    // stay small as text but grow when expanded: 999 repeats within 999 ask for 998001 nodes, and
    // counting them must stop it even though "when" would drop them all. The lists nest nine by
    // nine through seven names, so "g" would hold 9^7 = 4782969 ones. In the last case the stray
    // brace is the ninth character of its second line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "a", "TriggerBox": {"size": "big"}}]})", "a: TriggerBox: size: expected 3 numbers"},
        {R"({"TriggerBox": {"centre": 1}})", "unknown setting \"centre\""},
        {R"({"Gadget": {}})", "Gadget: there is no such component"},
        {R"({"scale": "=1 +"})", "scale: 1 +: it ends too early"},
        {R"({"scale": "$size"})", "no parameter \"size\""},
        {R"({"extends": "Documents/Lamp", "with": {"hight": 2}})", "Documents/Lamp: it has no parameter \"hight\""},
        {R"({"extends": "Documents/Lamp", "patch": {"wick": {}}})", "wick: there is no such node"},
        {R"({"extends": "Documents/Lamp8"})", "has no variant 8"},
        {R"({"extends": "Documents/Circular"})", "extends or holds itself"},
        {R"({"children": [{"repeat": [100000, 100000]}]})", "a sensible count"},
        {R"({"children": [{"repeat": 999, "children": [{"repeat": 999, "when": false}]}]})", "grows too large"},
        {R"({"params": {"a": "=[1,1,1,1,1,1,1,1,1]", "b": "=[a,a,a,a,a,a,a,a,a]", "c": "=[b,b,b,b,b,b,b,b,b]",
                        "d": "=[c,c,c,c,c,c,c,c,c]", "e": "=[d,d,d,d,d,d,d,d,d]", "f": "=[e,e,e,e,e,e,e,e,e]",
                        "g": "=[f,f,f,f,f,f,f,f,f]"}})",
         "grows too large"},
        {R"({"params": {"kin": [{"children": "='$kin'"}]}, "children": "$kin"})", "extends or holds itself"},
        {R"({"Animator": {"clips": {"Hop": {"length": 1, "next": "Skip"}}}})", "Hop: next: there is no clip"},
        {R"({"Particles": {"sprays": [{"picture": "Fx/glow", "count": 2000000000}]}})", "count: must be at most"},
        {R"({"Text": {"size": 3e-45}})", "size must be at least 1"},
        {R"({"Text": {"outline": 1e6}})", "outline: it is a share"},
        {R"({"Canvas": {"design": [-750, 1334]}})", "design: each side"},
        {R"({"Canvas": {"match": 1e9}})", "match: must be from 0 to 1"},
        {R"({"FlatBody": {"boxes": [{"size": 3e38}]}})", "size: must be from"},
        {R"({"FlatBody": {"boxes": [{"size": 1, "center": 1e9}]}})", "center: must be from"},
        {R"({"FlatBody": {"group": -2147483648}})", "group: must be from"},
        {R"({"Rect": {"size": 3e38}, "children": [{"Rect": {"stretch": true, "margin": -3e38}}]})", "beyond measure"},
        {"{\n\"name\": }", "line 2, column 9"},
    };
    for (const auto& [document, message] : cases) {
        EXPECT_THAT([&] { Make(document); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
    // Some of the faults lie in children or late settings, after parts of the tree may have been
    // built, so the count shows that those parts are gone too.
    EXPECT_EQ(Object::Count(), 0u);
}

TEST(Assets, NoAddressLeavesTheFolder) {
    // An assertion and not an expectation, because the last check dereferences this result.
    ASSERT_TRUE(Assets::Locate("Documents/Lamp"));
    EXPECT_FALSE(Assets::Locate("../CMakePresets.json"));
    EXPECT_FALSE(Assets::Locate("Assets/Documents/../../../CMakePresets.json"));
    // A location that was found is not itself an address, so feeding it back must find nothing.
    EXPECT_FALSE(Assets::Locate(*Assets::Locate("Documents/Lamp")));
}

TEST(Scene, ALoadReplacesAllButKeptObjectsAndAFailedLoadNothing) {
    // Handles turn false once their object is gone, so they can be asked safely after the scene
    // has changed.
    const Handle<Object> old = Object::Create("old");
    const Handle<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    const Owner oldScene = Scene::Lifetime();

    const auto failed = Scene::Load("Documents/Nowhere");
    // The load does its work as frames run, and a failure is kept until Result is asked for.
    test::RunFrames();
    EXPECT_THROW(failed.Result(), Error);
    // The failed load must not have cleared the scene it was meant to replace.
    EXPECT_TRUE(old);

    Scene::Load("Documents/Room");
    test::RunFrames();
    EXPECT_FALSE(old);
    // What is tied to the old scene's lifetime ends with it, even though the kept object lives on.
    EXPECT_FALSE(oldScene.IsAlive());
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Name(), "Documents/Room");
    EXPECT_EQ(Scene::Require("bulb").Describe(), "second/shade/bulb");
}

}  // namespace
}  // namespace engine
