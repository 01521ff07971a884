#pragma once
#include "platform/scene/Scene.h"

namespace quiz::sdl {

// Whether a scene point lies on the object's own rectangle (size x scale,
// centred on its world position).
bool covers(const SceneObject& object, Vec2 point);

// What a tap at `point` reaches: the topmost visible object under it that is
// a button or an input field (a picture inside a button counts as the
// button). A picture drawn above it, or a disabled button, stops the tap:
// then nothing is reached. Labels and fully transparent pictures let taps
// through.
SceneObject* tapTarget(const Scene& scene, Vec2 point);

}  // namespace quiz::sdl
