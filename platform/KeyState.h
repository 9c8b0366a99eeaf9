#pragma once
// Whether a Shift key is held down now. Tests inject the answer.

#include <functional>

namespace platform {

bool isShiftDown();
// Replaces the test (an empty function restores the real one).
void setShiftTest(std::function<bool()> test);

} // namespace platform
