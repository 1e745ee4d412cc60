#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace quorvane_lite_lib {

// Shared state that commands fill and empty: a shared handle to a mutex around
// an optional value. Access goes through `with`, so the lock never outlives the
// call and is never held across a suspension point by accident.
template <class T>
class Slot {
 public:
  Slot() : guarded_(std::make_shared<Guarded>()) {}

  template <class F>
  decltype(auto) with(F&& f) const {
    std::lock_guard lock(guarded_->mutex);
    return std::forward<F>(f)(guarded_->value);
  }

 private:
  struct Guarded {
    std::mutex mutex;
    std::optional<T> value;
  };
  std::shared_ptr<Guarded> guarded_;
};

}  // namespace quorvane_lite_lib
