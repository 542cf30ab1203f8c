#pragma once

#include "history/solve_record.h"

#include <span>
#include <string>
#include <string_view>

namespace tessaro {

// A field as RFC 4180 has it: quoted, with its quotes doubled, where it holds a comma, a quote
// or a line break.
std::string csvField(std::string_view text);

// The history as CSV (RFC 4180: CRLF after every record, a header row), UTF-8.
std::string historyCsv(std::span<const SolveRecord> games);

} // namespace tessaro
