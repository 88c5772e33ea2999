#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace tt {

// What the system around the game tells it. The host turns the OS's own events into these.
enum class AppEvent {
  Suspended,       // gone to the background, minimized or lost the focus: the player is not looking
  Resumed,         // back in front with the focus
  LowMemory,       // the system is short of memory: let go of what can be made again
  GamepadAdded,
  GamepadRemoved,
};

// The listeners of app events. The host sends on the frame loop's thread, between frames; listeners run
// at once, in the order they registered. Suspended and Resumed are each sent once per change, however
// many OS events say the same thing.
class AppEvents {
 public:
  using Listener = std::function<void(AppEvent)>;

  // Keeps its listener registered while it lives. A copy listens to nothing (a copied component registers
  // its own); it is safe to outlive the AppEvents it came from.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) { return *this; }
    Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        reset();
        state_ = std::move(o.state_);
        id_ = o.id_;
        o.id_ = 0;
      }
      return *this;
    }
    ~Subscription() { reset(); }
    void reset();
    bool active() const { return id_ != 0 && !state_.expired(); }

   private:
    friend class AppEvents;
    std::weak_ptr<std::vector<std::pair<int, Listener>>> state_;
    int id_ = 0;
  };

  [[nodiscard]] Subscription listen(Listener fn);
  void send(AppEvent e);
  bool suspended() const { return suspended_; }

 private:
  std::shared_ptr<std::vector<std::pair<int, Listener>>> listeners_ =
      std::make_shared<std::vector<std::pair<int, Listener>>>();
  int nextId_ = 1;
  bool suspended_ = false;
};

inline void AppEvents::Subscription::reset() {
  if (auto list = state_.lock())
    for (auto it = list->begin(); it != list->end(); ++it)
      if (it->first == id_) {
        list->erase(it);
        break;
      }
  state_.reset();
  id_ = 0;
}

inline AppEvents::Subscription AppEvents::listen(Listener fn) {
  Subscription s;
  s.id_ = nextId_++;
  s.state_ = listeners_;
  listeners_->emplace_back(s.id_, std::move(fn));
  return s;
}

inline void AppEvents::send(AppEvent e) {
  if (e == AppEvent::Suspended || e == AppEvent::Resumed) {
    bool suspend = e == AppEvent::Suspended;
    if (suspend == suspended_) return;
    suspended_ = suspend;
  }
  // A listener may register or drop listeners (its own included) while this runs.
  std::vector<int> ids;
  ids.reserve(listeners_->size());
  for (auto& [id, fn] : *listeners_) ids.push_back(id);
  for (int id : ids)
    for (auto& [lid, fn] : *listeners_)
      if (lid == id) {
        Listener call = fn;
        call(e);
        break;
      }
}

}  // namespace tt
