// A program with one window and no version resource. It takes the title as
// its argument, puts the window in front and runs until it is ended.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

int main(int argc, char** argv) {
  const std::string title = argc > 1 ? argv[1] : "helper";
  std::wstring wide(title.begin(), title.end());
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"OstrevCheckHelper";
  RegisterClassW(&window_class);
  HWND window =
      CreateWindowExW(0, L"OstrevCheckHelper", wide.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                      50, 300, 200, nullptr, nullptr, window_class.hInstance, nullptr);
  if (window == nullptr) return 1;
  SetForegroundWindow(window);
  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (GetTickCount64() < deadline) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(20);
  }
  return 0;
}
