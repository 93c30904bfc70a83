// Local date-times now live in the utility library.
#pragma once

#include "core/util/date_time.hpp"
