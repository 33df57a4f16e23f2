#pragma once
// Parts of the style check that its files share.
#include <cstddef>
#include <string>

#include "platform/html/CssTokens.h"
#include "platform/html/StyleCheck.h"

namespace platform::page {

// Declarations "name: value; ...", from a style attribute or a rule's block.
void CopyDeclarations(const css::Tokens& t, std::size_t from, std::size_t to, const LengthCap& lengths, std::string& out);

// A style sheet's rules, each with its lengths held to the cap, written as the text engine
// reads them: a rule the engine would read otherwise is left out, and so is an at-rule it does
// not apply (it knows @media, @import before any rule, @page).
void CopySheet(const css::Tokens& t, const LengthCap& lengths, std::string& out);

}  // namespace platform::page
