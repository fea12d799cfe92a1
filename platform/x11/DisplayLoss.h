#pragma once

// Xlib's Display, without Xlib's macros (Bool, None, Status) in the includer.
struct _XDisplay;

namespace platform::x11 {

// When the X server goes away, Xlib's default ends the process with exit(1) on whatever
// thread made the call that found out: static objects are then destroyed under threads
// still running, and nothing of an orderly end happens. These let the program end in
// its own way instead.

// Called once, on the thread that first found the connection broken; must only hand the
// news on (post an event, write to a pipe).
using LossListener = void (*)();

// Installs, once per process, Xlib's handler of a broken connection (replacing Qt's,
// which ends the process), and sets the listener. A write to the server's socket after
// the server has gone then fails instead of ending the process by SIGPIPE. A connection on which a call failed
// so is dead for good: Xlib keeps it locked to the thread that found out, so nothing else
// may use or close it afterwards.
void installLossHandler(LossListener listener);

// Lets Xlib return to the caller of a failed call on this connection (the call then
// fails) instead of ending the process. A broken connection not marked so stops the
// thread that found out (it waits for the process to end): better than an exit from a
// thread nobody asked.
void surviveLoss(_XDisplay *display);

// Marks the calling thread as one that must not go back into its caller once the
// connection it uses has broken (a capture thread inside a library that does not cope
// with a failed call): it waits there for the process's end instead, holding what it
// held. Its owner must then neither join it nor take its locks (displayLost()).
void holdThisThreadOnLoss();

// Whether any connection to the X server has broken.
bool displayLost();

// Marks the display lost from a finding of the caller's own (Qt's connection broke).
void markDisplayLost();

} // namespace platform::x11
