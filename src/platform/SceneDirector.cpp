/*
 * Steps the current scene and replaces it between frames. A load merely records an index that
 * runFrame acts on last, so a controller asking for another scene is not destroyed while its own
 * code runs. Kept objects are moved out of the controller and therefore outlast it.
 */
#include "platform/SceneDirector.h"

#include <algorithm>

namespace quiz {

SceneDirector::SceneDirector(EventLog& log, MainThreadQueue& mainThread)
    : log_(log), mainThread_(mainThread) {}

SceneDirector::~SceneDirector() { controller_.reset(); }

void SceneDirector::startNow(int index) {
  pending_.reset();
  switchTo(index);
}

void SceneDirector::runFrame() {
  if (controller_) {
    controller_->frame();
    controller_->routines().tick();
  }
  mainThread_.runDue();
  if (pending_) {
    int index = *pending_;
    // Cleared before the switch, so a load requested by the new scene's start stays pending until
    // the end of the next frame.
    pending_.reset();
    switchTo(index);
  }
}

void SceneDirector::switchTo(int index) {
  // Reports meant for the old scene's objects must not reach the new one.
  mainThread_.clear();
  controller_.reset();
  // Set before the factory and start run, so both already see the new index through current().
  current_ = index;
  controller_ = factory_(index);
  log_.write("scene " + std::to_string(index));
  controller_->start();
}

void SceneDirector::keepAlive(SceneObject& object) {
  if (!controller_) return;
  // Has to precede the tag purge below, which would otherwise destroy a tagged object that is kept
  // already and passed in again.
  for (const auto& group : kept_)
    if (group.front().get() == &object) return;
  // One kept object per tag, so a later lookup finds the newest.
  if (!object.tag.empty())
    std::erase_if(kept_, [&](const auto& group) { return group.front()->tag == object.tag; });
  kept_.push_back(controller_->scene().detach(object));
}

SceneObject* SceneDirector::findByTag(const std::string& tag) {
  if (controller_)
    if (SceneObject* found = controller_->scene().findByTag(tag)) return found;
  for (const auto& group : kept_)
    for (const auto& kept : group)
      if (kept->tag == tag) return kept.get();
  return nullptr;
}

}  // namespace quiz
