// The reverse of the game's unscrambler: the stored form of a plain text, and that form
// written as a C string literal with byte escapes.
#pragma once

#include <string>

// The stored form of plain (at most 151 bytes; longer texts give "").
std::string scramble(const std::string& plain);

// A C string literal of the bytes: printable ASCII as it is, the rest as \x escapes.
std::string cliteral(const std::string& bytes);
