// A page that asks for parts of files as pages and media players do, and the answers that a web server gives.
#pragma once

#include "tests/support/Books.h"

namespace qb::test {

/// The page comes first. Once every answer has come, its title is them all, in the order of RangeAnswers.
std::vector<Page> RangeRequestPages();
/// For each range of a file of 26 letters, a status, the part it holds and the letters; the last is that
/// of a sound of ten minutes, which is played from a second before its end.
std::string RangeAnswers();

} // namespace qb::test
