#pragma once
// Keyboard input sources: an ASCII source types straight into the focused field with
// the input method off; the Japanese source turns the input method back on.
namespace platform::input {

struct Source;
using SourceRef = Source*;

SourceRef CopyCurrentASCIICapableKeyboardInputSource();
SourceRef CopyInputSourceForLanguage(const char* language);  // "ja"; nullptr for others
int SelectInputSource(SourceRef source);  // status 0 on success
void Release(SourceRef source);

// Which one was selected last: true while typing goes through the input method.
bool InputMethodSelected();

}  // namespace platform::input
