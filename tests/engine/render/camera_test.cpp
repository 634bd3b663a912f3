/*
 * Checks camera mathematics without drawing anything. MakeCamera gives the tests a known view at
 * the origin, and the expected pixels are worked out by hand from it. Projection is also compared
 * with the view-projection matrix and undone again, so the separate routes between world and
 * screen must agree. The last tests cover culling by spheres and the choice of the main camera.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.02f) << actual.x << " " << actual.y << " " << actual.z;
}

Camera& MakeCamera(Projection projection) {
    // The screen is half as wide as it is high. With an orthographic size of 10 the view is 20
    // units high and 10 wide, which makes 50 pixels to the unit.
    Screen::SetSize({500, 1000});
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.projection = projection;
    camera.orthographicSize = 10;
    camera.fieldOfView = 90;
    return camera;
}

TEST(Camera, ProjectsToPixelsFromTheBottomLeft) {
    const Camera& flat = MakeCamera(Projection::Orthographic);
    ExpectNear(flat.WorldToScreen({5, 10, 40}), {500, 1000, 40});

    const Camera& deep = MakeCamera(Projection::Perspective);
    // At 90 degrees half the view's height equals the depth, so at depth 40 a unit is 500 / 40 =
    // 12.5 pixels: 250 + 5 * 12.5 = 312.5 and 500 + 10 * 12.5 = 625.
    ExpectNear(deep.WorldToScreen({5, 10, 40}), {312.5f, 625, 40});
    // At depth 0 the perspective divide has nothing to divide by, and the result must still be a
    // finite number.
    EXPECT_TRUE(std::isfinite(deep.WorldToScreen({1, 1, 0}).x));

    deep.Self().SetAngles({90, 0, 0});
    // Pitched by 90 degrees the camera looks down, so 10 below it becomes depth 10 and z becomes
    // up: 500 + 5 / 10 * 500 = 750.
    ExpectNear(deep.WorldToScreen({0, -10, 5}), {250, 750, 10});
}

TEST(Camera, ScreenPointsAgreeWithWhatIsDrawnAndLeadBack) {
    for (const Projection projection : {Projection::Orthographic, Projection::Perspective}) {
        const Camera& camera = MakeCamera(projection);
        camera.Self().SetPosition({19, 56, -80});
        camera.Self().SetAngles({36, -15, 4});
        const Vec3 point(3, 1, -7);

        const Vec3 screen = camera.WorldToScreen(point);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Clip coordinates run from -1 to 1 after the divide, so adding 1 and scaling by half the
        // screen gives pixels.
        ExpectNear({(Vec2(clip) / clip.w + 1.0f) * Vec2(250, 500), screen.z}, screen);
        ExpectNear(camera.ScreenToWorld(screen), point);
    }
}

TEST(Camera, SeesSpheresThatReachIntoItsView) {
    struct Case {
        Projection projection;
        Vec3 center;
        bool seen;
    };
    // The spheres have radius 1. The flat view ends at x = 5, so a centre at 5.9 still reaches in
    // and 6.1 does not. The deep view's upper edge slopes at 45 degrees: at depth 50, a centre at
    // 51.3 is 1.3 / 1.414 = 0.92 from it, and 51.5 is 1.06 away.
    for (const auto& [projection, center, seen] : {
             Case{Projection::Orthographic, {5.9f, 0, 50}, true},
             Case{Projection::Orthographic, {6.1f, 0, 50}, false},
             Case{Projection::Orthographic, {0, -11.1f, 50}, false},
             Case{Projection::Orthographic, {0, 0, -2}, false},
             Case{Projection::Perspective, {0, 51.3f, 50}, true},
             Case{Projection::Perspective, {0, 51.5f, 50}, false},
             Case{Projection::Perspective, {0, 0, 4000}, false},
         }) {
        EXPECT_EQ(MakeCamera(projection).Viewpoint().Sees(center, 1), seen) << center.x << " " << center.y;
    }
}

TEST(Camera, TheMainOneIsTheFirstThatShowsTheWorldOnTheScreen) {
    // These two come first in creation order but cannot be the main camera: one shows no layers,
    // the other draws into a target instead of the screen.
    MakeCamera(Projection::Orthographic).layers = 0;
    MakeCamera(Projection::Orthographic).target = std::make_shared<RenderTarget>(8, 8);
    Camera& later = MakeCamera(Projection::Orthographic);
    // The camera with the lower order wins although it is created after this one.
    later.order = 1;
    Camera& first = MakeCamera(Projection::Orthographic);
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &later);
}

}  // namespace
}  // namespace engine
