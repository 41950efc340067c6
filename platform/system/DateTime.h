// Local time as a number of days since 1899-12-30 00:00, the fraction being the time of day.
#pragma once

namespace qb {

using TDateTime = double;

TDateTime Now();

} // namespace qb
