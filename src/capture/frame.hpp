#pragma once

#include <cstdint>
#include <vector>

namespace quorvane_lite_lib::capture {

// One captured picture. Nothing produces frames yet; the queue that would carry
// them already has its final shape.
struct Frame {
  std::vector<std::uint8_t> data;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t stride = 0;  // bytes per row of `data`
  std::uint32_t pixel_format = 0;
  std::uint64_t timestamp_us = 0;
};

}  // namespace quorvane_lite_lib::capture
