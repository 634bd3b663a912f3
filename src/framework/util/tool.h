// Small stateless helpers: the calendar, numbers as text, geometry, objects and files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "framework/util/date_time.h"

namespace engine {
class Camera;
class Object;
struct Palette;
}  // namespace engine

namespace ravlo {

struct Tool {
    using Vec3 = engine::Vec3;
    using Objects = std::vector<engine::Handle<engine::Object>>;

    // --- The calendar. Weeks run from Monday to Sunday. ---

    static DateTime TimeStampToDateTime(TimeStamp stamp) { return DateTime(stamp); }
    // 0, with a warning, for a date that is not valid.
    static TimeStamp DateTimeToTimeStamp(DateTime dateTime);
    // 2023-10-29
    static std::string DateToString(DateTime dateTime);

    static DateTime GetDateTimeMonthFirstDay(DateTime dateTime);  // at 00:00:00
    static DateTime GetDateTimeMonthLastDay(DateTime dateTime);   // at 23:59:59
    // These two keep the time of day.
    static DateTime GetDateTimeWeekFirstDayMon();
    static DateTime GetDateTimeWeekLastDaySun(DateTime dateTime = DateTime::Now());

    // Whether the stamp lies on an earlier UTC day, or in an earlier UTC month, than now.
    static bool CheckNextDayTime(TimeStamp stamp);
    static bool CheckNextMonthTime(TimeStamp stamp);

    static std::string SecondToStringMinute(int seconds);  // 01:15, without the hours
    static std::string SecondToString(int seconds);        // 00:01:15

    // --- Numbers ---

    // 999, 1.2K, 3M: with at most `remain` decimals.
    static std::string GetNumberAbbreviation(int number, int remain = 1);
    // The English ordinal's ending.
    static std::string_view GetNumberSuffix(int number);
    // The Chinese numerals up to fourteen, and "无" for any other number.
    static std::string IntToString(int index);
    static std::string ConvertToChineseNumber(int number);
    // The Chinese word for ten to that power.
    static std::string GetUnit(int weight);

    static constexpr float MsToKh(float speed) { return speed * 3.6f; }
    static constexpr float KhToMs(float speed) { return speed * 0.27777f; }

    // --- Geometry ---

    // The SQUARE of the distance.
    static float Distance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
    // From a point to the endless line through two others.
    static float GetLineDistancePoint(Vec3 point, Vec3 lineA, Vec3 lineB);
    // The turn about the vertical that faces from one point to the other.
    static engine::Quat GetDirAngle(Vec3 from, Vec3 to) { return engine::YawRotation(to - from); }
    // Whatever its height.
    static bool PositionInBounds(Vec3 position, const engine::Bounds& bounds);

    // --- Objects ---

    // The size of the box around all meshes on and below it.
    static Vec3 GetModSize(engine::Object& object);
    // Depth first, beginning with the object itself.
    static engine::Object* FindObjectByName(std::string_view name, engine::Object& object);
    static void FindObjectsByName(std::string_view name, engine::Object& object, Objects& outList);

    // A mesh's material is its palette, and its colour the tint over that.
    static void ChangeMaterial(const Objects& objects, const engine::Palette& material);
    static void ChangeMaterialColor(const Objects& objects, std::string_view color);
    // Replaces the children of each by an instance of the world template.
    static engine::Task<> ChangeMode(Objects objects, std::string address);

    // --- Files. Both throw on failure. ---

    static std::string ReadJson(const std::string& path);
    static void CreateFile(const std::string& path, const std::string& name, std::string_view text);
};

struct PositionConvert {
    static engine::Vec2 UIPointToScreenPoint(engine::Vec3 worldPoint, const engine::Camera& camera);
};

}  // namespace ravlo
