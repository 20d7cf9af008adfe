// What a message may quote of text from outside (a flag's value, a script line, a path): a
// short, printable piece of it, so that one bad input is one readable line on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The first `limit` bytes of `text` with control bytes, DEL, C1 controls and bytes that are not
// UTF-8 written as \xNN, and "..." when it was cut. Valid UTF-8 is kept; what comes out is
// printable, so a second excerpt changes nothing but the length.
//   excerpt("0.5 down\t1\x1b[2J")  ->  "0.5 down\x091\x1b[2J"
std::string excerpt(std::string_view text, std::size_t limit = 60);
