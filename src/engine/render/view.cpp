#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      right(rotation * Axis::Right),
      up(rotation * Axis::Up),
      forward(rotation * Axis::Forward),
      worldToClip(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)),
      isPerspective(projection[3][3] == 0) {
    const Mat4 rows = glm::transpose(worldToClip);
    auto* plane = planes.data();
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4 side : {rows[3] + rows[axis], rows[3] - rows[axis]}) *plane++ = side / glm::length(Vec3(side));
    }
}

}  // namespace engine
