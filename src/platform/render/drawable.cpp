/*
 * Reflects the camera's view size and shake, but not its background.
 */
#include "platform/render/drawable.hpp"

namespace tt {

void Camera::reflect(TypeBuilder<Camera>& b) { b.field("orthographicSize", &Camera::orthographicSize).field("shake", &Camera::shake, ValueRange{-5, 5}); }
TT_REGISTER(Camera)

}  // namespace tt
