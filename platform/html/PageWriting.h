#pragma once
// Part of the page check: the page written out again for the text engine.
#include <string>
#include <string_view>

namespace platform::page {

bool IsVoid(std::string_view name);

bool IsLengthAttribute(std::string_view name);

// A name written out as markup: letters, digits and a few marks, nothing that ends a tag.
bool IsPlainName(const char* s);

void AppendEscaped(std::string& out, std::string_view s, bool attribute);

}  // namespace platform::page
