#pragma once
// Picks how the web view draws, once, after the application object exists and
// before the first window is made.
namespace ostrev {

void choose_rendering();

}  // namespace ostrev
