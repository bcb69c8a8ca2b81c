#pragma once
// Puts events into SDL's queue as the system would send them, so end-to-end checks can feed the
// real window input without a person at the keyboard. Each is picked up by the next
// SdlWindow::PollEvents.
namespace twinless::synthetic {

enum class MouseButton { Left, Right };

void MouseButtonEvent(bool down, MouseButton button, int x, int y, bool fromTouch = false);
void MouseMotionEvent(int x, int y);
// Finger positions are fractions of the window, as SDL reports them.
void FingerEvent(bool down, long long finger, float x, float y);
void EscapeKeyEvent(bool repeat);
enum class WindowChange { Minimised, Hidden, Restored, Shown };
void WindowChangeEvent(WindowChange change);
void QuitEvent();

}  // namespace twinless::synthetic
