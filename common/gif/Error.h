// The one kind of failure that reading a GIF picture has.
#pragma once

#include <stdexcept>

namespace qb::gif {

/// Its message is meant for the user.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace qb::gif
