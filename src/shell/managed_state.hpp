#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace quorvane_lite_lib::shell {

// Objects registered once per type and lent to command handlers by reference.
class ManagedState {
 public:
  // False when an object of this type is already managed; the first one stays.
  template <class T>
  [[nodiscard]] bool manage(std::shared_ptr<T> object) {
    return objects_.try_emplace(std::type_index(typeid(T)), std::move(object)).second;
  }

  template <class T>
  T* try_get() const {
    auto it = objects_.find(std::type_index(typeid(T)));
    return it == objects_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> objects_;
};

}  // namespace quorvane_lite_lib::shell
