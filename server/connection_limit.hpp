#pragma once

// Caps the number of open connections. A slot is held for the whole life of
// a connection, from accept to close, and handed back by its destructor.

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

namespace quorvane_signal {

class connection_slot {
 public:
  connection_slot() = default;
  explicit connection_slot(std::shared_ptr<std::atomic<std::size_t>> open) : open_(std::move(open)) {}
  connection_slot(connection_slot&& other) noexcept = default;
  connection_slot& operator=(connection_slot&& other) noexcept {
    release();
    open_ = std::move(other.open_);
    return *this;
  }
  connection_slot(const connection_slot&) = delete;
  connection_slot& operator=(const connection_slot&) = delete;
  ~connection_slot() { release(); }

 private:
  void release() {
    if (open_) open_->fetch_sub(1);
    open_.reset();
  }
  std::shared_ptr<std::atomic<std::size_t>> open_;
};

class connection_limit {
 public:
  explicit connection_limit(std::size_t max_open)
      : max_open_(max_open), open_(std::make_shared<std::atomic<std::size_t>>(0)) {}

  std::optional<connection_slot> try_acquire() {
    std::size_t current = open_->load();
    do {
      if (current >= max_open_) return std::nullopt;
    } while (!open_->compare_exchange_weak(current, current + 1));
    return connection_slot(open_);
  }

  std::size_t open_count() const { return open_->load(); }

 private:
  std::size_t max_open_;
  std::shared_ptr<std::atomic<std::size_t>> open_;
};

}  // namespace quorvane_signal
