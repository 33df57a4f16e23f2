#pragma once
// A stand-in for the native object runtime: classes looked up by name and messages
// sent by selector name. Only the classes and selectors the program uses are known;
// a null receiver, an unknown class or an unknown selector does nothing.
#include <initializer_list>
#include <string>

namespace platform::native {

using id = void*;

struct Arg {
    Arg(id o) : object(o) {}
    Arg(double n) : number(n), isNumber(true) {}
    Arg(int n) : number(n), isNumber(true) {}
    Arg(bool b) : number(b ? 1 : 0), isNumber(true) {}
    id object = nullptr;
    double number = 0;
    bool isNumber = false;
};

struct Reply {
    id object = nullptr;
    double number = 0;
};

// "NSApplication", "NSColor", "NSFont"; nullptr for any other name.
id NSClassFromString(const std::string& name);
Reply Send(id receiver, const std::string& selector, std::initializer_list<Arg> args = {});

}  // namespace platform::native
