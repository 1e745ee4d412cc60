/*
 * Produces a random UUID with libuuid and returns its lowercase text form.
 */
#include "session_id.hpp"

#include <uuid/uuid.h>

namespace quorvane_signal {

std::string make_session_id() {
  uuid_t value;
  uuid_generate_random(value);
  // 36 characters plus the terminating null that uuid_unparse_lower writes.
  char text[37];
  uuid_unparse_lower(value, text);
  return text;
}

}  // namespace quorvane_signal
