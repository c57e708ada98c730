// Helpers for the list and comma-item tests.
#pragma once

#include <initializer_list>
#include <string>

#include "lib/txtlist.h"

// The elements joined by '|': 'a', '', 'b' shows as "a||b".
std::string lstshow(const txtlist& l);

// Appends every text in order.
void lstfill(txtlist& l, std::initializer_list<const char*> texts);

// Copy of a caller-owned heap text, which is released.
std::string took(char* h);
