/*
 * Reflects the camera's orthographicSize alone; background is not in the field list.
 */
#include "platform/render/drawable.hpp"

namespace tt {

void Camera::reflect(TypeBuilder<Camera>& b) { b.field("orthographicSize", &Camera::orthographicSize); }
TT_REGISTER(Camera)

}  // namespace tt
